// The front end's simple modes: where Escape takes each of them with and without a dialog and a
// window that holds the keyboard, the clicks and wheel turns they do not pass on, and the
// restart that leaving the mods screen schedules.
#include "APP_Game.h"
#include "APP_Options.h"
#include "FrontEndSupport.h"
#include "GUI_Message.h"
#include "GUI_Mods.h"
#include "GUI_Transition.h"
#include "GUI_WindowBase.h"
#include "GUI_WindowManager.h"
#include "TestSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace uitest;
using testsupport::Occurrences;

namespace
{
// A plain window in the middle of the screen that records the keys, right clicks and wheel
// turns it is given.
class Recorder : public GUI_WindowBase
{
  public:
    // Covers 300 to 700 across and 200 to 500 down, so the pointer position 500, 350 used by the
    // tests below lies inside it.
    Recorder()
    {
        SetPosition(300, 200, 700, 500);
        AddToGUI();
    }
    void HandleKey(unsigned int scancode) override { Keys.push_back(scancode); }
    // Claims the click by returning true, and counts it first, so a click that did get through
    // would show in the tests.
    bool CheckRightClick(float x, float y) override
    {
        ++RightClicks;
        return true;
    }
    // Both directions add to one counter: a turn up and a turn down make 2.
    void MouseWheelUp() override { ++Wheels; }
    void MouseWheelDown() override { ++Wheels; }

    std::vector<unsigned int> Keys;
    int RightClicks = 0;
    int Wheels = 0;
};

// A start straight into the main menu, with no transition running.
void WaitForModeTransition(UIHarness& ui)
{
    // A failed ASSERT leaves only this helper; the calling test records the failure and goes on.
    ASSERT_TRUE(ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 120));
}

// With the load-game mode, which has the same shape around its list of saves.
const int HOST_MODES[] = {APP_Game::MODE_ACHIEVEMENTS,  APP_Game::MODE_OPTIONS,
                          APP_Game::MODE_CHOOSEMISSION, APP_Game::MODE_CUSTOMISEMISSION,
                          APP_Game::MODE_LOADGAME,      APP_Game::MODE_MODS,
                          APP_Game::MODE_COMPASS};
} // namespace

// Goes through seven modes, each with and without a dialog and with and without a keyboard holder,
// 28 cases in all. Each case starts from the main menu and returns to it.
TEST(FrontEndModes, EscapeClosesADialogOrLeavesTheMode)
{
    UIHarness ui(1024, 768);
    StartInMenu(ui);
    for (int mode : HOST_MODES)
        for (bool dialog : {false, true})
            for (bool holder : {false, true})
            {
                const std::string what = "mode " + std::to_string(mode) + (dialog ? ", a dialog" : "") +
                                         (holder ? ", a keyboard holder" : "");
                // Escape in the case before may have started a transition, which must be over
                // before this one is set up.
                WaitForModeTransition(ui);
                GetGame().SetGameMode(mode);
                ASSERT_EQ(GetGame().GameModeNumber, mode) << what;
                Recorder window;
                if (holder)
                    GetGame().SetKeyboardHandler(&window);
                if (dialog)
                {
                    // The box is made under the render lock, and the block ends before the next
                    // frame is stepped so that the lock is released by then.
                    RenderLocked lock;
                    GUI_Message::Create("Notice", "A box on top of the mode's window.");
                }
                ui.StepFrames(1);
                // No transition may be running yet, or the one looked for after the key press
                // could not be put down to Escape.
                ASSERT_FALSE(GUI_GetTransition().BInTransition) << what;

                ui.PressKey(SDL_SCANCODE_ESCAPE);

                const bool achievements = mode == APP_Game::MODE_ACHIEVEMENTS;
                // The achievements are the exception: there Escape leaves the mode even when a
                // dialog is open, and the dialog stays.
                const bool closesDialog = dialog && !achievements;
                // The options with a dialog stay the options, and without one go to the main menu.
                // The customisation without a dialog goes to the mission choice.
                const int expectedMode = closesDialog ? mode
                                         : mode == APP_Game::MODE_CUSTOMISEMISSION
                                             ? APP_Game::MODE_CHOOSEMISSION
                                             : APP_Game::MODE_MAINMENU;
                // Leaving runs a transition, except from the customisation, which switches at
                // once.
                const bool expectedTransition = !closesDialog && mode != APP_Game::MODE_CUSTOMISEMISSION;
                EXPECT_EQ(GetGame().GameModeNumber, expectedMode) << what;
                EXPECT_EQ(GUI_GetTransition().BInTransition, expectedTransition) << what;
                EXPECT_EQ(GUI_Message::PTheWindow != nullptr, dialog && achievements) << what;
                const std::vector<unsigned int> escape{SDL_SCANCODE_ESCAPE};
                // Outside the achievements the holder gets Escape as well, whether the key closes
                // a dialog or leaves the mode.
                EXPECT_EQ(window.Keys, holder && !achievements ? escape : std::vector<unsigned int>{})
                    << what;
                {
                    RenderLocked lock;
                    // Deleting a null pointer does nothing, so the cases whose box is already gone
                    // need no test here.
                    delete GUI_Message::PTheWindow;
                }
                // The recorder dies at the end of this pass, so a mode that still holds its
                // address must let go of it first.
                if (GetGame().PCurrentMode)
                    GetGame().PCurrentMode->FreeKeyboardHandler(&window);
                GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
            }
}

TEST(FrontEndModes, TheAchievementsPassEveryKeyButEscapeToTheKeyboardHolder)
{
    UIHarness ui(1024, 768);
    StartInMenu(ui);
    Recorder window;
    GetGame().SetGameMode(APP_Game::MODE_ACHIEVEMENTS);
    GetGame().SetKeyboardHandler(&window);
    ui.PressKey(SDL_SCANCODE_A);
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    // A reached the holder and Escape did not, though both were pressed while it held the
    // keyboard.
    EXPECT_EQ(window.Keys, std::vector<unsigned int>{SDL_SCANCODE_A});
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    // Leaving freed the keyboard: the holder gets nothing of the menu's keys.
    EXPECT_EQ(GetGame().PCurrentMode->PKeyboardHandler, nullptr);
    ui.PressKey(SDL_SCANCODE_B);
    EXPECT_EQ(window.Keys.size(), 1u);
}

TEST(FrontEndModes, RightClicksReachNoWindowAndTheWheelOnlyWhereItMay)
{
    UIHarness ui(1024, 768);
    StartInMenu(ui);
    for (int mode : HOST_MODES)
    {
        GetGame().SetGameMode(mode);
        // A new recorder for each mode starts its counts at zero.
        Recorder window;
        ui.MoveMouse(500, 350);
        ui.Click(500, 350, SDL_BUTTON_RIGHT);
        // One turn each way, so that a mode which blocks only one direction shows up as 1 instead
        // of 0 or 2.
        ui.Wheel(1);
        ui.Wheel(-1);
        EXPECT_EQ(window.RightClicks, 0) << "mode " << mode;
        // The achievements window, modal over the whole screen, takes every wheel turn itself.
        EXPECT_EQ(window.Wheels,
                  mode == APP_Game::MODE_CUSTOMISEMISSION || mode == APP_Game::MODE_ACHIEVEMENTS ? 0 : 2)
            << "mode " << mode;
        // Neither the right click nor the wheel may have left the mode, or the counts above would
        // belong to another one.
        EXPECT_EQ(GetGame().GameModeNumber, mode);
        GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
    }
}

TEST(FrontEndModes, TheSplashPassesNoWheelTurn)
{
    UIHarness ui(1024, 768);
    // Started without going on to the menu, so the splash is still the current mode.
    ASSERT_TRUE(ui.Start());
    Recorder window;
    ui.MoveMouse(500, 350);
    ui.Wheel(1);
    ui.Wheel(-1);
    EXPECT_EQ(window.Wheels, 0);
    // Shows that the count of 0 was taken in the splash and not after it had given way to another
    // mode.
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_SPLASH);
}

TEST(FrontEndModes, LeavingTheModsAfterAChangeSchedulesOneRestartIntoTheMenu)
{
    UIHarness ui(1024, 768);
    StartInMenu(ui);
    const std::string config = ui.Home() + "/config.txt";
    const std::string before = testsupport::ReadFile(config);
    // Two empty strings would compare equal below and prove nothing.
    ASSERT_FALSE(before.empty());

    // No change: the file stays as it was.
    GetGame().SetGameMode(APP_Game::MODE_MODS);
    ui.StepFrames(1);
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    EXPECT_EQ(testsupport::ReadFile(config), before);

    // A change: the restart is stored once, and the flag covers one visit only.
    APP_GetOptions().Set("RESTART_MODE", 0);
    GetGame().SetGameMode(APP_Game::MODE_MODS);
    // Sets the flag directly, in place of a real change to the mods, after the mode has been
    // entered.
    GUI_GetMods().BRestartRequired = true;
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    EXPECT_FALSE(GUI_GetMods().BRestartRequired);
    const std::string after = testsupport::ReadFile(config);
    // Counting the entry, not just finding it, also catches a second line for the same option. The
    // option was set to 0 above, so the 2.00 comes from leaving the screen.
    EXPECT_EQ(Occurrences(after, "RESTART_MODE = 2.00"), 1u) << after;
    EXPECT_TRUE(GetGame().BRestart);

    GetGame().SetGameMode(APP_Game::MODE_MODS);
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    // The flag was cleared on the visit before, so this one must leave the file exactly as it was.
    EXPECT_EQ(testsupport::ReadFile(config), after);
}

TEST(FrontEndModes, AHostModeFillsTheScreenAfterAResize)
{
    UIHarness ui(1600, 1200);
    // Written before the start, because the size in the preferences is the one the game is to open
    // with. Both sides then differ from 1440x900.
    ui.WritePrefs(1024, 768, 0, true);
    StartInMenu(ui);
    GetGame().SetGameMode(APP_Game::MODE_OPTIONS);
    ui.StepFrames(1);
    SDL_SetWindowSize(GEngine::GetEngine()->GetWindow(), 1440, 900);
    // The engine takes up the new window size while frames run, so the test waits for its video
    // mode, for a limited time, before looking at the rectangle.
    ASSERT_TRUE(ui.RunUntil([] { return GEngine::GetEngine()->CurrentMode.Width == 1440; }, 60,
                            UIHarness::Frames::Drawn));
    auto* mode = dynamic_cast<GUIButtonList*>(GetGame().PCurrentMode);
    ASSERT_NE(mode, nullptr);
    // All four edges are checked: a rectangle left from before the resize would still end at 1024
    // and 768.
    EXPECT_EQ(mode->Rect.left, 0);
    EXPECT_EQ(mode->Rect.top, 0);
    EXPECT_EQ(mode->Rect.right, 1440);
    EXPECT_EQ(mode->Rect.bottom, 900);
    ui.SaveShot("options_backdrop");
}
