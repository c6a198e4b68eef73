/*
 * Checks that the hook getters answer with do-nothing defaults, that installed recorders then take
 * the calls, and that setting null brings the defaults back.
 */
#include "SIM_ScreenHooks.h"

#include "SIM_RenderHooks.h"
#include "SIM_SoundHooks.h"
#include "SIM_TransitionHooks.h"
#include "SIM_TutorialHooks.h"

#include <gtest/gtest.h>

namespace
{
struct RecordingScreens : SIM_ScreenHooks
{
    void RefreshIconConnections() override { ++Refreshes; }
    bool IsGameOverOpen() override { return true; }
    int Refreshes = 0;
};

struct RecordingSounds : SIM_SoundHooks
{
    // Answers 7 for the expected name, which cannot be mistaken for the default's -1.
    int Play2DSound(const std::string& name, float) override { return name == "qz_intel.ogg" ? 7 : -1; }
};
} // namespace

TEST(ModelHooks, HeadlessByDefaultAndReplacedByTheInstalledOnes)
{
    // Without a window every call does nothing and answers that nothing is there.
    EXPECT_FALSE(SIM_GetScreenHooks().IsGameOverOpen());
    EXPECT_EQ(SIM_GetSoundHooks().Play2DSound("qz_intel.ogg", 1), -1);
    EXPECT_FALSE(SIM_GetRenderHooks().HasTexture("flag.png"));
    SIM_GetRenderHooks().LockRenderer(__FILE__, __LINE__);
    SIM_GetRenderHooks().UnlockRenderer();
    SIM_GetTransitionHooks().InitiateTransition();
    SIM_GetTutorialHooks().StartTutorial("Welcome");

    RecordingScreens screens;
    RecordingSounds sounds;
    SIM_SetScreenHooks(&screens);
    SIM_SetSoundHooks(&sounds);
    SIM_GetScreenHooks().RefreshIconConnections();
    EXPECT_EQ(screens.Refreshes, 1);
    EXPECT_TRUE(SIM_GetScreenHooks().IsGameOverOpen());
    EXPECT_EQ(SIM_GetSoundHooks().Play2DSound("qz_intel.ogg", 1), 7);

    // The screen hooks hold a bare pointer to a local of this test, so it must be taken out before
    // that local dies. A failed EXPECT does not end the test, so this point is still reached.
    SIM_SetScreenHooks(nullptr);
    SIM_SetSoundHooks(nullptr);
    EXPECT_FALSE(SIM_GetScreenHooks().IsGameOverOpen());
    EXPECT_EQ(SIM_GetSoundHooks().Play2DSound("qz_intel.ogg", 1), -1);
}
