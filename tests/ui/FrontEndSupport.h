#pragma once
// Helpers for the tests that walk the front-end screens: the colours of the generated menu art,
// and the clicks and waits the road into a game repeats.

#include "APP_Game.h"
#include "GUI_CheckButton.h"
#include "GUI_LoadingScreen.h"
#include "GUI_MainMenu.h"
#include "GUI_MainMenuButton.h"
#include "GUI_Transition.h"
#include "RealTimeSupport.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <functional>

namespace uitest
{
// Colours of the generated art: the title's accent stripe, a menu picture's disc and its
// hover form.
constexpr Colour MENU_ACCENT{0xD9, 0x82, 0x2B};
constexpr Colour MENU_DISC{0xFF, 0xFF, 0xFF};
// A point of a menu button's disc that no glyph covers, from the button's top-left corner.
constexpr int MENU_DISC_X = 64, MENU_DISC_Y = 18;
// The accent stripe of the title, from its top-left corner.
constexpr int STRIPE_LEFT = 200, STRIPE_RIGHT = 824, STRIPE_Y = 414;

// Starts the program into the main menu, restarting no saved game, and runs that many passes;
// extraConfig holds more lines of "config.txt".
inline void StartInMenu(UIHarness& ui, int frames = 1, const std::string& extraConfig = "")
{
    ui.WriteHomeFile("config.txt", "[config]\nRESTART_MODE = 2.00\n" + extraConfig);
    ASSERT_TRUE(ui.Start({"-silent"}));
    ui.StepFrames(frames);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
}

inline void ClickBox(UIHarness& ui, const GUI_CheckButton& box)
{
    ui.Click(box.Rect.left + GUI_CheckButton::BOX_X, box.Rect.top + GUI_CheckButton::BOX_Y);
}

// Passes until no screen transition runs, then one drawn pass of the screen wiped to. The wipe's
// own passes are not drawn: which of them ends it is known only after it, and drawing them all
// cost about thirty frames of the software renderer for every wipe waited for.
inline void WaitForTransition(UIHarness& ui, int maxFrames = 600)
{
    ASSERT_TRUE(ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, maxFrames));
    ui.StepFrames(1, UIHarness::Frames::Drawn);
}

// The splash clicked away, then the new-game button, the first mission's Play, the
// customisation's Play and the loading screen once ready, each clicked where it is drawn: the
// briefing stands over the new game.
inline void FromTheSplashToTheBriefing(UIHarness& ui)
{
    ui.Click(ui.ScreenWidth - 5, 5);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ClickCentre(ui, GUI_GetMainMenu().MenuButtons[GUI_MainMenu::BUTTON_NEWGAME]->Rect);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_CHOOSEMISSION);
    ui.ClickTextButton("MISSION_DETAILS_PLAY");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_CUSTOMISEMISSION);
    ui.ClickTextButton("MISSION_DETAILS_PLAY");
    ASSERT_TRUE(ui.RunUntil([&] { return ui.LogHas("Setting loading screen ready"); }, 2000));
    ui.StepFrames(1);
    ui.Click(ui.ScreenWidth / 2, ui.ScreenHeight / 2);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
}

// Play pressed on the customisation: the new game's job runs beside the frames, as in the
// program, until the loading screen's gears are seen turning (the first turn shown to
// `firstTurn`); then each frame waits for the job again.
inline void PlayAndWatchTheGears(UIHarness& ui, const std::function<void()>& firstTurn)
{
    ui.HoldJobs(true);
    ui.ClickTextButton("MISSION_DETAILS_PLAY");
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    GUI_LoadingScreen& loading = GUI_GetLoadingScreen();
    int turned = 0;
    float angle = loading.SmallGearAngle;
    const bool seen = RunUntilInRealTime(
        ui,
        [&]
        {
            if (loading.SmallGearAngle != angle && !loading.BReady)
            {
                if (turned++ == 0)
                    firstTurn();
                angle = loading.SmallGearAngle;
            }
            return turned >= 3 || loading.BReady;
        },
        UIHarness::Frames::Drawn);
    ui.HoldJobs(false);
    EXPECT_TRUE(seen) << "the gears never turned three times, nor did the job end";
    EXPECT_GT(turned, 0) << "the gears stood still";
}
} // namespace uitest
