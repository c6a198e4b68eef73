// Election night: the outcome each count leaves (won, a tie lost, the term limit, the apathy
// statistic), the buttons that stay out of the way until the end, the tabs, the ways out, and
// the window's layout on every tab at three screen sizes, with and without the campaign pack.
// The count's own pace is tested with the count; here the count's clock stalls past its end, so
// that the count panel counts every ballot in one frame and hands over to the window in it.
#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "AchievementSupport.h"
#include "FixtureSaveSupport.h"
#include "GClock.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_AchievementUnlocked.h"
#include "GUI_ButtonText.h"
#include "GUI_ControlPanel.h"
#include "GUI_ElectionProgressBase.h"
#include "GUI_ElectionResults.h"
#include "GUI_Fireworks.h"
#include "GUI_ParticleManager.h"
#include "GUI_MusicManager.h"
#include "GUI_NextTurn.h"
#include "GUI_PollsChanges.h"
#include "GUI_ResultsByType.h"
#include "GUI_Sounds.h"
#include "GUI_VoterTypeResults.h"
#include "GUI_WindowManager.h"
#include "MainScreenSupport.h"
#include "SIM_ElectionManager.h"
#include "SIM_ElectionResults.h"
#include "SIM_LoadGame.h"
#include "SIM_MissionOptions.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_Statistics.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace uitest;

namespace
{
// An electorate whose count is certain: the first share of the voter list belongs to the
// player's party, the next to the opposition (members always vote, and for their party), and
// everyone else has no party, no engagement and an approval of exactly one half, so stays at
// home.
void Electorate(float player, float opposition)
{
    SIM_PartyManager& parties = SIM_GetPartyManager();
    parties.PlayerParty->Members.clear();
    parties.OppositionParty->Members.clear();
    parties.PlayerParty->ActivistStrength = 0;
    parties.OppositionParty->ActivistStrength = 0;
    const std::vector<SIM_Voter*>& voters = SIM_GetVoterManager().Voters;
    const size_t n = voters.size();
    const size_t p = size_t(float(n) * player), o = size_t(float(n) * opposition);
    for (size_t i = 0; i < n; ++i)
    {
        SIM_Voter* voter = voters[i];
        voter->PParty = nullptr;
        if (i < p + o)
        {
            voter->PParty = i < p ? parties.PlayerParty : parties.OppositionParty;
            voter->PParty->AddVoter(voter);
        }
        else
        {
            voter->Engagement = 0;
            voter->Approval = 0.5f;
        }
    }
}

GUI_ElectionResults* Open(UIHarness& ui)
{
    {
        RenderLocked lock;
        SIM_GetElectionResults().CountState = SIM_ElectionResults::COUNT_IDLE;
        GUI_ElectionResults::Create();
    }
    ui.StepFrames(1);
    return GUI_ElectionResults::PTheWindow;
}

// After the start button, the whole count at once, then the outcome; the music the outcome
// forced (before the frames let the music manager move on).
GUI_MusicManager::MUSICMODE CountAndFinish(UIHarness& ui)
{
    // A stall as long as the count: the count panel's graph moves the model's count to its end
    // in the next frame and hands over to the window, as after eight seconds of counting.
    GClock::Advance(SIM_GetElectionResults().CountDuration);
    EXPECT_TRUE(ui.RunUntil([] { return GUI_ElectionResults::PTheWindow->PCountTab->BVisible; }, 5));
    const GUI_MusicManager::MUSICMODE music = GUI_GetMusic().CurrentMode;
    ui.StepFrames(1, UIHarness::Frames::Drawn); // a stopped sound leaves the playing list in the next frame
    return music;
}

// The mods enabled, without the campaign pack.
std::vector<std::string> WithoutPack()
{
    std::vector<std::string> mods = APP_GetModSupport().EnabledMods;
    std::erase(mods, "campaigncraft");
    std::erase(mods, "campaigncraft_osx");
    return mods;
}

std::vector<GUI_ButtonText*> Shown(const GUI_ElectionResults* w)
{
    std::vector<GUI_ButtonText*> shown;
    for (GUI_ButtonText* b :
         {w->PCountTab, w->PBreakdownTab, w->PChangesTab, w->PStart, w->PContinue, w->PMainMenu})
        if (b->BVisible || b->BEnabled)
            shown.push_back(b);
    return shown;
}

bool Drew(const UIHarness& ui, const std::string& start)
{
    for (const UIHarness::DrawnText& s : ui.LastStrings())
        if (s.Text.rfind(start, 0) == 0)
            return true;
    return false;
}
} // namespace

TEST(ElectionResults, EachCountLeavesItsOutcomeAndExactlyOneWayOut)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    APP_GetModSupport().EnabledMods = WithoutPack();
    SIM_ElectionManager& elections = SIM_GetElections();
    SIM_Statistics& statistics = SIM_GetStatistics();

    struct Case
    {
        const char* What;
        float Player, Opposition; // shares of the voter list
        int TermLimit, TermsWon;  // before the count
        int Result;
        const char* WayOut; // the label of the one button shown
        float Apathy;       // added to "ELECTIONS_APATHY"
    };
    const Case cases[] = {
        {"won with 60% at home", 0.4f, 0, -1, 3, SIM_ElectionResults::RESULT_WON,
         GUI_ElectionResults::CONTINUE_KEY, 1},
        {"lost with 60% at home", 0, 0.4f, -1, 0, SIM_ElectionResults::RESULT_LOST,
         GUI_ElectionResults::MAINMENU_KEY, 0},
        {"a tie", 0.3f, 0.3f, -1, 0, SIM_ElectionResults::RESULT_LOST, GUI_ElectionResults::MAINMENU_KEY, 0},
        {"everyone at home", 0, 0, -1, 0, SIM_ElectionResults::RESULT_LOST, GUI_ElectionResults::MAINMENU_KEY,
         0},
        {"first win of two", 0.6f, 0.4f, 2, 0, SIM_ElectionResults::RESULT_WON,
         GUI_ElectionResults::CONTINUE_KEY, 0},
        {"second win of two", 0.6f, 0.4f, 2, 1, SIM_ElectionResults::RESULT_WON,
         GUI_ElectionResults::LAST_TERM_KEY, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        {
            RenderLocked lock;
            Electorate(c.Player, c.Opposition);
            elections.TermLimit = c.TermLimit;
            elections.CurrentTerm = c.TermsWon;
            GUI_GetMusic().CurrentMode = GUI_MusicManager::MUSIC_NORMAL;
        }
        GUI_ElectionResults* window = Open(ui);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->BCampaign);
        // Waiting: the start button alone; a click where a tab button will be changes nothing.
        EXPECT_EQ(Shown(window), std::vector<GUI_ButtonText*>{window->PStart});
        const RECT tab = window->PBreakdownTab->Rect;
        ui.Click((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
        EXPECT_EQ(window->CurrentTab, GUI_ElectionResults::TAB_COUNT);
        EXPECT_TRUE(window->PCountPanel->BVisible);

        // Counting: no button at all, and the count's sound.
        ui.ClickTextButton(GUI_ElectionResults::START_KEY);
        EXPECT_TRUE(Shown(window).empty());
        const int countSound = window->CountSound;
        ASSERT_NE(countSound, -1);
        EXPECT_TRUE(GUI_GetSounds().IsPlaying(countSound));

        const float apathy = statistics.GetStatistic("ELECTIONS_APATHY");
        const GUI_MusicManager::MUSICMODE music = CountAndFinish(ui);
        const SIM_ElectionResults& results = SIM_GetElectionResults();
        EXPECT_EQ(results.Result, c.Result);
        const bool won = c.Result == SIM_ElectionResults::RESULT_WON;
        GUI_ButtonText* out = std::string(c.WayOut) == GUI_ElectionResults::CONTINUE_KEY ? window->PContinue
                                                                                         : window->PMainMenu;
        EXPECT_EQ(Shown(window), (std::vector<GUI_ButtonText*>{window->PCountTab, window->PBreakdownTab,
                                                               window->PChangesTab, out}));
        EXPECT_EQ(out->Text, GTranslation::GetString(c.WayOut));
        // The way out reads at the size of the other buttons, however long its label.
        EXPECT_GE(out->Width, out->WidthForLabel()) << out->Text;
        EXPECT_EQ(window->CountSound, -1);
        EXPECT_FALSE(GUI_GetSounds().IsPlaying(countSound));
        EXPECT_EQ(music, won ? GUI_MusicManager::MUSIC_ELECTION_WIN : GUI_MusicManager::MUSIC_FAILURE);
        EXPECT_EQ(window->BFireworksOn, won);
        EXPECT_EQ(GUI_GetFireworks().BOn, won);
        if (won)
        {
            // A burst over the panel leaves its paper as it was: the fireworks stay behind it.
            const int px = window->Panel.left + 40, py = window->Panel.bottom - 30;
            ui.StepFrames(1, UIHarness::Frames::Drawn);
            std::vector<std::pair<POINT, Colour>> paper;
            for (int dx : {-12, 0, 12})
                for (int dy : {-8, 0, 8})
                    paper.push_back({POINT{px + dx, py + dy}, ui.PixelAt(px + dx, py + dy)});
            {
                RenderLocked lock;
                GUI_ParticleManager::CreateEmmiter("slowsparks", V2{float(px), float(py)});
            }
            for (int frame = 0; frame < 20; ++frame)
            {
                ui.StepFrames(1, UIHarness::Frames::Drawn);
                for (const auto& [at, colour] : paper)
                    EXPECT_TRUE(Near(ui.PixelAt(at.x, at.y), colour)) << "frame " << frame << " at " << at.x << ", " << at.y;
            }
        }
        EXPECT_FLOAT_EQ(statistics.GetStatistic("ELECTIONS_APATHY") - apathy, c.Apathy);

        // The tabs: each shows its own panel; the current one clicked again changes nothing.
        ui.ClickTextButton(GUI_ElectionResults::BREAKDOWN_KEY);
        EXPECT_EQ(window->CurrentTab, GUI_ElectionResults::TAB_BREAKDOWN);
        EXPECT_FALSE(window->PCountPanel->BVisible);
        EXPECT_TRUE(window->PBreakdown->BVisible);
        EXPECT_FALSE(window->PChanges->BVisible);
        ui.ClickTextButton(GUI_ElectionResults::BREAKDOWN_KEY, UIHarness::Frames::Drawn);
        EXPECT_TRUE(window->PBreakdown->BVisible);
        ui.SaveShot(std::string("results_breakdown_") + (won ? "won" : "lost"));
        ui.ClickTextButton(GUI_ElectionResults::CHANGES_KEY);
        EXPECT_TRUE(window->PChanges->BVisible);
        EXPECT_FALSE(window->PBreakdown->BVisible);

        // Closing it ends the fireworks at once.
        {
            RenderLocked lock;
            GUI_ElectionResults::Close(0);
        }
        EXPECT_EQ(GUI_ElectionResults::PTheWindow, nullptr);
        EXPECT_FALSE(GUI_GetFireworks().BOn);
        ui.StepFrames(1);
    }

    // Closed during the count, the window takes the count's sound with it.
    Open(ui);
    ui.ClickTextButton(GUI_ElectionResults::START_KEY);
    const int countSound = GUI_ElectionResults::PTheWindow->CountSound;
    ASSERT_NE(countSound, -1);
    {
        RenderLocked lock;
        GUI_ElectionResults::Close(0);
    }
    ui.StepFrames(1);
    EXPECT_FALSE(GUI_GetSounds().IsPlaying(countSound));

    // Without a window the button actions do nothing.
    GUI_ElectionResults::SetCurrentTab(1);
    GUI_ElectionResults::Close(0);

    // A group without members, and one whose members all stayed at home: 0 % and 0 %, and
    // the whole width grey.
    {
        SIM_VoterType group;
        group.CalculateElectionData();
        GUI_VoterTypeResults box(&group);
        box.SetPosition(100, 100, 400, 170);
        for (float share : {0.0f, 0.6f})
        {
            group.ElectionPlayerShare = share;
            group.ElectionTurnout = 0;
            box.CalculateData();
            EXPECT_EQ(box.PlayerBar.width, 0);
            EXPECT_EQ(box.OppositionBar.width, 0);
            EXPECT_FLOAT_EQ(box.AbstainedBar.width, 280);
            EXPECT_FLOAT_EQ(box.AbstainedBar.GetCenterX(), 250);
            EXPECT_NE(box.TurnoutText.find("0%"), std::string::npos) << box.TurnoutText;
        }
        // 60 % for the player of 50 % who voted: 30 % green, 20 % red, the rest grey, side by side.
        group.ElectionPlayerShare = 0.6f;
        group.ElectionTurnout = 0.5f;
        box.CalculateData();
        EXPECT_FLOAT_EQ(box.PlayerBar.width, 84);
        EXPECT_FLOAT_EQ(box.OppositionBar.width, 56);
        EXPECT_FLOAT_EQ(box.AbstainedBar.width, 140);
        EXPECT_FLOAT_EQ(box.OppositionBar.GetCenterX(), 110 + 84 + 28);
        EXPECT_FLOAT_EQ(box.PlayerBar.GetCenterY(), 170 - GUI_VoterTypeResults::BAR_UP);
        EXPECT_NE(box.ShareText.find("60%"), std::string::npos) << box.ShareText;
        EXPECT_NE(box.TurnoutText.find("50%"), std::string::npos) << box.TurnoutText;
    }

    // Continue: the quarterly report of the new term.
    {
        RenderLocked lock;
        Electorate(0.6f, 0.4f);
        elections.TermLimit = -1;
    }
    Open(ui);
    ui.ClickTextButton(GUI_ElectionResults::START_KEY);
    CountAndFinish(ui);
    ui.ClickTextButton(GUI_ElectionResults::CONTINUE_KEY);
    EXPECT_EQ(GUI_ElectionResults::PTheWindow, nullptr);
    EXPECT_NE(GUI_NextTurn::PTheWindow, nullptr);
    {
        RenderLocked lock;
        GUI_NextTurn::Close();
    }

    // Main menu with an achievement's pop-up open: the game goes on until it is closed.
    {
        RenderLocked lock;
        Electorate(0, 0.4f);
    }
    Open(ui);
    ui.ClickTextButton(GUI_ElectionResults::START_KEY);
    CountAndFinish(ui);
    GUI_AchievementUnlocked::ActiveWindows.push_back(nullptr);
    ui.ClickTextButton(GUI_ElectionResults::MAINMENU_KEY);
    GUI_AchievementUnlocked::ActiveWindows.clear();
    EXPECT_EQ(GUI_ElectionResults::PTheWindow, nullptr);
    EXPECT_TRUE(GUI_AchievementUnlocked::BQuitToMain);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    EXPECT_FALSE(SIM_GetVoterManager().Voters.empty());
    GUI_AchievementUnlocked::BQuitToMain = false;

    // Main menu: the game ends.
    Open(ui);
    ui.ClickTextButton(GUI_ElectionResults::START_KEY);
    CountAndFinish(ui);
    ui.ClickTextButton(GUI_ElectionResults::MAINMENU_KEY);
    EXPECT_EQ(GUI_ElectionResults::PTheWindow, nullptr);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    EXPECT_TRUE(SIM_GetVoterManager().Voters.empty());
    ui.StepFrames(2);
}

TEST(ElectionResults, EveryTabWonAndLostWithAndWithoutThePackKeepsItsTextsInPlaceAtThreeSizes)
{
    UIHarness ui(1920, 1080);
    ui.WritePrefs(1024, 768, 0, true);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    ui.RecordLayout();
    APP_ModSupport& mods = APP_GetModSupport();
    const std::vector<std::string> enabled = WithoutPack();
    // The window's own line ("Our turnout: 40%"); the pack's sidebar names the same figure bare.
    const std::string playerTurnout = GTranslation::GetString("RESULTS_PLAYER_TURNOUT") + ": ";
    const std::pair<int, int> sizes[] = {{1024, 768}, {1280, 800}, {1920, 1080}};
    for (const auto& [width, height] : sizes)
    {
        ASSERT_NO_FATAL_FAILURE(ui.ResizeTo(width, height));
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        for (bool pack : {false, true})
            for (bool won : {true, false})
            {
                const std::string where = size + (pack ? "_pack" : "") + (won ? "_won" : "_lost");
                SCOPED_TRACE(where);
                {
                    RenderLocked lock;
                    mods.EnabledMods = enabled;
                    if (pack)
                        mods.EnabledMods.push_back("campaigncraft");
                    Electorate(won ? 0.5f : 0.2f, won ? 0.2f : 0.5f);
                    SIM_GetElections().TermLimit = -1;
                }
                GUI_ElectionResults* window = Open(ui);
                ASSERT_NE(window, nullptr);
                EXPECT_EQ(window->BCampaign, pack);
                EXPECT_EQ(window->Panel.left, width / 2 - 512);
                EXPECT_EQ(window->PStart->Rect.bottom, window->Panel.bottom - 15);
                EXPECT_EQ(window->PStart->Rect.right - window->PStart->Rect.left, 300);
                ui.CheckLayout(where + "_waiting");
                ui.ClickTextButton(GUI_ElectionResults::START_KEY);
                CountAndFinish(ui);
                // Activists and turnouts only without the pack.
                EXPECT_EQ(Drew(ui, playerTurnout), !pack);
                for (unsigned long tab : {0ul, 1ul, 2ul})
                {
                    {
                        RenderLocked lock;
                        GUI_ElectionResults::SetCurrentTab(tab);
                    }
                    ui.StepFrames(1, UIHarness::Frames::Drawn);
                    ui.CheckLayout(where + "_tab" + std::to_string(tab));
                    // The tab whose page is shown, and only it, stands out.
                    EXPECT_EQ(window->PCountTab->BSelected, tab == 0) << where;
                    EXPECT_EQ(window->PBreakdownTab->BSelected, tab == 1) << where;
                    EXPECT_EQ(window->PChangesTab->BSelected, tab == 2) << where;
                    // Each group's share and turnout at the font's own size, side by side.
                    if (tab == 1)
                        for (const GUI_VoterTypeResults* box : window->PBreakdown->Boxes)
                            for (const std::string* line : {&box->ShareText, &box->TurnoutText})
                            {
                                const UIHarness::DrawnText* drawn = FindDrawn(ui, *line);
                                ASSERT_NE(drawn, nullptr) << *line;
                                EXPECT_GE(drawn->Pixels, 24.0f) << *line;
                            }
                    if (width == 1280 || tab == 1)
                        ui.SaveShot("results_" + where + "_tab" + std::to_string(tab));
                }
                // The breakdown lays its boxes in rows of three inside the panel.
                const GUI_ResultsByType* breakdown = window->PBreakdown;
                ASSERT_EQ(breakdown->Boxes.size(), SIM_GetVoterManager().Groups.size());
                EXPECT_LE(breakdown->Boxes.back()->Rect.bottom, breakdown->Rect.bottom);
                {
                    RenderLocked lock;
                    GUI_ElectionResults::Close(0);
                }
            }
    }
    // With "COMPULSORY_VOTING" neither activists nor turnouts are written.
    {
        RenderLocked lock;
        mods.EnabledMods = enabled;
        SIM_GetMissionOptions().AddOption("COMPULSORY_VOTING");
    }
    Open(ui);
    ui.ClickTextButton(GUI_ElectionResults::START_KEY);
    CountAndFinish(ui);
    EXPECT_FALSE(Drew(ui, playerTurnout));
    {
        RenderLocked lock;
        GUI_ElectionResults::Close(0);
    }
    ui.StepFrames(1);
}

// The fixture saves (scripts/make-fixture-saves), one turn before an election, played on through
// the next-turn button: the window opens from the turn's completion, and each outcome leads its
// own way.
TEST(ElectionResults, FixtureSavesPlayTheirElectionOnToTheNextTermOrTheMainMenu)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    APP_GetModSupport().EnabledMods = WithoutPack();
    struct Case
    {
        const char* Save;
        int Result;
        const char* WayOut;
        int Mode; // where the button leads
    };
    const Case cases[] = {
        {"election_won", SIM_ElectionResults::RESULT_WON, GUI_ElectionResults::CONTINUE_KEY,
         APP_Game::MODE_GAME},
        {"election_last_term", SIM_ElectionResults::RESULT_WON, GUI_ElectionResults::LAST_TERM_KEY,
         APP_Game::MODE_MAINMENU},
        {"election_lost", SIM_ElectionResults::RESULT_LOST, GUI_ElectionResults::MAINMENU_KEY,
         APP_Game::MODE_MAINMENU},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Save);
        CopyFixtureSave(c.Save);
        SIM_GetLoadGame().LoadGame(c.Save);
        ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, 640, 600));
        ASSERT_EQ(SIM_GetElections().TurnsUntilElection, 1);
        {
            RenderLocked lock;
            GUI_NextTurn::Close();
            GUI_ControlPanel::CPClick(GUI_ControlPanel::NEXT_TURN);
        }
        ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, 640, 600));
        GUI_ElectionResults* window = GUI_ElectionResults::PTheWindow;
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(GUI_NextTurn::PTheWindow, nullptr);
        ui.ClickTextButton(GUI_ElectionResults::START_KEY);
        CountAndFinish(ui);
        EXPECT_EQ(SIM_GetElectionResults().Result, c.Result);
        ASSERT_EQ(UIHarness::TextButtons(c.WayOut).size(), 1u);
        ui.SaveShot(std::string("results_") + c.Save);
        ui.ClickTextButton(c.WayOut);
        EXPECT_EQ(GUI_ElectionResults::PTheWindow, nullptr);
        // The achievements the election unlocked stand over the game first (the run's first
        // win at least one; they stay unlocked for the later cases); the way out goes on once
        // the last of them is closed.
        const int popUps = CloseAchievementPopUps(ui);
        if (&c == &cases[0])
        {
            EXPECT_GE(popUps, 1);
        }
        EXPECT_EQ(GetGame().GameModeNumber, c.Mode);
        if (c.Mode == APP_Game::MODE_GAME)
        {
            EXPECT_NE(GUI_NextTurn::PTheWindow, nullptr);
            EXPECT_EQ(SIM_GetElections().TurnsUntilElection, SIM_GetElections().TermLength);
            RenderLocked lock;
            GUI_NextTurn::Close();
        }
        else
            EXPECT_TRUE(SIM_GetVoterManager().Voters.empty());
        ui.StepFrames(2);
    }
}
