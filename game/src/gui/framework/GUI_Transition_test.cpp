// The circular wipe on the fixed clock, checked on the frames it draws: the old picture is a
// red screen, the new one blue.
#include "APP_Game.h"
#include "APP_Options.h"
#include "GUI_Fireworks.h"
#include "GUI_Flag.h"
#include "GUI_GameBackground.h"
#include "GUI_ShaderManager.h"
#include "GUI_Transition.h"
#include "MotionTestMode.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace uitest;
using namespace motiontest;

namespace
{
// Half the diagonal of this size is exactly 640, which keeps the expected radii simple.
constexpr int FADE_W = 1024, FADE_H = 768;

// Runs the harness with a mode that fills the screen with one colour, so a probe's colour tells
// whether the old or the new screen shows at that point.
class Transition : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Install(Mode);
        // Every check here looks at a wipe under way.
        Ui.BDrawWipeStarts = true;
        Ui.WritePrefs(FADE_W, FADE_H, 0, true);
        ASSERT_TRUE(Ui.Start());
        Ui.StepFrames(1);
    }

    // Captures the screen drawn in `from` (outside a frame), then shows `to`.
    void Begin(unsigned from, unsigned to)
    {
        Mode.Colour = from;
        // Outside the frame the main loop holds the render lock for this.
        GEngine* engine = GEngine::GetEngine();
        engine->LockRenderer(__FILE__, __LINE__);
        GUI_GetTransition().InitiateTransition();
        engine->UnlockRenderer();
        // Changed only after the capture: InitiateTransition draws the mode at once, so the
        // picture has `from` and the frames that follow have `to`.
        Mode.Colour = to;
    }

    // Probes the centre, the four corners and the middle of the top edge, each outer point two
    // pixels in from the border, all expecting one colour.
    std::vector<Probe> Whole(unsigned colour) const
    {
        Colour c = Rgb(colour);
        return {{FADE_W / 2, FADE_H / 2, c}, {2, 2, c}, {FADE_W - 3, 2, c}, {2, FADE_H - 3, c}, {FADE_W - 3, FADE_H - 3, c}, {FADE_W / 2, 2, c}};
    }

    FillMode Mode;
    UIHarness Ui{1280, 1024};
};

TEST_F(Transition, TheWipeGrowsFromTheCentreAndEndsAt550Milliseconds)
{
    GUI_Transition& transition = GUI_GetTransition();
    Begin(RED, BLUE);
    EXPECT_TRUE(transition.BInTransition);
    // The first drawn frame starts the timer, so progress is still about 0 and the old picture
    // covers everything.
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.CheckProbes(Whole(RED));

    // Half-way the circle has half the half-diagonal: the centre is new, the corners old.
    ASSERT_TRUE(Ui.RunUntil([&] { return transition.Timer.TotalTime >= 275; }, 40, UIHarness::Frames::Drawn));
    // Computed from the time actually reached, since the frame that ends the wait may lie past 275
    // ms. At exactly 275 the radius is 320, and the probes stand at 312 and 328, clear of the
    // circle's edge.
    float radius = 0.5f * std::sqrt(float(FADE_W * FADE_W + FADE_H * FADE_H)) * float(transition.Timer.TotalTime) / 550.0f;
    int inside = int(radius) - 8, outside = int(radius) + 8;
    Ui.CheckProbes({{FADE_W / 2, FADE_H / 2, Rgb(BLUE)},
                    {FADE_W / 2 + inside, FADE_H / 2, Rgb(BLUE)},
                    {FADE_W / 2 - outside, FADE_H / 2, Rgb(RED)},
                    {FADE_W / 2, FADE_H / 2 - inside, Rgb(BLUE)},
                    {FADE_W / 2, FADE_H / 2 + outside, Rgb(RED)},
                    {2, 2, Rgb(RED)},
                    {FADE_W - 3, FADE_H - 3, Rgb(RED)}});
    Ui.SaveShot("half-way");

    double before = 0;
    // `before` ends as the time of the last frame that still belonged to the wipe. The step after
    // it ends the wipe but leaves TotalTime readable, so the two checks below enclose the 550 ms.
    while (transition.BInTransition)
    {
        before = transition.Timer.TotalTime;
        Ui.StepFrames(1, UIHarness::Frames::Drawn);
    }
    EXPECT_LT(before, 550.0);
    EXPECT_GE(transition.Timer.TotalTime, 550.0);
    Ui.CheckProbes(Whole(BLUE));
}

// Covers three cases: a second start before any frame of the first was drawn, one during a running
// wipe, and one while the wipe is held.
TEST_F(Transition, ASecondStartBeginsAgainUnlessHeld)
{
    GUI_Transition& transition = GUI_GetTransition();
    Begin(RED, BLUE);
    Begin(GREEN, BLUE);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.CheckProbes(Whole(GREEN));

    Ui.StepFrames(10);
    Begin(RED, BLUE);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    // A restart goes back to progress 0 with the new picture.
    Ui.CheckProbes(Whole(RED));

    Ui.StepFrames(10);
    double running = transition.Timer.TotalTime;
    transition.BHoldTransition = true;
    Begin(GREEN, BLUE);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    // The transition is one shared object that outlives this test, so the hold has to be lifted
    // again.
    transition.BHoldTransition = false;
    EXPECT_GT(transition.Timer.TotalTime, running) << "held: the running wipe goes on";
    // The corner is red and not green, so the held wipe has also kept its own picture.
    Ui.CheckProbes({{FADE_W / 2, FADE_H / 2, Rgb(BLUE)}, {2, 2, Rgb(RED)}});
}

TEST_F(Transition, SwitchedOffNothingIsCapturedOrDrawn)
{
    APP_GetOptions().Set("OPTIONS_TRANSITIONS", 0);
    int drawn = 0;
    // Counts each drawing of the mode, which InitiateTransition would trigger if it made a
    // capture.
    Mode.OnDraw = [&] { ++drawn; };
    Begin(RED, BLUE);
    EXPECT_EQ(drawn, 0) << "the screen wiped from is not drawn for a wipe that never runs";
    // The lambda refers to a local variable, while Mode belongs to the fixture and lives longer.
    Mode.OnDraw = nullptr;
    EXPECT_FALSE(GUI_GetTransition().BInTransition);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.CheckProbes(Whole(BLUE));
}

TEST_F(Transition, AResizeGivesNewScalesAndRadius)
{
    GUI_Transition& transition = GUI_GetTransition();
    EXPECT_FLOAT_EQ(transition.UScale, float(FADE_W) / float(GetGame().RenderTargetWidth));
    EXPECT_FLOAT_EQ(transition.Radius, 640.0f);
    SDL_SetWindowSize(GEngine::GetEngine()->GetWindow(), 800, 600);
    // The new size reaches the engine only while frames run, so the test steps up to 60 of them.
    ASSERT_TRUE(Ui.RunUntil([] { return GEngine::GetEngine()->CurrentMode.Width == 800; }, 60));
    EXPECT_FLOAT_EQ(transition.UScale, 800.0f / float(GetGame().RenderTargetWidth));
    EXPECT_FLOAT_EQ(transition.VScale, 600.0f / float(GetGame().RenderTargetHeight));
    // sqrt(400 * 400 + 300 * 300) = 500.
    EXPECT_FLOAT_EQ(transition.Radius, 500.0f);

    Begin(RED, BLUE);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    // Red at the centre and in two opposite corners shows that the picture still covers the whole
    // screen at the new size.
    Ui.CheckProbes({{2, 2, Rgb(RED)}, {797, 597, Rgb(RED)}, {400, 300, Rgb(RED)}});
}

TEST_F(Transition, WithoutTheBlendShaderItEndsAtOnce)
{
    Ui.ExpectReport("Shader not found: circleblend.fx");
    Ui.ExpectReport("peffect");
    // The capture needs no shader, so Begin still starts the wipe. The first Draw then finds no
    // effect, makes the two reports expected above and ends the wipe before painting a band, which
    // leaves the blue screen.
    GUI_GetShaderManager().Release();
    Begin(RED, BLUE);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_FALSE(GUI_GetTransition().BInTransition);
    Ui.CheckProbes(Whole(BLUE));
}
// The old screen is a busy one here, with a flag and fireworks, and the new one is the backdrop
// alone. Inside the circle the centre must match the backdrop as sampled before either was shown.
TEST_F(Transition, AScreenOfFireworksOverTheFlagWipesToTheBackdrop)
{
    bool flagScreen = false;
    GUI_GetFlag().SetFlag("ui_popup_event.dds");
    Mode.OnDraw = [&]
    {
        GUI_GetGameBackground().Draw();
        if (!flagScreen)
            return;
        GUI_GetFlag().Draw();
        GUI_GetFireworks().Draw();
    };
    Ui.StepFrames(3, UIHarness::Frames::Drawn);
    Colour backdropCentre = Ui.PixelAt(FADE_W / 2, FADE_H / 2);
    flagScreen = true;
    GUI_GetFireworks().Start(6000);
    Ui.StepFrames(20);

    GEngine* engine = GEngine::GetEngine();
    engine->LockRenderer(__FILE__, __LINE__);
    // Called directly and not through Begin, because OnDraw and flagScreen decide here what is
    // drawn, not Mode.Colour.
    GUI_GetTransition().InitiateTransition();
    engine->UnlockRenderer();
    // Cleared only after the capture, so the flag and the fireworks are in the old picture but not
    // in the frames that follow.
    flagScreen = false;
    GUI_GetFireworks().ForceEnd();
    // At 275 ms the radius is about 320, so the centre lies well inside the circle.
    ASSERT_TRUE(
        Ui.RunUntil([] { return GUI_GetTransition().Timer.TotalTime >= 275; }, 40, UIHarness::Frames::Drawn));
    Ui.CheckProbes({{FADE_W / 2, FADE_H / 2, backdropCentre}});
    Ui.SaveShot("half-way");
    Mode.OnDraw = nullptr;
}
} // namespace
