// A game played with a window and the same game played without one leave the player the same
// record: the fixture's landslide mission (its voters content for good) played through the
// screens for its twelve-turn term, each dilemma answered in its window with its first option,
// its election counted in the results window and continued into the next term, leaves the same
// statistics, missions beaten and achievements as simrun playing the same seed and answers
// headless. The frames are worked out without being drawn into the window.
#include "AchievementSupport.h"
#include "EndToEndSupport.h"
#include "GClock.h"
#include "GUI_Dilemma.h"
#include "GUI_DilemmaOption.h"
#include "GUI_ElectionResults.h"
#include "GUI_Issue.h"
#include "GUI_NextTurn.h"
#include "HeadlessPlayer.h"
#include "MainScreenSupport.h"
#include "SIM_ElectionResults.h"
#include "SIM_Gameplay.h"
#include "SIM_Issue.h"
#include "SIM_IssueManager.h"
#include "SimrunSupport.h"
#include "TestSupport.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace uitest;

namespace
{
constexpr int SEED = 1;
constexpr int TURNS = 12; // the fixture missions' term: the election is the last turn's

// The next-turn button, its loading screen clicked through, any achievement's pop-up closed.
void NextTurn(UIHarness& ui)
{
    ui.ClickByName("NEXTTURNBUTTON");
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight / 2));
    CloseAchievementPopUps(ui);
}

// A turn's report: each dilemma answered in its window with its first option, as simrun
// answers it before the next turn, then closed.
void AnswerTheReport(UIHarness& ui)
{
    ASSERT_NE(GUI_NextTurn::PTheWindow, nullptr);
    ASSERT_NO_FATAL_FAILURE(AnswerDilemmasWithFirstOption(ui));
    ui.ClickTextButton("NEXT_TURN_CONTINUE");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
}

// The election night: the start button, the whole count in one stall of the clock (the count
// follows the clock, not the frames), then on into the next term.
void CountAndContinue(UIHarness& ui)
{
    ASSERT_TRUE(ui.RunUntil([] { return GUI_ElectionResults::PTheWindow != nullptr; }, 60));
    ui.ClickTextButton(GUI_ElectionResults::START_KEY);
    GClock::Advance(SIM_GetElectionResults().CountDuration);
    ASSERT_TRUE(ui.RunUntil([] { return GUI_ElectionResults::PTheWindow->PCountTab->BVisible; }, 5));
    ASSERT_EQ(SIM_GetElectionResults().Result, SIM_ElectionResults::RESULT_WON);
    ui.ClickTextButton(GUI_ElectionResults::CONTINUE_KEY);
    CloseAchievementPopUps(ui);
    ASSERT_EQ(GUI_ElectionResults::PTheWindow, nullptr);
}

std::string PlayWindowed()
{
    UIHarness ui(1024, 768);
    EXPECT_NO_FATAL_FAILURE(e2e::InstallFixtureMod(ui, false));
    if (!ui.Start() || !ui.StartNewGame(e2e::LANDSLIDE, SEED))
        return "no game";
    ui.MoveMouse(2, 2);
    for (int turn = 1; turn < TURNS; ++turn)
    {
        NextTurn(ui);
        AnswerTheReport(ui);
        if (::testing::Test::HasFatalFailure())
            return "turn " + std::to_string(turn) + " failed";
    }
    NextTurn(ui);
    CountAndContinue(ui);
    if (::testing::Test::HasFatalFailure() || SIM_GetGameplay().CurrentTurn != TURNS)
        return "the election failed";
    return HeadlessPlayer::Record();
}

// The line simrun's --record prints, without its word.
std::string SimrunRecord(const std::string& output)
{
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind("record ", 0) == 0)
            return line.substr(7);
    return "no record in:\n" + output;
}
} // namespace

TEST(WindowedAndHeadless, ATermAndItsElectionLeaveTheSameRecordWithAndWithoutAWindow)
{
    const std::string windowed = RunInChild(PlayWindowed);
    ASSERT_NE(windowed.find("achievements="), std::string::npos) << windowed;
    EXPECT_NE(windowed.find("electoralsuccess"), std::string::npos)
        << "a won election unlocks it: " << windowed;

    testsupport::TempFolder folder;
    const std::string data = PALVANE_UI_DATA_FOLDER;
    const testsupport::SimrunResult headless = testsupport::RunSimrun(
        {"--data", data, "--mission", e2e::LANDSLIDE, "--seed", std::to_string(SEED), "--turns",
         std::to_string(TURNS), "--mod", e2e::FixtureFolder() + "/data/mods/" + e2e::MOD_NAME, "--autosave",
         "--record"},
        folder);
    ASSERT_EQ(headless.Status, 0) << headless.Err;
    EXPECT_NE(headless.Out.find("election=won"), std::string::npos) << headless.Out;
    EXPECT_EQ(SimrunRecord(headless.Out), windowed);
}
