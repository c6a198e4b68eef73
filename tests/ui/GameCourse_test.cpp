// A game's course depends on its seed and the player's decisions alone, never on the window:
// the same game played through the next-turn button, each dilemma answered in its window with
// its first option, gives per turn the same figures on two screen sizes, and the same as simrun
// playing those answers headless with the window's defaults (the autosave on, the shipped
// campaign pack enabled). A second game started from the main menu after a first one plays as
// simrun plays it alone.
#include "APP_Game.h"
#include "EndToEndSupport.h"
#include "GUI_InGameOptions.h"
#include "FrontEndSupport.h"
#include "GUI_ButtonText.h"
#include "GUI_Dilemma.h"
#include "GUI_DilemmaOption.h"
#include "GUI_Issue.h"
#include "GUI_NextTurn.h"
#include "GUI_NextTurnItem.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_StartScreen.h"
#include "GUI_WindowManager.h"
#include "MainScreenSupport.h"
#include "SIM_Dilemma.h"
#include "SIM_FinanceManager.h"
#include "SIM_Gameplay.h"
#include "SIM_Issue.h"
#include "SIM_IssueManager.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_PollsManager.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SimrunSupport.h"
#include "TestSupport.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

using namespace uitest;

namespace
{
constexpr int TURNS = 8;

std::string Number(float value, int decimals)
{
    char buffer[64];
    snprintf(buffer, sizeof(buffer), "%.*f", decimals, static_cast<double>(value));
    return buffer;
}

// A name as simrun lists it: one blank-free item.
std::string Item(std::string name)
{
    for (char& c : name)
        if (c == ' ' || c == '\t' || c == ',' || c == '=' || c == '\n' || c == '\r')
            c = '_';
    return name.empty() ? "?" : name;
}

// The turn's figures, in the words of simrun's per-turn lines.
std::string Figures()
{
    std::string dilemmas;
    for (const auto& issue : SIM_GetIssueManager().Issues)
        if (issue->Type == ISSUE_DILEMMA && issue->PObject)
            dilemmas += (dilemmas.empty() ? "" : ",") + Item(static_cast<SIM_Dilemma*>(issue->PObject)->Name);
    const SIM_SimValue* gdp = SIM_GetSimValueManager().GetSimValue("GDP");
    return "turn=" + std::to_string(SIM_GetGameplay().CurrentTurn) +
           " vote=" + Number(SIM_GetPollsManager().PotentialVoteRate, 4) + " gdp=" + Number(gdp ? gdp->Value : 0, 4) +
           " debt=" + Number(SIM_GetFinanceManager().Debt, 2) +
           " rating=" + std::to_string(SIM_GetFinanceManager().CreditRating) +
           " capital=" + std::to_string(SIM_GetPoliticalCapital().CurrentPoints) +
           " dilemmas=" + (dilemmas.empty() ? "-" : dilemmas) + "\n";
}


// One turn through the next-turn button and the report, each dilemma answered in its window.
void PlayTurn(UIHarness& ui, std::string& figures)
{
    ui.ClickByName("NEXTTURNBUTTON");
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight / 2));
    ASSERT_NE(GUI_NextTurn::PTheWindow, nullptr);
    figures += Figures();
    ASSERT_NO_FATAL_FAILURE(AnswerDilemmasWithFirstOption(ui));
    ui.ClickTextButton("NEXT_TURN_CONTINUE");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ui.MoveMouse(2, 2);
    ASSERT_FALSE(GUI_GetWindowManager().HasFullscreen());
}

// From the main menu through the mission browser's first card (the game's first mission) and the
// customisation's defaults into the game, the briefing closed.
void StartFromMenu(UIHarness& ui)
{
    ASSERT_NO_FATAL_FAILURE(e2e::OpenMissionBrowser(ui));
    ASSERT_NO_FATAL_FAILURE(e2e::PlayToCustomisation(ui));
    ASSERT_NO_FATAL_FAILURE(e2e::PlayToLoadingScreen(ui));
    ui.Click(ui.ScreenWidth / 2, ui.ScreenHeight / 2);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    ASSERT_NE(GUI_StartScreen::PTheWin, nullptr) << "the new game's briefing";
    ui.ClickByName("STARTDIALOG_CLOSE");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ui.MoveMouse(2, 2);
    ASSERT_EQ(SIM_GetGameplay().CurrentTurn, 0);
}

std::string PlayAt(int width, int height)
{
    UIHarness ui(width, height);
    ui.WritePrefs(width, height, 0, true);
    if (!ui.Start() || !ui.StartNewGame("varnholm", 1))
        return "no game";
    std::string figures;
    for (int turn = 1; turn <= TURNS && !::testing::Test::HasFatalFailure(); ++turn)
        PlayTurn(ui, figures);
    return figures;
}

// simrun's game of the window's defaults, its lines cut to the figures above.
std::string Simrun(int turns);

// simrun's lines cut to the figures above: the items this test reads, in the same words.
std::string SimrunFigures(const std::string& output)
{
    static const char* const KEPT[] = {"turn=", "vote=", "gdp=", "debt=", "rating=", "capital=", "dilemmas="};
    std::istringstream lines(output);
    std::string line, figures;
    while (std::getline(lines, line))
    {
        if (line.rfind("turn=", 0) != 0)
            continue;
        std::istringstream items(line);
        std::string item, kept;
        while (items >> item)
            for (const char* key : KEPT)
                if (item.rfind(key, 0) == 0)
                    kept += (kept.empty() ? "" : " ") + item;
        figures += kept + "\n";
    }
    return figures;
}
} // namespace

TEST(GameCourse, EightTurnsGiveTheSameFiguresAtTwoScreenSizesAndHeadless)
{
    const std::string small = RunInChild([] { return PlayAt(1024, 768); });
    ASSERT_EQ(std::count(small.begin(), small.end(), '\n'), TURNS) << small;
    EXPECT_EQ(RunInChild([] { return PlayAt(1280, 800); }), small);

    EXPECT_EQ(Simrun(TURNS), small);
}

// Two games in a row from the main menu, the first left for the menu after some turns: the
// second is the game simrun plays alone, whatever the first left in the program.
TEST(GameCourse, ASecondGameFromTheMainMenuPlaysAsSimrunPlaysIt)
{
    constexpr int FIRST_TURNS = 3;
    constexpr int SECOND_TURNS = 3;
    UIHarness ui(1280, 800);
    ui.WritePrefs(1280, 800, 0, true);
    ASSERT_NO_FATAL_FAILURE(StartInMenu(ui, 1, "OPTIONS_RANDOMSTART = 0.00\n"));
    std::string figures;
    ASSERT_NO_FATAL_FAILURE(StartFromMenu(ui));
    for (int turn = 1; turn <= FIRST_TURNS; ++turn)
        ASSERT_NO_FATAL_FAILURE(PlayTurn(ui, figures));
    // Escape: the in-game options; their quit, to the menu.
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    ASSERT_NE(GUI_InGameOptions::PTheWindow, nullptr);
    ui.ClickTextButton("OPTIONS_QUIT");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);

    figures.clear();
    ASSERT_NO_FATAL_FAILURE(StartFromMenu(ui));
    for (int turn = 1; turn <= SECOND_TURNS; ++turn)
        ASSERT_NO_FATAL_FAILURE(PlayTurn(ui, figures));
    EXPECT_EQ(Simrun(SECOND_TURNS), figures);
}

namespace
{
std::string Simrun(int turns)
{
    testsupport::TempFolder folder;
    const std::string data = PALVANE_UI_DATA_FOLDER;
    const testsupport::SimrunResult headless =
        testsupport::RunSimrun({"--data", data, "--mission", "varnholm", "--seed", "1", "--turns",
                                std::to_string(turns), "--mod", data + "/mods/campaigncraft", "--autosave"},
                               folder);
    EXPECT_EQ(headless.Status, 0) << headless.Err;
    return SimrunFigures(headless.Out);
}
} // namespace
