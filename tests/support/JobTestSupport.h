#pragma once
// Waits for a worker job the way the loading screen's drawing step does each frame, and starts
// a new game through the game's own job.

#include "APP_LoadingScreen.h"
#include "SIM_Gameplay.h"
#include "SIM_Simulation.h"

#include <gtest/gtest.h>

namespace testsupport
{
inline void WaitForJobEnd()
{
    APP_LoadingScreen& screen = APP_GetLoadingScreen();
    while (!screen.NoticeJobEnd())
        screen.WaitForJobDone();
}

// A new game through the new-game job, then the click into it.
inline void PlayNewGameJob()
{
    SIM_GetGameplay().NewGame();
    WaitForJobEnd();
    ASSERT_TRUE(SIM_GetSimulation().BInitialised);
    APP_GetLoadingScreen().Click();
}
} // namespace testsupport
