#pragma once
// Waits for a worker job the way the loading screen's drawing step does each frame, and starts
// a new game through the game's own job.

#include "APP_LoadingScreen.h"
#include "SIM_Gameplay.h"
#include "SIM_Simulation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace testsupport
{
inline void WaitForJobEnd()
{
    while (!APP_GetLoadingScreen().NoticeJobEnd())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
