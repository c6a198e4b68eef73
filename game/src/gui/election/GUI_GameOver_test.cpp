// The end of a game lost to an attack: its size from its text, the picture, sound and tune of
// its first frame, a second window replacing the first, Escape and the turn's completion held
// off while it is open, its layout at three sizes, and its button back to the main menu; and a
// turn whose plot runs "GameOver" on the worker while the frames go on (also run under
// ThreadSanitizer, see scripts/tsan).
#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "APP_Options.h"
#include "GEngine.h"
#include "GUI_AttackDialog.h"
#include "GUI_ButtonText.h"
#include "GUI_ControlPanel.h"
#include "GUI_ElectionResults.h"
#include "GUI_GameOver.h"
#include "GUI_MusicManager.h"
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
#include "SIM_Script.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace uitest;

namespace
{
const std::string FATAL_PLOT =
    std::string(PALVANE_TEST_SOURCE_DIR) + "/tests/fixtures/ui/certain_fatal_plot.txt";

size_t WindowsHeld()
{
    const std::vector<GUI_WindowBase*>& windows = GUI_GetWindowManager().Fullscreens;
    return size_t(std::count_if(windows.begin(), windows.end(),
                                [](GUI_WindowBase* w) { return dynamic_cast<GUI_GameOver*>(w) != nullptr; }));
}

int WrappedHeight(const std::string& text, int width = GUI_GameOver::MEASURE_WIDTH)
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    return int(GetTextEngine().GetWrappedHeight(text.c_str(), float(width)));
}
} // namespace

TEST(GameOver, ItsTextSizesItASecondReplacesTheFirstNothingElseOpensAndOKEndsTheGame)
{
    UIHarness ui(1920, 1080);
    ui.WritePrefs(1280, 800, 0, true);
    // The art of the game's own attacks, until it is in the data tree.
    ui.ExpectReport("assassin_");
    ui.ExpectReport("gunshot");
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    ui.RecordLayout();

    // Nothing to show: the assertion, and no window.
    ui.ExpectReport("pattack");
    {
        RenderLocked lock;
        GUI_GameOver::Create(nullptr);
    }
    EXPECT_EQ(GUI_GameOver::PTheWindow, nullptr);

    // An attack without picture or sound: one line of text, 120 pixels more; no sound, and
    // the failure tune all the same at its first frame, not before.
    SIM_Attack quiet;
    quiet.GUIName = "A Quiet End";
    quiet.SuccessText = "It is over.";
    GUI_GetMusic().CurrentMode = GUI_MusicManager::MUSIC_NORMAL;
    {
        RenderLocked lock;
        GUI_GameOver::Create(&quiet);
    }
    GUI_GameOver* window = GUI_GameOver::PTheWindow;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GUI_GetMusic().CurrentMode, GUI_MusicManager::MUSIC_NORMAL);
    EXPECT_FALSE(window->BPicture);
    EXPECT_EQ(window->Width, 550);
    EXPECT_EQ(window->Height, 120 + WrappedHeight(quiet.SuccessText));
    EXPECT_EQ(window->Rect.left, GEngine::GetEngine()->CurrentMode.Width / 2 - 275);
    ui.StepFrames(1);
    EXPECT_FALSE(window->BFirstDraw);
    EXPECT_EQ(GUI_GetMusic().CurrentMode, GUI_MusicManager::MUSIC_FAILURE);

    // A second "GameOver" replaces it: the game's own attack with a protagonist and the
    // longest text, taller, never wider; the button 250 wide, 20 above the foot; the picture
    // half out of the left edge.
    std::vector<SIM_Attack*> fatal;
    for (SIM_Attack* attack : SIM_GetAttackManager().Attacks)
        if (!attack->ProtagonistTexture.empty())
            fatal.push_back(attack);
    ASSERT_FALSE(fatal.empty());
    SIM_Attack* longest =
        *std::max_element(fatal.begin(), fatal.end(),
                          [](auto* a, auto* b) { return a->SuccessText.size() < b->SuccessText.size(); });
    SIM_GetScript().RunScript("GameOver(" + longest->Name + ")");
    window = GUI_GameOver::PTheWindow;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WindowsHeld(), 1u);
    EXPECT_EQ(window->Title, longest->GUIName);
    EXPECT_EQ(window->Width, 550);
    EXPECT_EQ(window->TextWidth(), 550 - 128 - 16 - 20);
    EXPECT_EQ(window->Height, 120 + WrappedHeight(longest->SuccessText, window->TextWidth()));
    EXPECT_GT(window->Height, 120 + WrappedHeight(quiet.SuccessText));
    const RECT ok = window->POK->Rect;
    EXPECT_EQ(ok.right - ok.left, 250);
    EXPECT_EQ(ok.bottom, window->Rect.bottom - 20);
    EXPECT_TRUE(window->BPicture);
    EXPECT_EQ(window->Picture.GetCenterX(), float(window->Rect.left));
    EXPECT_EQ(window->Picture.GetCenterY(), float(window->Rect.top + window->Rect.bottom) / 2);

    // Escape is ignored, and the completion of a turn, an election's among them, opens neither
    // the report nor the election.
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(GUI_GameOver::PTheWindow, window);
    {
        RenderLocked lock;
        SIM_Gameplay& gameplay = SIM_GetGameplay();
        for (bool election : {false, true})
        {
            gameplay.BElectionTurn = election;
            gameplay.PrepareNextTurnGUI();
            EXPECT_EQ(GUI_NextTurn::PTheWindow, nullptr);
            EXPECT_EQ(GUI_ElectionResults::PTheWindow, nullptr);
        }
        gameplay.BElectionTurn = false;
    }
    EXPECT_EQ(GUI_GameOver::PTheWindow, window);

    // Its texts stay in place at each size.
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 800}, std::pair{1920, 1080}})
    {
        ASSERT_NO_FATAL_FAILURE(ui.ResizeTo(width, height));
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        ui.MoveMouse(2, 2);
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        EXPECT_EQ(window->Rect.left, width / 2 - 275) << size;
        ui.CheckLayout("game_over_" + size);
        ui.SaveShot("game_over_" + size);
        // The picture is an opaque scene: the title and the text start clear of it.
        const float pictureRight = window->Picture.GetCenterX() + GUI_PicturePanel::PICTURE_WIDTH / 2.0f;
        int drawn = 0;
        for (const UIHarness::DrawnText& text : ui.LastStrings())
            if (text.Window == window)
            {
                ++drawn;
                EXPECT_GE(float(text.Ink.left), pictureRight) << size << ": \"" << text.Text << "\"";
            }
        EXPECT_GE(drawn, 2) << size;
    }

    // OK: to the main menu, and the game ends.
    ui.ClickTextButton(GUI_GameOver::OK_KEY);
    EXPECT_EQ(GUI_GameOver::PTheWindow, nullptr);
    EXPECT_EQ(WindowsHeld(), 0u);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    EXPECT_TRUE(SIM_GetVoterManager().Voters.empty());
    ui.StepFrames(2);
}

TEST(GameOver, APlotThatEndsTheGameInATurnOpensTheWindowFromTheWorkerWhileFramesDraw)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    // The fixture: the game's own attacks give way to a plot that any group can afford and whose
    // success ends the game.
    ASSERT_NO_FATAL_FAILURE(InstallPlot(FATAL_PLOT));

    // The turn runs beside the frames until it is done.
    ASSERT_NO_FATAL_FAILURE(PlayTurnBesideFrames(ui));

    // The game is over; the turn's completion opened no report.
    GUI_GameOver* window = GUI_GameOver::PTheWindow;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Title, "The Ferry Strike");
    EXPECT_EQ(GUI_NextTurn::PTheWindow, nullptr);
    EXPECT_EQ(GUI_ElectionResults::PTheWindow, nullptr);
    // The plot's own report came after it, on top; once it is closed the end shows.
    ui.MoveMouse(2, 2);
    if (GUI_AttackDialog::PTheWindow)
        ui.ClickTextButton(GUI_AttackDialog::FINISH_KEY);
    EXPECT_EQ(GUI_GameOver::PTheWindow, window);
    ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 120);
    ui.MoveMouse(2, 2);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("game_over_after_turn");
    ui.ClickTextButton(GUI_GameOver::OK_KEY);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    ui.StepFrames(1);
}
