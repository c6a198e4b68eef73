// The achievements grid from the main menu at five screen sizes (panel, columns, the rows in view
// and the scroll positions, texts in place), the progress line with one of three unlocked and
// with none at all, a locked tile's faded icon, and the pop-ups: three unlocked by a worker while
// frames draw, each closed with a click (the last with Escape), the game ending at the last when
// the election asked, and one left standing freed by the shut-down; the control panel's window
// closed back into the game.
#include "APP_Game.h"
#include "FrontEndSupport.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_Achievement.h"
#include "GUI_AchievementProgress.h"
#include "GUI_AchievementUnlocked.h"
#include "GUI_ElectionResults.h"
#include "GUI_Achievements.h"
#include "GUI_Fireworks.h"
#include "GUI_IconButton.h"
#include "GUI_MainMenu.h"
#include "GUI_MainMenuButton.h"
#include "GUI_ParticleManager.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_TextContainer.h"
#include "GUI_Sounds.h"
#include "GUI_ValueBar.h"
#include "SIM_Achievement.h"
#include "SIM_Achievements.h"
#include "SIM_ElectionResults.h"
#include "SIM_VoterManager.h"
#include "SoundSupport.h"
#include "TestSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace uitest;

namespace
{
// Puts a list of made-up achievements in place of the game's for the life of the object.
struct FakeAchievements
{
    explicit FakeAchievements(const std::vector<bool>& unlocked)
    {
        SIM_Achievements& all = SIM_GetAchievements();
        Saved.swap(all.All);
        for (size_t i = 0; i < unlocked.size(); ++i)
        {
            auto* a = new SIM_Achievement("#,fake" + std::to_string(i) + ",Fake,ach_elected.dds,A test.,\"*NONE\"");
            a->Unlocked = unlocked[i];
            all.All.push_back(a);
        }
    }
    ~FakeAchievements()
    {
        SIM_Achievements& all = SIM_GetAchievements();
        for (SIM_Achievement* a : all.All)
            delete a;
        all.All.swap(Saved);
    }
    std::vector<SIM_Achievement*> Saved;
};

// A turn's worker unlocks them, an SDL thread as the program's worker is, so that SDL frees its
// per-thread state at the end. Each batch is unlocked in one go and a frame follows it, as the
// harness lets a job finish before each frame: the main thread waits for the worker's own word
// that the batch is done (bounded in real time only, against a hang), so how fast the worker
// runs decides nothing and every run draws the same frames.
void UnlockOnAWorker(UIHarness& ui, const std::vector<std::vector<SIM_Achievement*>>& batches)
{
    static std::atomic<size_t> asked, done;
    static std::vector<std::vector<SIM_Achievement*>> work;
    asked = 0;
    done = 0;
    work = batches;
    SDL_Thread* worker = SDL_CreateThread(
        [](void*) -> int
        {
            for (size_t batch = 0; batch < work.size(); ++batch)
            {
                if (!testsupport::WaitUntil([batch] { return asked.load() > batch; }))
                    return 1;
                for (SIM_Achievement* a : work[batch])
                    a->Trigger();
                done = batch + 1;
            }
            return 0;
        },
        "achievements worker", nullptr);
    ASSERT_NE(worker, nullptr);
    for (size_t batch = 0; batch < batches.size(); ++batch)
    {
        asked = batch + 1;
        if (!testsupport::WaitUntil([batch] { return done.load() > batch; }))
        {
            // Stuck in an unlock: left behind, so that the failure is reported rather than hung.
            asked = batches.size();
            SDL_DetachThread(worker);
            FAIL() << "the worker never finished batch " << batch;
        }
        ui.StepFrames(1);
    }
    int status = -1;
    SDL_WaitThread(worker, &status);
    EXPECT_EQ(status, 0);
}

int Grey(const Colour& c)
{
    return std::max({std::abs(c.R - c.G), std::abs(c.G - c.B), std::abs(c.R - c.B)});
}
} // namespace

TEST(Achievements, TheGridFromTheMenuAtFiveSizesItsScrollingProgressAndLockedTiles)
{
    // A real window (of 1280 x 800 to begin with) on a screen large enough for every size below.
    UIHarness ui(1920, 1200);
    ui.WritePrefs(1024, 768, 0, true);
    // One achievement unlocked before the start; the second tile is the first locked one.
    ui.WriteHomeFile("achievements.ini", "[achievements]\nelectoralsuccess\n");
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.RunUntil([] { return GetGame().GameModeNumber == APP_Game::MODE_MAINMENU; }, 600));
    WaitForTransition(ui);
    ASSERT_NO_FATAL_FAILURE(ui.ResizeTo(1280, 800));

    // The menu's awards button opens the achievements mode and its window.
    ClickCentre(ui, GUI_GetMainMenu().MenuButtons[GUI_MainMenu::BUTTON_ACHIEVEMENTS]->Rect);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_ACHIEVEMENTS);
    GUI_Achievements* window = GUI_Achievements::PTheWindow;
    ASSERT_NE(window, nullptr);
    const size_t count = SIM_GetAchievements().All.size();
    ASSERT_EQ(window->Tiles.size(), count);
    ASSERT_EQ(count, 40u);
    ui.RecordLayout();

    struct Size
    {
        int Width, Height;
        int PanelWidth, PanelHeight, Columns, MaxPosition;
        bool Layout; // one of the sizes every window's texts are checked at
    };
    // Three columns from 1680 on, and for the window's life after (so the narrow sizes first).
    const Size sizes[] = {
        {1024, 768, 1024, 764, 2, 16, true},  {1366, 768, 1110, 764, 2, 16, false},
        {1280, 800, 1024, 764, 2, 16, true},  {1920, 1080, 1536, 924, 3, 9, true},
        {1920, 1200, 1536, 1084, 3, 8, false},
    };
    for (const Size& s : sizes)
    {
        const std::string where = std::to_string(s.Width) + "x" + std::to_string(s.Height);
        SCOPED_TRACE(where);
        ASSERT_NO_FATAL_FAILURE(ui.ResizeTo(s.Width, s.Height));
        ui.MoveMouse(2, 2);
        WaitForTransition(ui);
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        const RECT panel = window->PanelRect;
        EXPECT_EQ(panel.right - panel.left, s.PanelWidth);
        EXPECT_EQ(panel.bottom - panel.top, s.PanelHeight);
        EXPECT_EQ(panel.left, s.Width / 2 - s.PanelWidth / 2);
        EXPECT_EQ(window->BWide, s.Columns == 3);
        // The first row holds the columns; the next tile starts the second row.
        const size_t c = size_t(s.Columns);
        EXPECT_EQ(window->Tiles[c - 1]->Rect.top, window->GridRect.top);
        EXPECT_EQ(window->Tiles[c]->Rect.left, window->GridRect.left);
        EXPECT_EQ(window->Tiles[c]->Rect.top, window->GridRect.top + GUI_Achievements::ROW_HEIGHT);
        EXPECT_EQ(window->PScrollBar->GetMaxScrollPos(), s.MaxPosition);
        if (s.Layout)
            ui.CheckLayout("achievements_" + where);
        ui.SaveShot("achievements_" + where);
        // Every description fits its tile whole: a locked one has no scroll bar to reach the rest.
        for (int position = 0; position <= s.MaxPosition; ++position)
        {
            {
                RenderLocked lock;
                window->PScrollBar->SetScrollPos(position);
            }
            ui.StepFrames(1);
            for (const GUI_Achievement* tile : window->Tiles)
            {
                if (tile->PParent == window)
                {
                    EXPECT_TRUE(tile->PDescription->BFits) << tile->PAchievement->Title;
                }
            }
        }
        {
            RenderLocked lock;
            window->PScrollBar->SetScrollPos(0);
        }
        ui.StepFrames(1);
        if (!s.Layout)
            continue;
        // A pop-up over it at the same size, with the longest description of the list.
        SIM_Achievement* longest = SIM_GetAchievements().All.front();
        for (SIM_Achievement* a : SIM_GetAchievements().All)
            if (a->Description.size() > longest->Description.size())
                longest = a;
        GUI_AchievementUnlocked::Create(longest);
        ui.StepFrames(2, UIHarness::Frames::Drawn);
        WaitForTransition(ui);
        ASSERT_EQ(GUI_AchievementUnlocked::ActiveWindows.size(), 1u);
        ui.CheckLayout("popup_" + where);
        ui.SaveShot("popup_" + where);
        {
            RenderLocked lock;
            GUI_AchievementUnlocked::Close(reinterpret_cast<unsigned long>(GUI_AchievementUnlocked::ActiveWindows.back()));
        }
        EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_ACHIEVEMENTS);
    }

    // Back at 1024 x 768 (but three columns now, as the window stays wide): a new window is
    // narrow again. Forty tiles in two columns with four rows in view scroll over 0 to 16, and
    // position 3 puts the seventh tile top left with the rest in order.
    ASSERT_NO_FATAL_FAILURE(ui.ResizeTo(1024, 768));
    {
        RenderLocked lock;
        GUI_Achievements::CloseScreen();
        GUI_Achievements::CreateScreen();
        window = GUI_Achievements::PTheWindow;
    }
    ui.StepFrames(1);
    EXPECT_FALSE(window->BWide);
    EXPECT_EQ(window->PScrollBar->GetMaxScrollPos(), 16);
    {
        RenderLocked lock;
        window->PScrollBar->SetScrollPos(3);
    }
    ui.StepFrames(1);
    EXPECT_EQ(window->Tiles[6]->PParent, window);
    EXPECT_EQ(window->Tiles[6]->Rect.left, window->GridRect.left);
    EXPECT_EQ(window->Tiles[6]->Rect.top, window->GridRect.top);
    EXPECT_EQ(window->Tiles[7]->Rect.top, window->GridRect.top);
    EXPECT_EQ(window->Tiles[8]->Rect.top, window->GridRect.top + GUI_Achievements::ROW_HEIGHT);
    EXPECT_EQ(window->Tiles[5]->PParent, nullptr);
    // The wheel moves one row, wherever the pointer is.
    ui.MoveMouse(300, 300);
    ui.Wheel(-1);
    ui.StepFrames(1);
    EXPECT_EQ(window->PScrollBar->GetScrollPos(), 4);
    EXPECT_EQ(window->Tiles[8]->Rect.top, window->GridRect.top);
    ui.Wheel(1);
    ui.Wheel(1);
    ui.StepFrames(1);
    EXPECT_EQ(window->PScrollBar->GetScrollPos(), 2);

    // The unlocked first tile shows its badge's gilt rim; the locked second one the same spot
    // in the shader's grey, its texts faint and its description without a scroll bar.
    {
        RenderLocked lock;
        window->PScrollBar->SetScrollPos(0);
    }
    ui.MoveMouse(2, 2);
    WaitForTransition(ui);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("achievements_locked_and_unlocked");
    const GUI_Achievement* unlocked = window->Tiles[0];
    const GUI_Achievement* locked = window->Tiles[1];
    ASSERT_TRUE(unlocked->BUnlocked);
    ASSERT_FALSE(locked->BUnlocked);
    EXPECT_EQ(unlocked->TextColour, 0xff000000u);
    EXPECT_EQ(locked->TextColour, 0x20000000u);
    EXPECT_FALSE(locked->PDescription->PScrollBar->BVisible);
    // The badge's rim, 11 pixels below the icon's top at its centre.
    auto rim = [&ui](const GUI_Achievement* tile)
    { return ui.PixelAt(int(tile->IconSprite.vertices[0].x) + 64, int(tile->IconSprite.vertices[0].y) + 11); };
    const Colour gilt = rim(unlocked), faded = rim(locked);
    EXPECT_GT(gilt.R - gilt.B, 80) << gilt.R << "," << gilt.G << "," << gilt.B;
    EXPECT_LE(Grey(faded), 30) << faded.R << "," << faded.G << "," << faded.B;

    // The progress: with one of three unlocked it reads 33 % over a third of a bar; without any
    // achievement 0 %.
    const std::string progress = GTranslation::GetString("ACHIEVEMENTS_PROGRESS");
    {
        std::unique_ptr<FakeAchievements> fake;
        {
            RenderLocked lock;
            fake = std::make_unique<FakeAchievements>(std::vector<bool>{false, true, false});
            GUI_Achievements::CloseScreen();
            GUI_Achievements::CreateScreen();
            window = GUI_Achievements::PTheWindow;
        }
        EXPECT_EQ(window->Tiles.size(), 3u);
        EXPECT_EQ(window->PScrollBar->GetMaxScrollPos(), 0);
        EXPECT_EQ(window->PProgress->Label, progress + " 33%");
        EXPECT_NEAR(window->PProgress->PBar->Value, 1.0f / 3.0f, 1e-6f);
        WaitForTransition(ui);
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        ui.SaveShot("achievements_one_of_three");
        // Filled over the first third, the bare track beyond.
        const RECT bar = window->PProgress->PBar->Rect;
        const int y = (bar.top + bar.bottom) / 2, w = bar.right - bar.left;
        const Colour filled = ui.PixelAt(bar.left + w / 6, y), inside = ui.PixelAt(bar.left + w / 3 - 12, y),
                     empty = ui.PixelAt(bar.left + w / 2, y);
        EXPECT_LT(filled.R, 150) << filled.R;
        EXPECT_LE(std::abs(filled.R - inside.R), 40) << filled.R << " " << inside.R;
        EXPECT_GT(std::abs(filled.R - empty.R), 20) << filled.R << " " << empty.R;
        RenderLocked lock;
        // The tiles point into the made-up list: the window goes first.
        GUI_Achievements::CloseScreen();
        fake.reset();
        GUI_Achievements::CreateScreen();
        window = GUI_Achievements::PTheWindow;
    }
    {
        RenderLocked lock;
        FakeAchievements none({});
        GUI_AchievementProgress bar;
        bar.SetPosition(0, 0, 400, 40);
        bar.Initialise();
        EXPECT_EQ(bar.Label, progress + " 0%");
        EXPECT_EQ(bar.PBar->Value, 0.0f);
    }
    ui.StepFrames(1);

    // The close button leaves for the main menu.
    ClickCentre(ui, window->PCloseButton->Rect);
    EXPECT_EQ(GUI_Achievements::PTheWindow, nullptr);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
}

TEST(Achievements,
     ThreePopUpsFromAWorkerWhileFramesDrawCloseOneByOneAndTheLastEndsTheGameAndOneLeftGoesAtTheClose)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    // The control panel's window: Escape and its close button both return to the game.
    for (bool escape : {true, false})
    {
        {
            RenderLocked lock;
            GUI_Achievements::Create();
        }
        WaitForTransition(ui);
        ASSERT_NE(GUI_Achievements::PTheWindow, nullptr);
        if (escape)
            ui.PressKey(SDL_SCANCODE_ESCAPE);
        else
            ClickCentre(ui, GUI_Achievements::PTheWindow->PCloseButton->Rect);
        EXPECT_EQ(GUI_Achievements::PTheWindow, nullptr) << escape;
        EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME) << escape;
    }
    WaitForTransition(ui);

    SIM_Achievements& all = SIM_GetAchievements();
    std::vector<SIM_Achievement*> three;
    {
        RenderLocked lock;
        all.Initialise();
        for (SIM_Achievement* a : all.All)
            if (!a->Unlocked && three.size() < 3)
                three.push_back(a);
    }
    ASSERT_EQ(three.size(), 3u);

    // The first two in one go and a frame, then the third: the second is drawn on top of the
    // first before the third covers it, the first not until the two above it are closed.
    ASSERT_NO_FATAL_FAILURE(UnlockOnAWorker(ui, {{three[0], three[1]}, {three[2]}}));
    ui.MoveMouse(2, 2);
    ui.StepFrames(2);
    ASSERT_EQ(GUI_AchievementUnlocked::ActiveWindows.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(GUI_AchievementUnlocked::ActiveWindows[i]->PAchievement, three[i]);
    GUI_AchievementUnlocked* top = GUI_AchievementUnlocked::ActiveWindows.back();
    // A pop-up sets itself up when it is first drawn, on top: the newest and the second have,
    // the first, never on top yet, has not.
    EXPECT_TRUE(top->BInitialised);
    EXPECT_TRUE(GUI_AchievementUnlocked::ActiveWindows[1]->BInitialised);
    EXPECT_FALSE(GUI_AchievementUnlocked::ActiveWindows[0]->BInitialised);
    WaitForTransition(ui);
    EXPECT_TRUE(GUI_GetFireworks().BOn);
    EXPECT_NE(top->CheerSoundID, -1);
    EXPECT_EQ(top->Rect.right - top->Rect.left, GUI_AchievementUnlocked::WIDTH);
    EXPECT_EQ(top->Rect.left, 640 - GUI_AchievementUnlocked::WIDTH / 2);
    // The icon lies 20 below the client area's top, from its left edge.
    EXPECT_EQ(int(top->IconSprite.vertices[0].x), top->ClientArea.left);
    EXPECT_EQ(int(top->IconSprite.vertices[0].y), top->ClientArea.top + 20);
    // The bar already counts the three.
    ASSERT_NE(top->PProgress, nullptr);
    EXPECT_NEAR(top->PProgress->PBar->Value, all.GetTotalProgress(), 1e-6f);
    ui.RecordLayout();
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.CheckLayout("popup");
    ui.SaveShot("achievement_popup");

    // The election's way back to the menu (a lost one: it unlocks nothing more) waits for the
    // pop-ups.
    {
        RenderLocked lock;
        SIM_GetElectionResults().Result = SIM_ElectionResults::RESULT_LOST;
        GUI_ElectionResults::MainMenu(0);
    }
    // Checking the achievements at the end of a term may unlock more of them at the start of a
    // game: they stack on top.
    const int open = int(GUI_AchievementUnlocked::ActiveWindows.size());
    ASSERT_GE(open, 3);
    EXPECT_TRUE(GUI_AchievementUnlocked::BQuitToMain);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    ui.StepFrames(1);
    for (int closed = 1; closed <= open; ++closed)
    {
        SCOPED_TRACE(closed);
        GUI_AchievementUnlocked* popup = GUI_AchievementUnlocked::ActiveWindows.back();
        ASSERT_TRUE(popup->BInitialised);
        const int cheer = popup->CheerSoundID;
        ASSERT_NE(popup->PCloseButtonIcon, nullptr);
        // Let a few fireworks fly first.
        ui.StepFrames(10);
        // A cheer below the top one was cut off by the next one's (one copy of a sound plays at a
        // time): start it again to see the close stop it.
        {
            RenderLocked lock;
            if (!GUI_GetSounds().IsPlaying(cheer))
                popup->CheerSoundID = GUI_GetSounds().Play2DSound(GUI_AchievementUnlocked::CHEER_SOUND, 1);
        }
        const int cheering = popup->CheerSoundID;
        ASSERT_TRUE(GUI_GetSounds().IsPlaying(cheering));
        GUI_GetSounds().ForgetStarted();
        const size_t flying = GUI_ParticleManager::Emmiters.size();
        // The last one goes with Escape, which closes it as its button does.
        if (closed == open)
            ui.PressKey(SDL_SCANCODE_ESCAPE);
        else
            ClickCentre(ui, popup->PCloseButtonIcon->Rect);
        EXPECT_EQ(GUI_AchievementUnlocked::ActiveWindows.size(), size_t(open - closed));
        EXPECT_EQ(StartedCount(SOUND_CLICK), 1);
        EXPECT_FALSE(GUI_GetSounds().IsPlaying(cheering));
        if (closed < open)
        {
            EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
            EXPECT_FALSE(SIM_GetVoterManager().Voters.empty());
            EXPECT_TRUE(GUI_AchievementUnlocked::BQuitToMain);
            // The next one below shows; one not drawn before sets itself up now, with its own
            // cheer and fireworks.
            ui.StepFrames(1);
        }
        else
        {
            // The fireworks stopped launching; those in the air were left to burn out.
            EXPECT_FALSE(GUI_GetFireworks().BOn);
            EXPECT_GT(flying, 0u);
            EXPECT_FALSE(GUI_ParticleManager::Emmiters.empty());
            EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
            EXPECT_TRUE(SIM_GetVoterManager().Voters.empty());
            EXPECT_FALSE(GUI_AchievementUnlocked::BQuitToMain);
        }
    }
    ui.StepFrames(2);

    // One the worker makes over the menu as the program closes goes with the shut-down.
    std::vector<SIM_Achievement*> another;
    for (SIM_Achievement* a : all.All)
        if (!a->Unlocked && another.empty())
            another.push_back(a);
    ASSERT_EQ(another.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(UnlockOnAWorker(ui, {another}));
    ASSERT_EQ(GUI_AchievementUnlocked::ActiveWindows.size(), 1u);
    EXPECT_EQ(ui.Close(), 0);
    EXPECT_TRUE(GUI_AchievementUnlocked::ActiveWindows.empty());
}
