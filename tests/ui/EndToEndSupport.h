#pragma once
// For the runs that play the game from its first screen to its last: the fixture mod of three
// missions whose outcome never hangs on the random streams (tests/fixtures/e2e_mod), packed
// with the zip tool into the fresh user folder's mods before the program starts, the campaign
// pack switched on or off there, and the road from the main menu through the mission browser,
// the customisation and the loading screen into a game.
//
// The missions, each with a twelve-turn term and the game's own data otherwise:
// - LANDSLIDE: a start script makes every voter happy for good; the first election is won.
// - ROUT: a start script makes every voter unhappy for good; the first election is lost.
// - DOWNFALL: its start script calls "GameOver" with one of the game's own attacks, on the
//   worker of the "New Game" job, as an attack's success script does during a turn: the
//   game-over window is open when the job's loading screen is clicked.

#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "APP_ModSupport.h"
#include "FrontEndSupport.h"
#include "GEngine.h"
#include "GUI_ButtonText.h"
#include "GUI_CustomiseDialog.h"
#include "GUI_LoadingScreen.h"
#include "GUI_MainMenu.h"
#include "GUI_MainMenuButton.h"
#include "GUI_Mission.h"
#include "GUI_MissionBrowser.h"
#include "GUI_MissionDetails.h"
#include "GUI_SplashScreen.h"
#include "SIM_Mission.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace uitest::e2e
{
// The fixture mod's name, as "mod_status.ini" and the mods screen know it, and its missions.
inline const std::string MOD_NAME = "e2e_missions";
inline const std::string LANDSLIDE = "e2e_landslide";
inline const std::string ROUT = "e2e_rout";
inline const std::string DOWNFALL = "e2e_downfall";
// The attack whose success the downfall mission's start script plays out.
inline const std::string DOWNFALL_ATTACK = "VanguardAssassination";
// The campaign pack, as the game's data lists it.
inline const std::string CAMPAIGN_PACK = "campaigncraft";
// The files of the fixture, laid out as in the package: "data/mods/<name>.txt" describing it
// and its folder beside.
inline std::string FixtureFolder()
{
    return std::string(PALVANE_TEST_SOURCE_DIR) + "/tests/fixtures/e2e_mod";
}

// Packs the fixture mod into "<user folder>/mods/e2e_missions.zip" and writes the disabled
// record: the campaign pack is switched off unless asked for. Call before Start.
inline void InstallFixtureMod(UIHarness& ui, bool campaignPack)
{
    const std::string mods = ui.Home() + "/mods";
    std::filesystem::create_directories(mods);
    const std::string archive = mods + "/" + MOD_NAME + ".zip";
    // The description first: the game takes the package's first ".txt" below "data/mods" for it.
    const std::string command = "cd '" + FixtureFolder() + "' && zip -q -r -X '" + archive + "' data/mods/" +
                                MOD_NAME + ".txt data/mods/" + MOD_NAME;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    ui.WriteHomeFile("mod_status.ini", campaignPack ? "[config]\n" : "[config]\n" + CAMPAIGN_PACK + "\n");
}

// The first start of the program on the fresh user folder, with the fixture mod installed and
// the campaign pack on or off: no "prefs.ini", so the game takes the whole screen; the fixed
// start of the random streams ("OPTIONS_RANDOMSTART" off); the layout noted from the first frame.
inline void StartFresh(UIHarness& ui, bool campaignPack)
{
    ASSERT_NO_FATAL_FAILURE(InstallFixtureMod(ui, campaignPack));
    ui.WriteHomeFile("config.txt", "[config]\nOPTIONS_RANDOMSTART = 0.00\n");
    ASSERT_FALSE(std::filesystem::exists(ui.Home() + "/prefs.ini"));
    ui.RecordLayout();
    ASSERT_TRUE(ui.Start());
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    ASSERT_EQ(mode.Width, ui.ScreenWidth);
    ASSERT_EQ(mode.Height, ui.ScreenHeight);
    EXPECT_TRUE(SDL_GetWindowFlags(GEngine::GetEngine()->GetWindow()) & SDL_WINDOW_FULLSCREEN);
    ASSERT_TRUE(APP_GetModSupport().IsEnabled(MOD_NAME));
    ASSERT_EQ(APP_GetModSupport().IsEnabled(CAMPAIGN_PACK), campaignPack);
}

// The splash, clicked away, to the main menu.
inline void SplashToMenu(UIHarness& ui, const std::string& shot)
{
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_SPLASH);
    // Past its fade from black, before it ends by itself.
    ASSERT_TRUE(ui.RunUntil([] { return GUI_GetSplashScreen().Timer.TotalTime > 1100; }, 120));
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.CheckLayout(shot + "_splash");
    ui.SaveShot(shot + "_splash");
    ui.Click(ui.ScreenWidth - 5, 5);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    // The menu, which the caller looks at.
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.CheckLayout(shot);
    ui.SaveShot(shot);
}

// The end of a run: the window closed as its close button closes it, the program's own
// shut-down, no crash log, nothing in the error log (the harness then fails any report the
// test did not declare).
inline void CloseAndCheck(UIHarness& ui)
{
    EXPECT_EQ(ui.Close(), 0);
    EXPECT_FALSE(ui.Running());
    EXPECT_FALSE(std::filesystem::exists(ui.Home() + "/crash.log"));
    EXPECT_EQ(ui.ErrorLog(), "");
}

// From the main menu: the new-game button, clicked where it is drawn, to the mission browser.
inline void OpenMissionBrowser(UIHarness& ui)
{
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ClickCentre(ui, GUI_GetMainMenu().MenuButtons[GUI_MainMenu::BUTTON_NEWGAME]->Rect);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_CHOOSEMISSION);
    ASSERT_NE(GUI_MissionBrowser::PTheWindow, nullptr);
}

// The card of the mission, scrolled into the shelf's view by the wheel and clicked: the details
// then show that mission. The mission browser is open.
inline void ChooseMission(UIHarness& ui, const std::string& name)
{
    GUI_MissionBrowser* browser = GUI_MissionBrowser::PTheWindow;
    ASSERT_NE(browser, nullptr);
    GUI_Mission* card = nullptr;
    for (GUI_Mission* c : browser->Cards)
        if (c->PMission && c->PMission->Name == name)
            card = c;
    ASSERT_NE(card, nullptr) << "no card of the mission " << name << ": is the fixture mod installed?";
    ui.MoveMouse((browser->Shelf.left + browser->Shelf.right) / 2, (browser->Shelf.top + browser->Shelf.bottom) / 2);
    for (int step = 0; step < int(browser->Cards.size()); ++step)
    {
        ui.StepFrames(1);
        if (card->PParent == browser && card->Rect.right <= browser->CardClip.right &&
            card->Rect.left >= browser->CardClip.left)
            break;
        ui.Wheel(-1);
    }
    ASSERT_LE(card->Rect.right, browser->CardClip.right) << "the card never came into view";
    ClickCentre(ui, card->Rect);
    ui.StepFrames(1);
    ASSERT_NE(browser->PDetails->PMission, nullptr);
    ASSERT_EQ(browser->PDetails->PMission->Name, name);
}

// The details' Play to the customisation.
inline void PlayToCustomisation(UIHarness& ui)
{
    ui.ClickTextButton("MISSION_DETAILS_PLAY");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_CUSTOMISEMISSION);
    ASSERT_NE(GUI_CustomiseDialog::PTheWindow, nullptr);
}

// The customisation's Play: the "New Game" job runs to its end and the loading screen waits for
// its click.
inline void PlayToLoadingScreen(UIHarness& ui)
{
    ui.ClickTextButton("MISSION_DETAILS_PLAY");
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    ASSERT_TRUE(ui.RunUntil([] { return GUI_GetLoadingScreen().BReady.load(); }, 2000)) << "the loading screen never got ready";
    // The screen ready for its click, which the caller looks at.
    ui.StepFrames(1, UIHarness::Frames::Drawn);
}

// The whole road from the main menu to the loading screen's click, with a screenshot at each
// screen under the prefix; the layout check runs on each when it is recorded.
inline void StartMissionFromMenu(UIHarness& ui, const std::string& name, const std::string& shots)
{
    ASSERT_NO_FATAL_FAILURE(OpenMissionBrowser(ui));
    ASSERT_NO_FATAL_FAILURE(ChooseMission(ui, name));
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    ui.CheckLayout(shots + "mission_browser");
    ui.SaveShot(shots + "mission_browser");
    ASSERT_NO_FATAL_FAILURE(PlayToCustomisation(ui));
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    ui.CheckLayout(shots + "customisation");
    ui.SaveShot(shots + "customisation");
    ASSERT_NO_FATAL_FAILURE(PlayToLoadingScreen(ui));
    ui.CheckLayout(shots + "loading_ready");
    ui.SaveShot(shots + "loading_ready");
    ui.Click(ui.ScreenWidth / 2, ui.ScreenHeight / 2);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
}
} // namespace uitest::e2e
