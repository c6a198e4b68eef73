// A game ended by an attack, in a real window from the first start: the fixture's downfall
// mission started from the main menu through the mission browser; its start script calls
// "GameOver" on the worker of the new game's job, so after the loading screen's click the
// game-over window stands over the game, with no report, election or briefing opened; Escape
// changes nothing; OK leads to the main menu and releases the game; then a new game of the
// game's own first mission starts and its first turn is played with nothing of the ended game
// left. 1280 x 800 full screen, a screenshot and the layout check at every step.
#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "EndToEndSupport.h"
#include "GUI_ButtonText.h"
#include "GUI_ElectionResults.h"
#include "GUI_GameOver.h"
#include "GUI_MusicManager.h"
#include "GUI_NextTurn.h"
#include "GUI_PicturePanel.h"
#include "GUI_StartScreen.h"
#include "GUI_Transition.h"
#include "GUI_WindowManager.h"
#include "MainScreenSupport.h"
#include "SIM_Attack.h"
#include "SIM_AttackManager.h"
#include "SIM_Gameplay.h"
#include "SIM_GrudgeManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Simulation.h"
#include "SIM_VoterManager.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <string>

using namespace uitest;

namespace
{
// The window of the game over, read where it is drawn: its panel is the light window
// background, its OK button's label and the title are dark.
void ExpectGameOverDrawn(UIHarness& ui, const GUI_GameOver* window)
{
    const RECT r = window->Rect;
    // The panel's middle, right of the picture, between the texts and the button.
    const Colour panel = ui.PixelAt(r.right - 30, r.bottom - 70);
    EXPECT_GT(Luminance(panel), 170) << panel.R << "," << panel.G << "," << panel.B;
    EXPECT_LT(DarkestIn(ui, RECT{r.left + 130, r.top + GUI_PicturePanel::TITLE_TOP, r.right - 20, r.top + 50}), 60)
        << "the title";
    EXPECT_LT(DarkestIn(ui, window->POK->Rect), 90) << "the button's label";
    // The protagonist stands half out of the panel's left edge: something is drawn there.
    EXPECT_FALSE(Near(ui.PixelAt(r.left - 60, (r.top + r.bottom) / 2), SCREEN_BACKGROUND, 8));
}
} // namespace

TEST(EndToEnd, AGameEndedByAnAttackLeadsBackToTheMenuAndANewGameStartsClean)
{
    UIHarness ui(1280, 800);
    ASSERT_NO_FATAL_FAILURE(e2e::StartFresh(ui, true));
    ASSERT_NO_FATAL_FAILURE(e2e::SplashToMenu(ui, "01_main_menu"));

    // The downfall: its new game's job opens the game over on the worker.
    ASSERT_NO_FATAL_FAILURE(e2e::StartMissionFromMenu(ui, e2e::DOWNFALL, "02_"));
    ui.MoveMouse(2, 2);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    GUI_GameOver* window = GUI_GameOver::PTheWindow;
    ASSERT_NE(window, nullptr) << "no game over after the loading screen's click";
    SIM_Attack* attack = SIM_GetAttackManager().GetByName(e2e::DOWNFALL_ATTACK);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(window->Title, attack->GUIName);
    EXPECT_EQ(window->Text, attack->SuccessText);
    EXPECT_EQ(SIM_GetMissions().GetCurrent()->Name, e2e::DOWNFALL);
    // It stands over the game, alone: no briefing, report or election beside it, and it holds
    // the input.
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    EXPECT_EQ(GUI_GetWindowManager().Fullscreens.back(), window);
    EXPECT_EQ(GUI_StartScreen::PTheWin, nullptr);
    EXPECT_EQ(GUI_NextTurn::PTheWindow, nullptr);
    EXPECT_EQ(GUI_ElectionResults::PTheWindow, nullptr);
    EXPECT_FALSE(window->BFirstDraw);
    EXPECT_EQ(GUI_GetMusic().CurrentMode, GUI_MusicManager::MUSIC_FAILURE);
    ASSERT_NO_FATAL_FAILURE(ExpectGameOverDrawn(ui, window));
    ui.CheckLayout("03_game_over");
    ui.SaveShot("03_game_over");

    // Escape changes nothing.
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    EXPECT_EQ(GUI_GameOver::PTheWindow, window);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    EXPECT_EQ(GUI_GetWindowManager().Fullscreens.back(), window);
    ui.SaveShot("04_after_escape");

    // OK: the main menu, and the game is released.
    ui.ClickTextButton(GUI_GameOver::OK_KEY);
    EXPECT_EQ(GUI_GameOver::PTheWindow, nullptr);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    EXPECT_FALSE(SIM_GetSimulation().BInitialised);
    EXPECT_TRUE(SIM_GetVoterManager().Voters.empty());
    EXPECT_TRUE(SIM_GetGrudgeManager().Grudges.empty());
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ui.MoveMouse(2, 2);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_FALSE(GUI_GetWindowManager().HasFullscreen());
    EXPECT_EQ(GUI_GetMusic().CurrentMode, GUI_MusicManager::MUSIC_THEME);
    ui.CheckLayout("05_main_menu_again");
    ui.SaveShot("05_main_menu_again");

    // A new game of the game's own first mission: offered first, its briefing, its main screen.
    ASSERT_NO_FATAL_FAILURE(e2e::OpenMissionBrowser(ui));
    GUI_MissionBrowser* browser = GUI_MissionBrowser::PTheWindow;
    ASSERT_NE(browser->PDetails->PMission, nullptr);
    const std::string first = browser->Cards.front()->PMission->Name;
    EXPECT_EQ(browser->PDetails->PMission->Name, first) << "the first card is selected";
    EXPECT_EQ(first, "varnholm");
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    ui.CheckLayout("06_mission_browser");
    ui.SaveShot("06_mission_browser");
    ASSERT_NO_FATAL_FAILURE(e2e::PlayToCustomisation(ui));
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    ui.CheckLayout("07_customisation");
    ui.SaveShot("07_customisation");
    ASSERT_NO_FATAL_FAILURE(e2e::PlayToLoadingScreen(ui));
    ui.CheckLayout("08_loading_ready");
    ui.SaveShot("08_loading_ready");
    ui.Click(ui.ScreenWidth / 2, ui.ScreenHeight / 2);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    EXPECT_EQ(GUI_GameOver::PTheWindow, nullptr);
    ASSERT_NE(GUI_StartScreen::PTheWin, nullptr) << "the new game's briefing";
    EXPECT_EQ(SIM_GetMissions().GetCurrent()->Name, first);
    EXPECT_EQ(SIM_GetGameplay().CurrentTurn, 0);
    ui.CheckLayout("09_start_screen");
    ui.SaveShot("09_start_screen");
    ui.ClickByName("STARTDIALOG_CLOSE");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ui.MoveMouse(2, 2);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_FALSE(GUI_GetWindowManager().HasFullscreen());
    EXPECT_NE(GUI_GetMusic().CurrentMode, GUI_MusicManager::MUSIC_FAILURE);
    const POINT bare = BareSpot();
    ASSERT_GE(bare.x, 0) << "no bare spot";
    ui.CheckProbes({{bare.x, bare.y, SCREEN_BACKGROUND, 2}});
    ui.CheckLayout("10_main_screen");
    ui.SaveShot("10_main_screen");

    // Its first turn: the report opens, as in any game, and no game over.
    ui.ClickByName("NEXTTURNBUTTON");
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight / 2));
    EXPECT_EQ(SIM_GetGameplay().CurrentTurn, 1);
    EXPECT_EQ(GUI_GameOver::PTheWindow, nullptr);
    ASSERT_NE(GUI_NextTurn::PTheWindow, nullptr) << "no quarterly report after the first turn";
    ui.MoveMouse(2, ui.ScreenHeight - 2);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.CheckLayout("11_report");
    ui.SaveShot("11_report");
    ui.ClickTextButton("NEXT_TURN_CONTINUE");
    EXPECT_EQ(GUI_NextTurn::PTheWindow, nullptr);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ui.MoveMouse(2, 2);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_FALSE(GUI_GetWindowManager().HasFullscreen());
    ui.CheckProbes({{BareSpot().x, BareSpot().y, SCREEN_BACKGROUND, 2}});
    ui.CheckLayout("12_main_screen_turn_1");
    ui.SaveShot("12_main_screen_turn_1");

    ASSERT_NO_FATAL_FAILURE(e2e::CloseAndCheck(ui));
}
