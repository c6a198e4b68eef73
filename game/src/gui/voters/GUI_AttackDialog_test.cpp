// The report of a successful plot: its size from its text, the button near its foot, a second
// report taking the place of the first, the sound and the wipe of closing; and a turn of a
// fixture in which a plot is certain to succeed, whose report the worker opens while the frames
// go on (also run under ThreadSanitizer, see scripts/tsan).
#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "GUI_AttackDialog.h"
#include "GUI_ButtonText.h"
#include "GUI_ControlPanel.h"
#include "GUI_NextTurn.h"
#include "GUI_PicturePanel.h"
#include "GUI_Sounds.h"
#include "GUI_Transition.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"
#include "MainScreenSupport.h"
#include "PlotSupport.h"
#include "SIM_Attack.h"
#include "SIM_AttackManager.h"
#include "SIM_Gameplay.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_PressureGroupManager.h"
#include "SIM_ThreadManager.h"
#include "SIM_VoterType.h"
#include "SoundSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace uitest;

namespace
{
const std::string CERTAIN_PLOT = std::string(PALVANE_TEST_SOURCE_DIR) + "/tests/fixtures/ui/certain_plot.txt";

size_t ReportsHeld()
{
    const std::vector<GUI_WindowBase*>& windows = GUI_GetWindowManager().Fullscreens;
    return size_t(std::count_if(windows.begin(), windows.end(),
                                [](GUI_WindowBase* w)
                                { return dynamic_cast<GUI_AttackDialog*>(w) != nullptr; }));
}

int LineHeight()
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    return int(GetTextEngine().GetWrappedHeight("An", float(GUI_PicturePanel::TEXT_WIDTH)));
}
} // namespace

TEST(AttackReport, ItsTextSizesItASecondReplacesTheFirstAndClosingEndsTheSound)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    SIM_PressureGroupBase* plotters = SIM_GetPressureGroups().GetGroup("Levellers");
    ASSERT_NE(plotters, nullptr);
    ASSERT_NE(plotters->BaseGroup, nullptr);
    SIM_Attack first, second;
    first.GUIName = "A Short Plot";
    first.SuccessText = "It worked.";
    first.PGroup = plotters;
    second.Load(CERTAIN_PLOT);
    ASSERT_EQ(second.PGroup, plotters);

    // Nothing to report: the assertion, and no window.
    ui.ExpectReport("pattack");
    {
        RenderLocked lock;
        GUI_AttackDialog::Create(nullptr);
    }
    EXPECT_EQ(GUI_AttackDialog::PTheWindow, nullptr);

    // One line: 120 pixels and that line; the button 20 above the foot, 300 wide, centred; the
    // picture of the plotters' voter group half out of the left edge.
    int line = 0;
    {
        RenderLocked lock;
        GUI_AttackDialog::Create(&first);
        line = LineHeight();
    }
    GUI_AttackDialog* report = GUI_AttackDialog::PTheWindow;
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Width, 550);
    EXPECT_EQ(report->Height, 120 + line);
    EXPECT_EQ(report->Rect.left, ui.ScreenWidth / 2 - 275);
    const RECT button = report->PFinishButton->Rect;
    EXPECT_EQ(button.bottom, report->Rect.bottom - 20);
    EXPECT_EQ(button.top, report->Rect.bottom - 50);
    EXPECT_EQ(button.left - report->Rect.left, 150);
    EXPECT_EQ(report->Rect.right - button.right, 150);
    EXPECT_EQ(report->Picture.GetCenterX(), float(report->Rect.left));
    EXPECT_EQ(report->Picture.GetCenterY(), float(report->Rect.top + report->Rect.bottom) / 2);
    EXPECT_EQ(GUI_AttackDialog::PictureOf(&first), plotters->BaseGroup->Picture);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("attack_one_line");
    const int firstSound = report->SoundId;
    ASSERT_NE(firstSound, -1);
    EXPECT_TRUE(GUI_GetSounds().IsPlaying(firstSound));

    // A second report takes the first one's place, as tall as its two lines need, without a
    // wipe of its own.
    GUI_GetTransition().BInTransition = false;
    {
        RenderLocked lock;
        GUI_AttackDialog::Create(&second);
    }
    report = GUI_AttackDialog::PTheWindow;
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(ReportsHeld(), 1u);
    EXPECT_EQ(report->Title, second.GUIName);
    EXPECT_GT(report->Height, 120 + line);
    EXPECT_EQ((report->Height - 120) % line, 0);
    EXPECT_FALSE(GUI_GetTransition().BInTransition);
    ui.StepFrames(2);
    EXPECT_FALSE(GUI_GetSounds().IsPlaying(firstSound));
    const int sound = report->SoundId;
    ASSERT_NE(sound, -1);
    ui.MoveMouse(2, 2);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("attack_replaced");

    // Its button closes it, with the wipe, and the sound stops.
    ui.ClickTextButton(GUI_AttackDialog::FINISH_KEY);
    EXPECT_EQ(GUI_AttackDialog::PTheWindow, nullptr);
    EXPECT_EQ(ReportsHeld(), 0u);
    EXPECT_TRUE(GUI_GetTransition().BInTransition);
    ui.StepFrames(1);
    EXPECT_FALSE(GUI_GetSounds().IsPlaying(sound));
}

TEST(AttackReport, APlotThatSucceedsInATurnIsReportedFromTheWorkerWhileFramesDraw)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    // The fixture: the game's own attacks give way to a plot that any group can afford, on a
    // voter group unhappy enough to let it through.
    ASSERT_NO_FATAL_FAILURE(InstallPlot(CERTAIN_PLOT));
    const std::string title = SIM_GetAttackManager().Attacks.front()->GUIName;

    // The turn runs beside the frames until it is done.
    ASSERT_NO_FATAL_FAILURE(PlayTurnBesideFrames(ui));

    // After the turn the report shows the plot.
    GUI_AttackDialog* report = GUI_AttackDialog::PTheWindow;
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Title, title);
    EXPECT_EQ(ReportsHeld(), 1u);
    ui.MoveMouse(2, 2);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("attack_after_turn");
    {
        RenderLocked lock;
        GUI_AttackDialog::Close(0);
        GUI_NextTurn::Close();
    }
    ui.StepFrames(1);
}
