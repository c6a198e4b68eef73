// A game lost at its first election, in a real window from the first start, without the campaign
// pack, on a narrow screen (1024 x 768, the compact top strip): the fixture's rout mission
// started through the mission browser, its twelve turns through the loading screen and the
// report (each dilemma answered), the election's count to the loss, the main-menu button once
// any achievement's pop-up is closed, the game released; then from the main menu the
// achievements, the political compass, the mods screen (where the pack is switched on, so that
// leaving it stores the restart) and the options, each opened and left. A screenshot and the
// layout check at every step.
#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "AchievementSupport.h"
#include "EndToEndSupport.h"
#include "GClock.h"
#include "GUI_Achievements.h"
#include "GUI_ButtonText.h"
#include "GUI_CloseButton.h"
#include "GUI_CompassDialog.h"
#include "GUI_ControlPanel.h"
#include "GUI_ControlPanelButton.h"
#include "GUI_Dilemma.h"
#include "GUI_DilemmaOption.h"
#include "GUI_ElectionResults.h"
#include "GUI_GameOver.h"
#include "GUI_IconButton.h"
#include "GUI_Mod.h"
#include "GUI_ModDetails.h"
#include "GUI_Mods.h"
#include "GUI_ModsBrowser.h"
#include "GUI_ModsDialog.h"
#include "GUI_NextTurn.h"
#include "GUI_OptionsDialog.h"
#include "GUI_StartScreen.h"
#include "GUI_TopStrip.h"
#include "GUI_Transition.h"
#include "GUI_WindowManager.h"
#include "MainScreenSupport.h"
#include "SIM_ElectionManager.h"
#include "SIM_ElectionResults.h"
#include "SIM_Gameplay.h"
#include "SIM_Simulation.h"
#include "SIM_VoterManager.h"
#include "TestSupport.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <string>

using namespace uitest;

namespace
{
// The fixture missions' term.
constexpr int TERM = 12;

void LookAtLoss(UIHarness& ui, const std::string& step)
{
    ui.MoveMouse(2, ui.ScreenHeight - 2);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.CheckLayout(step);
    ui.SaveShot(step);
}

// The next-turn button; a pending dilemma opens first and is answered with its first option,
// then the button again, until the turn's loading screen comes.
void PressNextTurn(UIHarness& ui)
{
    for (int dilemmas = 0; dilemmas < 10; ++dilemmas)
    {
        ui.ClickByName("NEXTTURNBUTTON");
        if (GetGame().GameModeNumber == APP_Game::MODE_LOADINGSCREEN)
            return;
        GUI_Dilemma* dialog = GUI_Dilemma::PTheWindow;
        ASSERT_NE(dialog, nullptr) << "the next-turn button led nowhere";
        ASSERT_FALSE(dialog->Options.empty());
        ui.StepFrames(1);
        ClickCentre(ui, dialog->Options.front()->PSelect->Rect);
        ASSERT_EQ(GUI_Dilemma::PTheWindow, nullptr);
    }
    FAIL() << "the dilemmas never ended";
}

// The turns before the election's: each through its loading screen to its report, closed with
// its button, any achievement's pop-up closed first.
void TurnsBeforeTheElection(UIHarness& ui)
{
    for (int turn = 1; turn < TERM; ++turn)
    {
        SCOPED_TRACE("turn " + std::to_string(turn));
        ASSERT_EQ(SIM_GetGameplay().CurrentTurn, turn - 1);
        ASSERT_NO_FATAL_FAILURE(PressNextTurn(ui));
        ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight - 100));
        CloseAchievementPopUps(ui);
        ASSERT_EQ(SIM_GetGameplay().CurrentTurn, turn);
        ASSERT_NE(GUI_NextTurn::PTheWindow, nullptr) << "no quarterly report";
        ASSERT_EQ(GUI_ElectionResults::PTheWindow, nullptr);
        ASSERT_EQ(GUI_GameOver::PTheWindow, nullptr);
        ASSERT_EQ(SIM_GetElections().TurnsUntilElection, TERM - turn);
        if (turn == 1 || turn == TERM - 1)
            LookAtLoss(ui, "04_report_turn_" + std::to_string(turn));
        ui.ClickTextButton("NEXT_TURN_CONTINUE");
        ASSERT_EQ(GUI_NextTurn::PTheWindow, nullptr);
        ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
        ASSERT_FALSE(GUI_GetWindowManager().HasFullscreen());
        if (turn == 1 || turn == TERM - 1)
        {
            // The compact strip, whole on the narrow screen.
            GUI_TopStrip* strip = GUI_TopStrip::PTheWindow;
            ASSERT_NE(strip, nullptr);
            EXPECT_LT(strip->Scale, 1.0f);
            const RECT next = strip->PControlPanel->Buttons[GUI_ControlPanel::NEXT_TURN]->Rect;
            EXPECT_LE(next.right, ui.ScreenWidth) << "the next-turn button is cut by the screen's edge";
            EXPECT_LT(DarkestIn(ui, RECT{next.left + 4, next.top + 4, next.right - 4, next.bottom - 4}), 200);
            LookAtLoss(ui, "05_main_screen_turn_" + std::to_string(turn));
        }
    }
}

// A front-end screen from its main-menu button, looked at, and left through its close button
// back to the main menu.
template <typename Window>
void OpenAndLeave(UIHarness& ui, int button, int mode, const std::string& shot)
{
    SCOPED_TRACE(shot);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    ClickCentre(ui, GUI_GetMainMenu().MenuButtons[button]->Rect);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_EQ(GetGame().GameModeNumber, mode);
    ASSERT_NE(Window::PTheWindow, nullptr);
    LookAtLoss(ui, shot);
    ClickCentre(ui, Window::PTheWindow->PCloseButton->Rect);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    EXPECT_EQ(Window::PTheWindow, nullptr);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
}
} // namespace

TEST(EndToEnd, WithoutThePackALostElectionThenTheMenusScreens)
{
    UIHarness ui(1024, 768);
    ASSERT_NO_FATAL_FAILURE(e2e::StartFresh(ui, false));
    ASSERT_NO_FATAL_FAILURE(e2e::SplashToMenu(ui, "01_main_menu"));

    ASSERT_NO_FATAL_FAILURE(e2e::StartMissionFromMenu(ui, e2e::ROUT, "02_"));
    ASSERT_NE(GUI_StartScreen::PTheWin, nullptr) << "the briefing";
    LookAtLoss(ui, "03_start_screen");
    ui.ClickByName("STARTDIALOG_CLOSE");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    EXPECT_FALSE(GUI_GetWindowManager().HasFullscreen());
    ASSERT_EQ(SIM_GetElections().TurnsUntilElection, TERM);

    ASSERT_NO_FATAL_FAILURE(TurnsBeforeTheElection(ui));

    // The election: its turn, then the results window, without the pack's queue and sidebar.
    ASSERT_NO_FATAL_FAILURE(PressNextTurn(ui));
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight - 100));
    ui.StepFrames(30);
    GUI_ElectionResults* night = GUI_ElectionResults::PTheWindow;
    ASSERT_NE(night, nullptr) << "no election after the term's last turn";
    EXPECT_EQ(GUI_NextTurn::PTheWindow, nullptr);
    EXPECT_FALSE(night->BCampaign);
    LookAtLoss(ui, "06_election_night");
    ui.ClickTextButton(GUI_ElectionResults::START_KEY);
    ui.StepFrames(240); // half way through the count
    EXPECT_EQ(SIM_GetElectionResults().CountState, SIM_ElectionResults::COUNT_COUNTING);
    LookAtLoss(ui, "07_counting");
    // The rest of the count's clock in one stall: the count follows the clock, not the frames.
    GClock::Advance(SIM_GetElectionResults().CountDuration / 2);
    ASSERT_TRUE(ui.RunUntil([] { return GUI_ElectionResults::PTheWindow->PCountTab->BVisible; }, 600));
    ui.StepFrames(30);
    const SIM_ElectionResults& results = SIM_GetElectionResults();
    EXPECT_EQ(results.Result, SIM_ElectionResults::RESULT_LOST);
    EXPECT_LT(results.PlayerVotes, results.OppositionVotes);
    EXPECT_TRUE(UIHarness::TextButtons(GUI_ElectionResults::CONTINUE_KEY).empty()) << "a lost game goes on";
    LookAtLoss(ui, "08_lost");

    // The main-menu button; the pop-ups of what the term unlocked come first.
    ui.ClickTextButton(GUI_ElectionResults::MAINMENU_KEY);
    if (!GUI_AchievementUnlocked::ActiveWindows.empty())
        LookAtLoss(ui, "09_achievement");
    CloseAchievementPopUps(ui);
    ASSERT_TRUE(ui.RunUntil([] { return GetGame().GameModeNumber == APP_Game::MODE_MAINMENU; }, 120));
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    EXPECT_EQ(GUI_ElectionResults::PTheWindow, nullptr);
    EXPECT_FALSE(SIM_GetSimulation().BInitialised);
    EXPECT_TRUE(SIM_GetVoterManager().Voters.empty());
    EXPECT_EQ(GUI_TopStrip::PTheWindow, nullptr);
    LookAtLoss(ui, "10_main_menu_again");

    // The menu's screens, each opened and left.
    ASSERT_NO_FATAL_FAILURE(OpenAndLeave<GUI_Achievements>(ui, GUI_MainMenu::BUTTON_ACHIEVEMENTS,
                                                           APP_Game::MODE_ACHIEVEMENTS, "11_achievements"));
    ASSERT_NO_FATAL_FAILURE(
        OpenAndLeave<GUI_CompassDialog>(ui, GUI_MainMenu::BUTTON_COMPASS, APP_Game::MODE_COMPASS, "12_compass"));

    // The mods screen: the pack switched on there; leaving stores the restart.
    ClickCentre(ui, GUI_GetMainMenu().MenuButtons[GUI_MainMenu::BUTTON_MODS]->Rect);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MODS);
    ASSERT_NE(GUI_ModsBrowser::PTheWindow, nullptr);
    GUI_Mod* pack = nullptr;
    for (GUI_Mod* row : GUI_ModsBrowser::PTheWindow->Rows)
        if (row->Name == e2e::CAMPAIGN_PACK)
            pack = row;
    ASSERT_NE(pack, nullptr) << "the pack has no row";
    EXPECT_FALSE(pack->BEnabled);
    ClickCentre(ui, pack->Rect);
    ASSERT_NE(GUI_ModDetails::PTheWindow, nullptr);
    EXPECT_EQ(GUI_ModDetails::PTheWindow->Name, e2e::CAMPAIGN_PACK);
    LookAtLoss(ui, "13_mods_pack_off");
    ui.ClickTextButton("MOD_ENABLE");
    EXPECT_TRUE(pack->BEnabled);
    EXPECT_TRUE(APP_GetModSupport().IsEnabled(e2e::CAMPAIGN_PACK));
    EXPECT_TRUE(APP_GetModSupport().IsEnabled(e2e::MOD_NAME));
    EXPECT_EQ(testsupport::ReadFile(ui.Home() + "/mod_status.ini").find(e2e::CAMPAIGN_PACK), std::string::npos);
    EXPECT_TRUE(GUI_GetMods().BRestartRequired);
    LookAtLoss(ui, "14_mods_pack_on");
    ClickCentre(ui, GUI_ModsDialog::PTheWindow->PCloseButton->Rect);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    EXPECT_EQ(GUI_ModsDialog::PTheWindow, nullptr);
    EXPECT_FALSE(GUI_GetMods().BRestartRequired);
    EXPECT_NE(testsupport::ReadFile(ui.Home() + "/config.txt").find("RESTART_MODE = 2.00"), std::string::npos);

    ASSERT_NO_FATAL_FAILURE(
        OpenAndLeave<GUI_OptionsDialog>(ui, GUI_MainMenu::BUTTON_OPTIONS, APP_Game::MODE_OPTIONS, "15_options"));
    LookAtLoss(ui, "16_main_menu_last");

    ASSERT_NO_FATAL_FAILURE(e2e::CloseAndCheck(ui));
}
