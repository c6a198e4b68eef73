/*
 * Checks that the model's hooks can be called with nothing installed, that an installed object
 * takes over the calls, and that installing null brings back the do-nothing behaviour. Two small
 * recording hooks stand in for the interface, and their answers differ from the headless ones, so
 * each check shows which object was reached.
 */
#include "SIM_NoticeHooks.h"
#include "SIM_RenderHooks.h"
#include "SIM_ScreenStateHooks.h"
#include "SIM_SoundHooks.h"
#include "SIM_TransitionHooks.h"
#include "SIM_TutorialHooks.h"
#include "SIM_WindowHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct RecordingWindows : SIM_WindowHooks
{
    void Refresh(WINDOW window) override { Refreshed.push_back(window); }
    bool IsOpen(WINDOW window) override { return window == GAME_OVER; }
    std::vector<WINDOW> Refreshed;
};

struct RecordingSounds : SIM_SoundHooks
{
    // 7 is an arbitrary handle, distinct from the headless answer of -1.
    int Play2DSound(const std::string& name, float) override { return name == "qz_intel.ogg" ? 7 : -1; }
};
} // namespace

TEST(ModelHooks, HeadlessByDefaultAndReplacedByTheInstalledOnes)
{
    // Without a window every call does nothing and answers that nothing is there.
    EXPECT_FALSE(SIM_GetWindowHooks().IsOpen(SIM_WindowHooks::GAME_OVER));
    EXPECT_FALSE(SIM_GetWindowHooks().IsOpen(SIM_WindowHooks::ICONS));
    EXPECT_EQ(SIM_GetSoundHooks().Play2DSound("qz_intel.ogg", 1), -1);
    EXPECT_FALSE(SIM_GetRenderHooks().HasTexture("flag.png"));
    // Calls without a result pass simply by returning.
    SIM_GetRenderHooks().LockRenderer(__FILE__, __LINE__);
    SIM_GetRenderHooks().UnlockRenderer();
    SIM_GetTransitionHooks().InitiateTransition();
    SIM_GetTutorialHooks().StartTutorial("Welcome");
    SIM_GetNoticeHooks().ShowGameOver(nullptr);
    SIM_GetScreenStateHooks().SetFlag("flag.png");

    // The slots keep bare pointers to these locals, so they must be emptied before the test ends.
    RecordingWindows windows;
    RecordingSounds sounds;
    SIM_SetWindowHooks(&windows);
    SIM_SetSoundHooks(&sounds);
    SIM_GetWindowHooks().Refresh(SIM_WindowHooks::ICON_CONNECTIONS);
    EXPECT_EQ(windows.Refreshed, std::vector<SIM_WindowHooks::WINDOW>{SIM_WindowHooks::ICON_CONNECTIONS});
    EXPECT_TRUE(SIM_GetWindowHooks().IsOpen(SIM_WindowHooks::GAME_OVER));
    EXPECT_EQ(SIM_GetSoundHooks().Play2DSound("qz_intel.ogg", 1), 7);

    // Also leaves the process-wide slots headless for later tests.
    SIM_SetWindowHooks(nullptr);
    SIM_SetSoundHooks(nullptr);
    EXPECT_FALSE(SIM_GetWindowHooks().IsOpen(SIM_WindowHooks::GAME_OVER));
    EXPECT_EQ(SIM_GetSoundHooks().Play2DSound("qz_intel.ogg", 1), -1);
}
