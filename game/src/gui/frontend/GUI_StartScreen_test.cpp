// The new game's briefing: its tokens, and the start screen made behind the loading screen,
// shown over the game after the click and closed by its OK button with a transition.
#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "GEngine.h"
#include "GameMissionSupport.h"
#include "GUI_KeyIndicator.h"
#include "GUI_KeyIndicators.h"
#include "GUI_StartDialog.h"
#include "GUI_StartScreen.h"
#include "GUI_Transition.h"
#include "GUI_WindowManager.h"
#include "SIM_Gameplay.h"
#include "SIM_SimValue.h"
#include "SIM_Simulation.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace uitest;

// Calls MakeBriefing directly, without a window or a game, one row for each rule of the
// replacement.
TEST(StartScreen, TheBriefingReplacesEveryTokenAndCutsNothing)
{
    struct Case
    {
        const char* What;
        std::string Text, Job;
        int Turns;
        float Population;
        std::string Expected;
    };
    // Together with 3000 characters of text before the token, this makes a result of 6001
    // characters that must come back whole.
    const std::string longJob(3000, 'J');
    // The numbers follow from 4 turns to a year and 2000 people to a unit: 14 / 4 is cut to 3, and
    // 4600 x 2000 is 9,200,000. The repeated token checks that replacement does not stop at the
    // first match.
    const Case cases[] = {
        {"16 turns", "<TERMLENGTH> years", "", 16, 0, "4 years"},
        {"14 turns", "<TERMLENGTH>", "", 14, 0, "3"},
        {"the default population", "<POPULATION> people", "", 16, 25000, "50,000,000 people"},
        {"a fraction multiplied first", "<POPULATION>", "", 16, 0.25f, "500"},
        {"twice", "<JOBTITLE> and <JOBTITLE>", "Premier", 16, 0, "Premier and Premier"},
        {"all three", "The <JOBTITLE>: <TERMLENGTH> years, <POPULATION>.", "Doge", 20, 4600, "The Doge: 5 years, 9,200,000."},
        {"longer than any buffer", std::string(3000, 'x') + "<JOBTITLE>.", longJob, 16, 0,
         std::string(3000, 'x') + longJob + "."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GUI_StartDialog::MakeBriefing(c.Text, c.Job, c.Turns, c.Population), c.Expected) << c.What;
}

TEST(StartScreen, ItWaitsBehindTheLoadingScreenAndItsButtonUncoversTheGame)
{
    UIHarness ui(1280, 800);
    ui.RecordLayout();
    ASSERT_TRUE(ui.Start());
    ASSERT_NE(ChooseGameMission("varnholm"), nullptr);
    // A fixed seed, so that the game does not start differently from run to run.
    SIM_GetSimulation().ChosenSeed = 1;
    // The pointer rests in the corner, away from the dialog and the pixel compared below.
    ui.MoveMouse(2, 2);
    SIM_GetGameplay().NewGame();
    ASSERT_TRUE(ui.RunUntil([] { return APP_GetLoadingScreen().BReady.load(); }, 600));
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    // Made, but the loading screen draws no window.
    ASSERT_NE(GUI_StartScreen::PTheWin, nullptr);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    // The rectangle is already valid, since the screen lays out its dialog while it is being
    // constructed.
    const RECT dialog = GUI_StartScreen::PTheWin->PDialog->Rect;
    // A spot in the dialog's top band, above the title that starts 20 down, so that the background
    // and not a letter is compared.
    const int x = dialog.left + 60, y = dialog.top + 10;
    const Colour loading = ui.PixelAt(x, y);
    ui.SaveShot("loading_screen");
    // The text is complete before the dialog has ever been drawn, because its constructor fills
    // it. The people are the mission's 4600 units times 2000.
    EXPECT_NE(GUI_StartScreen::PTheWin->PDialog->Body.find("Prime Minister"), std::string::npos);
    EXPECT_NE(GUI_StartScreen::PTheWin->PDialog->Body.find("9,200,000"), std::string::npos);

    ui.Click(640, 400);
    // Waits out the transition, as a pixel read during it need not be the finished screen's.
    ASSERT_TRUE(ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 600));
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    ASSERT_NE(GUI_StartScreen::PTheWin, nullptr);
    ASSERT_FALSE(GUI_GetWindowManager().Fullscreens.empty());
    EXPECT_EQ(GUI_GetWindowManager().Fullscreens.back(), GUI_StartScreen::PTheWin);
    // The same spot must now differ from the loading screen in at least one channel, which shows
    // that the dialog is really drawn and does not merely exist.
    const Colour shown = ui.PixelAt(x, y);
    EXPECT_FALSE(shown.R == loading.R && shown.G == loading.G && shown.B == loading.B);
    ui.SaveShot("start_screen");
    // Each key indicator's name whole, at the font's own size (24 pixels).
    for (const GUI_KeyIndicator* cell : GUI_StartScreen::PTheWin->PDialog->PKeyIndicators->Indicators)
    {
        ASSERT_NE(cell, nullptr);
        const std::string& name = cell->PValue->GUIName;
        // Looks for a drawn string equal to the whole name, so a cropped or wrapped name is not
        // found and fails the test.
        const auto drawn = std::find_if(ui.LastStrings().begin(), ui.LastStrings().end(),
                                        [&](const UIHarness::DrawnText& d) { return d.Text == name; });
        ASSERT_NE(drawn, ui.LastStrings().end()) << name;
        // A name found whole could still have been shrunk to fit; the size rules that out.
        EXPECT_GE(drawn->Pixels, 24.0f) << name;
    }
    ui.CheckLayout("start screen");

    // Found by the name the button was given, the same one the tutorial uses, so the test does not
    // depend on the layout.
    ui.ClickByName("STARTDIALOG_CLOSE");
    // Null as soon as the click is handled: the button's action clears the pointer and deletes the
    // screen in the same call, while the transition goes on for some frames.
    EXPECT_EQ(GUI_StartScreen::PTheWin, nullptr);
    EXPECT_TRUE(GUI_GetTransition().BInTransition);
    ASSERT_TRUE(ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 600));
    // Takes the pointer off the place of the button and draws a frame, so that the pixel read
    // below is the bare game's.
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    EXPECT_TRUE(GUI_GetWindowManager().Fullscreens.empty());
    // The dialog was a child of the screen and its name must go with it.
    EXPECT_EQ(GUI_BaseElement::GetByName("STARTDIALOG"), nullptr);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    // A third reading of the same spot: with the dialog gone it must no longer have the dialog's
    // colour.
    const Colour game = ui.PixelAt(x, y);
    EXPECT_FALSE(game.R == shown.R && game.G == shown.G && game.B == shown.B);
    ui.SaveShot("main_screen");
}

// Covers the other way out, where the game ends while the briefing is still open and nobody has
// pressed its button.
TEST(StartScreen, ItGoesWithItsGameWithoutATransition)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_NE(ChooseGameMission("selmarra"), nullptr);
    SIM_GetSimulation().ChosenSeed = 1;
    SIM_GetGameplay().NewGame();
    ASSERT_TRUE(ui.RunUntil([] { return APP_GetLoadingScreen().BReady.load(); }, 600));
    ASSERT_NE(GUI_StartScreen::PTheWin, nullptr);
    ASSERT_TRUE(ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 600));
    // Its key indicators show the game's values: the game's end takes the briefing first.
    GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
    // The change of mode may run a transition of its own. It has to be over before the release, or
    // the check below could not tell it from one started by the briefing.
    ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 600);
    // Ending the game must delete the open briefing by itself; the test never calls Discard.
    SIM_GetGameplay().Release();
    EXPECT_EQ(GUI_StartScreen::PTheWin, nullptr);
    EXPECT_FALSE(GUI_GetTransition().BInTransition);
    EXPECT_TRUE(GUI_GetWindowManager().Fullscreens.empty());
    // Two more frames run without the briefing, so that a pointer to it left in the window lists
    // would have a chance to show.
    ui.StepFrames(2);
}
