// The road of a new game in a real window, as a player clicks it: the main menu's new-game
// button, a mission's card and Play, the customisation's Play, the loading screen and its
// click, the briefing's OK button and the main screen; for each of the game's missions, with a
// screenshot at every step of the first.
#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "FrontEndSupport.h"
#include "GUI_ButtonText.h"
#include "GUI_CustomiseDialog.h"
#include "GUI_DropDownList.h"
#include "GUI_MainMenu.h"
#include "GUI_MainMenuButton.h"
#include "GUI_Mission.h"
#include "GUI_MissionBrowser.h"
#include "GUI_MissionDetails.h"
#include "GUI_StartScreen.h"
#include "GUI_TopStrip.h"
#include "GUI_Transition.h"
#include "GUI_WindowManager.h"
#include "SIM_Gameplay.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_Simulation.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <string>

using namespace uitest;

// All the missions run in one process, so each pass has to end back in the main menu for the next
// to begin. An ASSERT that fails leaves the whole test and the remaining missions are not tried,
// since each step needs the screen that the one before it opened.
TEST(NewGameFlow, FromTheMainMenuToTheMainScreenOfEachMission)
{
    UIHarness ui(1280, 800);
    // Written before Start, so that the program finds these settings when it comes up.
    ui.WriteHomeFile("config.txt", "[config]\nRESTART_MODE = 2.00\nOPTIONS_AUTOSAVE = 0.00\n");
    ASSERT_TRUE(ui.Start({"-silent"}));
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    for (const char* name : {"varnholm", "corvenna", "selmarra"})
    {
        const std::string step = name;
        const bool shots = step == "varnholm";
        auto shot = [&](const std::string& what)
        {
            if (shots)
                ui.SaveShot(what);
        };
        ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU) << name;
        WaitForTransition(ui);
        shot("1_main_menu");
        ClickCentre(ui, GUI_GetMainMenu().MenuButtons[GUI_MainMenu::BUTTON_NEWGAME]->Rect);
        WaitForTransition(ui);
        ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_CHOOSEMISSION) << name;
        GUI_MissionBrowser* browser = GUI_MissionBrowser::PTheWindow;
        ASSERT_NE(browser, nullptr);
        // The card is found by its mission's name, so the order of the cards does not matter. If
        // none matched, nothing would be clicked and the check of the details below would decide.
        for (GUI_Mission* card : browser->Cards)
            if (card->PMission->Name == step)
                ClickCentre(ui, card->Rect, UIHarness::Frames::Drawn);
        ASSERT_EQ(browser->PDetails->PMission->Name, step);
        shot("2_mission_choice");

        ClickCentre(ui, browser->PDetails->PPlayButton->Rect);
        WaitForTransition(ui);
        ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_CUSTOMISEMISSION) << name;
        GUI_CustomiseDialog* dialog = GUI_CustomiseDialog::PTheWindow;
        ASSERT_NE(dialog, nullptr);
        // Copied while the dialog is open: the text is compared with the mission options at the
        // very end, long after the customisation has been left.
        const std::string player = dialog->PPlayerList->GetText();
        // Takes the pointer off the place of the last click before the picture is taken.
        ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
        shot("3_customisation");

        // No wait for a transition here, unlike the other clicks: the loading screen must be the
        // current mode as soon as the click's frames are done.
        ClickCentre(ui, dialog->PPlayButton->Rect, UIHarness::Frames::Drawn);
        ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN) << name;
        shot("4_loading");
        // Loading takes as long as it takes, so BReady is polled with a limit instead of stepping
        // a fixed number of frames.
        ASSERT_TRUE(ui.RunUntil([] { return APP_GetLoadingScreen().BReady.load(); }, 900)) << name;
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        // The briefing's window already exists here, before the click that leaves the loading
        // screen.
        ASSERT_NE(GUI_StartScreen::PTheWin, nullptr);
        shot("5_loading_done");

        // The middle of the 1280 by 800 window.
        ui.Click(640, 400);
        WaitForTransition(ui);
        ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
        ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME) << name;
        ASSERT_NE(GUI_StartScreen::PTheWin, nullptr);
        shot("6_start_screen");

        ui.ClickByName("STARTDIALOG_CLOSE");
        WaitForTransition(ui);
        ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
        // From here on the checks are mostly EXPECTs: no later step of this pass depends on them,
        // so one failure does not hide the others.
        EXPECT_EQ(GUI_StartScreen::PTheWin, nullptr);
        EXPECT_TRUE(GUI_GetWindowManager().Fullscreens.empty());
        EXPECT_NE(GUI_TopStrip::PTheWindow, nullptr);
        EXPECT_TRUE(SIM_GetSimulation().BInitialised);
        EXPECT_EQ(SIM_GetMissions().GetCurrent()->Name, step);
        EXPECT_EQ(SIM_GetMissionOptions().PlayerPartyName, player);
        EXPECT_EQ(SIM_GetMissionOptions().TermLength, SIM_GetMissions().GetCurrent()->TermLength);
        shot("7_main_screen");

        // Out of the game, as the in-game options' quit does.
        GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
        // Released only after the mode has changed. The frame that follows lets the main menu run
        // once before the next pass checks for it.
        SIM_GetGameplay().Release();
        ui.StepFrames(1);
    }
}
