// Frames at rest, in the real loop: a still screen is not drawn again, and whatever changes it
// is drawn: input in its own pass, a change from within (a tooltip's delay, a window the
// program opens, a job's end) in the pass after the one it shows in, then every pass while it
// moves, and a resize. Each look at the pixels is also a check that its pass was drawn: the
// harness fails a look at a frame that was not.
#include "APP_FrameRest.h"
#include "FrontEndSupport.h"
#include "GUI_InGameOptions.h"
#include "GUI_KeptPicture.h"
#include "GUI_LoadingScreen.h"
#include "GUI_MainMenu.h"
#include "GUI_MainMenuButton.h"
#include "GUI_PleaseWait.h"
#include "MainScreenSupport.h"
#include "SIM_Gameplay.h"

#include <gtest/gtest.h>

using namespace uitest;

namespace
{
constexpr auto DRAWN = UIHarness::Frames::Drawn;

// Passes for the fades to end, then passes, each asked to be drawn, until the loop rests; then
// ten more, none of which is drawn.
void ExpectRest(UIHarness& ui, const std::string& what)
{
    APP_FrameRest& rest = APP_GetFrameRest();
    ui.StepFrames(30);
    ASSERT_TRUE(ui.RunUntil([&] { return !rest.DrawsNextFrame(); }, 120, DRAWN)) << what << " never rests";
    const uint64_t drawn = rest.FramesDrawn;
    ui.RunUntil([] { return false; }, 10, DRAWN);
    EXPECT_EQ(rest.FramesDrawn, drawn) << what << " is drawn again while nothing changes";
}

uint64_t Passes(const APP_FrameRest& rest)
{
    return rest.FramesDrawn + rest.FramesNotDrawn;
}
} // namespace

TEST(FrameRest, AStillMenuRestsAndShowsWhatChangesIt)
{
    UIHarness ui(1280, 800);
    ui.WritePrefs(1024, 768, 0, true);
    StartInMenu(ui, 2);
    APP_FrameRest& rest = APP_GetFrameRest();
    rest.BEnabled = true;
    ui.MoveMouse(4, 4); // on no button
    ExpectRest(ui, "the menu");

    // Input: the hover picture, in the pass of the move.
    GUI_MainMenuButton* button = GUI_GetMainMenu().MenuButtons[GUI_MainMenu::BUTTON_COMPASS];
    const POINT disc{button->Rect.left + MENU_DISC_X, button->Rect.top + MENU_DISC_Y};
    ui.MoveMouse(button->Rect.left + 64, button->Rect.top + 64, DRAWN);
    EXPECT_GT(std::abs(ui.PixelAt(disc.x, disc.y).B - MENU_DISC.B), 100) << "the hover picture";
    ExpectRest(ui, "the hovered button");

    // From within: the tooltip comes after sixty still frames and fades in at the normal rate.
    GUI_Tooltip* tooltip = button->PTooltip;
    ASSERT_NE(tooltip, nullptr);
    ASSERT_TRUE(ui.RunUntil([&] { return tooltip->Opacity > 0; }, 120, DRAWN));
    const uint64_t drawn = rest.FramesDrawn, passes = Passes(rest);
    ASSERT_TRUE(ui.RunUntil([&] { return tooltip->Opacity >= 1; }, 60, DRAWN));
    EXPECT_EQ(rest.FramesDrawn - drawn, Passes(rest) - passes) << "a pass of the fade was not drawn";
    ui.CheckProbes({{tooltip->Rect.left + 1, tooltip->Rect.top + 1,
                     Colour{GUI_Tooltip::Fill.r, GUI_Tooltip::Fill.g, GUI_Tooltip::Fill.b}, 12}});
    ExpectRest(ui, "the tooltip");

    // A window the program opens without input: the please-wait box, which takes the hover
    // away, and whose light steps on every other frame: every pass is drawn while it shows.
    {
        RenderLocked lock;
        GUI_PleaseWait::Create();
    }
    ui.StepFrames(2, DRAWN);
    ui.CheckProbes({{disc.x, disc.y, MENU_DISC, 12}});
    const uint64_t drawnWithBox = rest.FramesDrawn;
    ui.RunUntil([] { return false; }, 20, DRAWN);
    EXPECT_EQ(rest.FramesDrawn - drawnWithBox, 20u) << "a pass of the light's steps was not drawn";
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    ASSERT_EQ(GUI_PleaseWait::PTheWindow, nullptr);
    ui.MoveMouse(4, 4, DRAWN);
    ui.CheckProbes({{disc.x, disc.y, MENU_DISC, 12}});
    ExpectRest(ui, "the menu without the box");

    // A resize: the next frame at the new size.
    ui.ResizeTo(1200, 760);
    ui.StepFrames(1, DRAWN);
    EXPECT_EQ(ui.FrameWidth(), 1200);
    ui.SaveShot("resized");
    ExpectRest(ui, "the resized menu");
}

TEST(FrameRest, AStillGameRestsAndATurnIsDrawnThrough)
{
    UIHarness ui;
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    APP_FrameRest& rest = APP_GetFrameRest();
    rest.BEnabled = true;
    ExpectRest(ui, "the main screen");

    // The turn's job turns the gears until its end readies the loading screen, which is drawn
    // without input and then rests for the click.
    ui.HoldJobs(true);
    {
        RenderLocked lock;
        GUI_ControlPanel::CPClick(GUI_ControlPanel::NEXT_TURN);
    }
    ASSERT_TRUE(RunUntilInRealTime(ui, [] { return APP_GetLoadingScreen().BReady.load(); }));
    ui.HoldJobs(false);
    ui.StepFrames(1, DRAWN);
    ui.SaveShot("ready");
    // The messages shown while the job ran go on typing after it, as many as the job took time
    // for: wait for the typing itself, then the screen rests.
    GUI_LoadingScreen& loading = GUI_GetLoadingScreen();
    ASSERT_TRUE(ui.RunUntil([&] { return loading.RevealedCount >= loading.TotalToReveal; }, 20000, DRAWN));
    ExpectRest(ui, "the ready loading screen");

    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, 640, 400));
    EXPECT_EQ(SIM_GetGameplay().CurrentTurn, 1);
    ui.StepFrames(1, DRAWN);
    ui.SaveShot("after_the_turn");
    ExpectRest(ui, "the main screen after the turn");

    // Under a dialog the screen's kept picture is copied in drawn frames and worked out in
    // rested ones: the two compare alike, so the loop rests there too.
    {
        RenderLocked lock;
        GUI_InGameOptions::Create();
    }
    ui.StepFrames(1, DRAWN);
    ExpectRest(ui, "a dialog over the main screen");
    EXPECT_GT(GUI_GetLayerCache().GetCopies(), 0) << "the screen under the dialog was never copied";
}
