// The election count on a new game of the game's own content, its panels hosted in a bare
// window where the results window puts them: the count waits for the start, follows the clock
// for eight seconds, drawn or not, and hands over once; the queue's geometry and the figures'
// flight; a resize in the middle of the count changes nothing of the game; both panels keep
// their texts apart at three screen sizes, with the campaign pack and without.
#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "GClock.h"
#include "GRandom.h"
#include "GUI_ElectionColumn.h"
#include "GUI_ElectionResults.h"
#include "GUI_ElectionSidebar.h"
#include "GUI_ElectionVoterIcon.h"
#include "GUI_ElectionVoterQueue.h"
#include "GUI_LoadingScreen.h"
#include "GUI_NewElectionScreen.h"
#include "GUI_ResultsGraph.h"
#include "GUI_ResultsProgress.h"
#include "GUI_TextureCache.h"
#include "GUI_Transition.h"
#include "GUI_WindowBackground.h"
#include "LibTextEngine.h"
#include "NewGameFixture.h"
#include "SIM_ElectionResults.h"
#include "SIM_Format.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "UIHarness.h"
#include "Utilities.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace uitest;

namespace
{
void SetCountPack(bool on)
{
    std::vector<std::string>& mods = APP_GetModSupport().EnabledMods;
    mods.erase(std::remove(mods.begin(), mods.end(), "campaigncraft"), mods.end());
    if (on)
        mods.push_back("campaigncraft");
}

// The window frame the results window draws, standing in for it around the count panel.
using CountHost = PanelHostWindow;

// The results window's 1024 x 740 panel in the middle of the screen, and the count panel's
// place in it: 50 pixels above the bottom with the campaign content, 90 without.
RECT CountPanel(const UIHarness& ui)
{
    const int cx = ui.ScreenWidth / 2, cy = ui.ScreenHeight / 2;
    const int w = GUI_ElectionResults::PANEL_HALF_WIDTH, h = GUI_ElectionResults::PANEL_HALF_HEIGHT;
    return RECT{cx - w, cy - h, cx + w, cy + h};
}
RECT CountArea(const UIHarness& ui, bool campaign)
{
    const RECT p = CountPanel(ui);
    return RECT{p.left, p.top + GUI_ElectionResults::CONTENT_TOP, p.right,
                p.bottom - (campaign ? GUI_ElectionResults::CAMPAIGN_COUNT_BOTTOM
                                     : GUI_ElectionResults::CONTENT_BOTTOM)};
}

template <typename PanelType> PanelType* Host(std::unique_ptr<CountHost>& host, RECT panel, RECT area)
{
    RenderLocked lock;
    host.reset();
    host = std::make_unique<CountHost>(panel);
    auto* count = new PanelType;
    host->AddChild(count);
    count->SetPosition(float(area.left), float(area.top), float(area.right), float(area.bottom));
    count->Initialise();
    return count;
}

std::string Texts(const GUI_ResultsGraph* graph)
{
    return graph->PPlayerColumn->NumberText + " | " + graph->POppositionColumn->NumberText + " | " +
           graph->PAbsentColumn->NumberText;
}

class ElectionCount : public NewGameTest
{
  protected:
    void TearDown() override
    {
        RenderLocked lock;
        Window.reset();
        SetCountPack(false);
    }
    std::unique_ptr<CountHost> Window;
};
} // namespace

// The whole count at the fixed frame time with the campaign panel: nothing before the start,
// half the voters at four seconds, the queue's figures leaving at its pace and landing before
// the end, and the hand-over once, in the frame of the last ballot.
TEST_F(ElectionCount, FollowsTheClockForEightSecondsWhileTheQueueDrainsAndHandsOverOnce)
{
    SetCountPack(true);
    SIM_ElectionResults& results = SIM_GetElectionResults();
    const std::vector<SIM_Voter*>& voters = SIM_GetVoterManager().Voters;
    ASSERT_EQ(voters.size(), 2000u);
    auto* count = Host<GUI_NewElectionScreen>(Window, CountPanel(Ui), CountArea(Ui, true));
    GUI_ResultsGraph* graph = count->PGraph;
    GUI_ElectionVoterQueue* queue = count->PQueue;
    ASSERT_EQ(GUI_ResultsGraph::PTheWindow, graph);
    ASSERT_EQ(GUI_ElectionVoterQueue::PTheWindow, queue);
    EXPECT_EQ(results.CountState, SIM_ElectionResults::COUNT_COUNTING) << "the graph resets the count";

    // However long the player waits, nothing is counted before the start.
    Ui.StepFrames(2);
    GClock::Advance(60000);
    Ui.StepFrames(2, UIHarness::Frames::Drawn);
    EXPECT_EQ(results.Counted(), 0);
    EXPECT_EQ(Texts(graph), "0 (0%) | 0 (0%) | 0 (0%)");
    // The graph area is a whole number of tens, centred, with three equal columns.
    const RECT& area = graph->GraphArea;
    EXPECT_EQ((area.right - area.left) % 10, 0);
    EXPECT_EQ((area.bottom - area.top) % 10, 0);
    EXPECT_EQ(area.top, graph->Rect.top + 10);
    const int c = (area.right - area.left) / 3;
    EXPECT_EQ(graph->POppositionColumn->Rect.left, area.left + c);
    EXPECT_EQ(graph->PAbsentColumn->Rect.right, area.left + 3 * c);
    EXPECT_EQ(int(graph->PPlayerColumn->Bar.width), int(0.75f * float(c)));

    // The standard layout's queue: an inner area of 170 x 580, ten columns of thirteen figures,
    // one for every 15th voter, and a shuffle every 7500 / 131 ms.
    EXPECT_EQ(queue->Inner.right - queue->Inner.left, 170);
    EXPECT_EQ(queue->Inner.bottom - queue->Inner.top, 580);
    EXPECT_EQ(queue->Columns, 10);
    EXPECT_EQ(queue->Rows, 13);
    ASSERT_EQ(queue->Icons.size(), 130u);
    EXPECT_FLOAT_EQ(queue->ShuffleInterval, 7500.0f / 131.0f);
    for (size_t k = 0; k < queue->Icons.size(); ++k)
    {
        const GUI_ElectionVoterIcon* icon = queue->Icons[k];
        EXPECT_EQ(icon->PVoter, voters[k * 15]) << k;
        EXPECT_EQ(icon->Column, int(k / 13)) << k;
        EXPECT_EQ(icon->Row, int(k % 13)) << k;
    }
    const GUI_ElectionVoterIcon* front = queue->Icons[0];
    EXPECT_FLOAT_EQ(front->Figure.width, 21);
    EXPECT_FLOAT_EQ(front->Figure.height, 42);
    EXPECT_FLOAT_EQ(queue->MarginX, (170 - 10 * 15.75f) / 2);
    EXPECT_FLOAT_EQ(front->Figure.GetCenterX(), float(queue->Inner.left) + queue->MarginX + 10.5f);
    EXPECT_FLOAT_EQ(front->Figure.GetCenterY(), float(queue->Inner.top) + queue->MarginY + 21);
    Ui.SaveShot("queue_waiting");

    // The first shuffle moves every figure a cell towards the front, the front one out.
    {
        RenderLocked lock;
        count->StartCount();
    }
    ASSERT_TRUE(Ui.RunUntil([&] { return front->State != GUI_ElectionVoterIcon::STATE_WAITING; }, 10));
    // The queue reads along its rows: the figure right of the front takes the front cell, the
    // first of the second row goes to the end of the first.
    const GUI_ElectionVoterIcon* next = queue->Icons[13];
    const GUI_ElectionVoterIcon* below = queue->Icons[1];
    EXPECT_EQ(std::make_pair(next->Row, next->Column), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(below->Row, below->Column), std::make_pair(0, 9));
    EXPECT_EQ(below->Figure.GetCenterX(), float(queue->Inner.left) + queue->MarginX + 9 * 15.75f + 10.5f);
    for (size_t k = 2; k < queue->Icons.size(); ++k)
        EXPECT_EQ(queue->Icons[k]->State, GUI_ElectionVoterIcon::STATE_WAITING) << k;
    EXPECT_EQ(front->State, GUI_ElectionVoterIcon::STATE_FLYING);
    const float startX = front->StartX;
    // Its flight: 250 ms along the top to above its column, 250 ms down into it, then gone.
    Ui.StepFrames(14);
    EXPECT_EQ(front->State, GUI_ElectionVoterIcon::STATE_FLYING);
    EXPECT_LT(front->Figure.GetCenterX(), startX);
    EXPECT_FLOAT_EQ(front->Figure.GetCenterY(), front->StartY);
    Ui.StepFrames(2);
    EXPECT_EQ(front->State, GUI_ElectionVoterIcon::STATE_DROPPING);
    EXPECT_FLOAT_EQ(front->Figure.GetCenterX(), front->GetDestX());
    const GUI_ElectionColumn* column = front->Vote == SIM_Voter::VOTE_PLAYER       ? graph->PPlayerColumn
                                       : front->Vote == SIM_Voter::VOTE_OPPOSITION ? graph->POppositionColumn
                                                                                   : graph->PAbsentColumn;
    EXPECT_FLOAT_EQ(front->GetDestX(), float(column->Rect.left + column->Rect.right) / 2);
    Ui.StepFrames(15);
    EXPECT_GT(front->Figure.GetCenterY(), front->StartY);
    EXPECT_EQ(front->State, GUI_ElectionVoterIcon::STATE_FINISHED);

    // Four seconds from the start, frame by frame: half the voters, in list order.
    Ui.BCaptureFrames = false; // no pixel looked at until the end
    ASSERT_TRUE(Ui.RunUntil([&] { return graph->CountClock.GetTotalTime() >= 3999; }, 300));
    const double elapsed = graph->CountClock.GetTotalTime();
    EXPECT_LT(elapsed, 4000 + 1000.0 / 60);
    EXPECT_EQ(results.NextVoter, size_t(2000.0f * float(elapsed / 8000.0)));
    EXPECT_NEAR(results.Counted(), 1000, 5);
    EXPECT_EQ(
        graph->PPlayerColumn->NumberText,
        NumToDelimitedChar(long(float(results.PlayerVotes) * SIM_GetMissions().GetCurrent()->Population)))
        << "bare numbers while counting";
    const float usable = float(area.bottom - area.top - GUI_ResultsGraph::NUMBER_ROOM);
    EXPECT_FLOAT_EQ(graph->PAbsentColumn->BarHeight, usable * float(results.Abstentions) / 2000.0f);

    // To the last ballot, in frames that are not drawn; the outcome follows in the same frame.
    Ui.BCaptureFrames = false;
    ASSERT_TRUE(Ui.RunUntil([&] { return results.CountState == SIM_ElectionResults::COUNT_DONE; }, 300));
    EXPECT_NEAR(graph->CountClock.GetTotalTime(), 8000, 20);
    EXPECT_EQ(results.Counted(), 2000);
    EXPECT_NE(results.Result, SIM_ElectionResults::RESULT_NONE);
    EXPECT_TRUE(results.BFinished) << "handed over in the frame of the last ballot";
    EXPECT_FALSE(results.IsCounting());
    SIM_VoterType* everyone = SIM_GetVoterManager().GetVoterTypeByName("_All_");
    ASSERT_NE(everyone, nullptr);
    EXPECT_FLOAT_EQ(everyone->ElectionTurnout,
                    float(results.PlayerVotes + results.OppositionVotes) / float(everyone->Members.size()))
        << "the breakdown's data worked out at the hand-over";
    everyone->ElectionTurnout = -1;
    // Every figure has left the queue by then, and the last lands within 500 ms of the end.
    Ui.StepFrames(30);
    Ui.BCaptureFrames = true;
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_EQ(everyone->ElectionTurnout, -1) << "handed over a second time";
    for (const GUI_ElectionVoterIcon* icon : queue->Icons)
        EXPECT_EQ(icon->State, GUI_ElectionVoterIcon::STATE_FINISHED);
    EXPECT_EQ(results.Counted(), 2000);
    // Numbers with the shares of all voters, which add up to 100 (each rounded).
    int sum = 0;
    for (const GUI_ElectionColumn* col :
         {graph->PPlayerColumn, graph->POppositionColumn, graph->PAbsentColumn})
    {
        const std::string& text = col->NumberText;
        const size_t open = text.find(" (");
        ASSERT_NE(open, std::string::npos) << text;
        EXPECT_EQ(text.back(), ')');
        sum += std::stoi(text.substr(open + 2));
    }
    EXPECT_NEAR(sum, 100, 2);
    Ui.SaveShot("count_done");

    // 1000 player votes of 2000 voters at a population of 1000.
    {
        RenderLocked lock;
        SIM_GetMissions().GetCurrent()->Population = 1000;
        results.PlayerVotes = 1000;
        results.OppositionVotes = 600;
        results.Abstentions = 400;
    }
    Ui.StepFrames(1);
    EXPECT_EQ(Texts(graph), "1,000,000 (50%) | 600,000 (30%) | 400,000 (20%)");
    EXPECT_FLOAT_EQ(graph->PPlayerColumn->BarHeight, usable * 0.5f);

    // The panels go with the window, and the pointers to them too.
    {
        RenderLocked lock;
        Window.reset();
    }
    EXPECT_EQ(GUI_ResultsGraph::PTheWindow, nullptr);
    EXPECT_EQ(GUI_ElectionVoterQueue::PTheWindow, nullptr);
}

// A stall longer than the whole count, with the graph alone; then queues of other sizes.
TEST_F(ElectionCount, AStallCountsEveryoneAtOnceAndTheQueueFitsWhatItsAreaHolds)
{
    SIM_ElectionResults& results = SIM_GetElectionResults();
    auto* alone = Host<GUI_ResultsProgress>(Window, CountPanel(Ui), CountArea(Ui, false));
    {
        RenderLocked lock;
        alone->StartCount();
    }
    Ui.StepFrames(2);
    EXPECT_LT(results.Counted(), 20);
    // Every remaining voter in that frame, and the outcome with them.
    GClock::Advance(9000);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_EQ(results.Counted(), 2000);
    EXPECT_EQ(results.CountState, SIM_ElectionResults::COUNT_DONE);
    EXPECT_TRUE(results.BFinished);
    Ui.SaveShot("stalled_done");

    // Queues of other sizes: too narrow or too low for one cell, none; building them counts
    // nobody and moves neither the votes nor the game's random stream.
    SetCountPack(true);
    auto* count = Host<GUI_NewElectionScreen>(Window, CountPanel(Ui), CountArea(Ui, true));
    GUI_ElectionVoterQueue* queue = count->PQueue;
    const GRandom::Position before = GRandom::GetPosition();
    struct Case
    {
        int Width, Height; // of the inner area
        int Columns, Rows;
    } cases[] = {{15, 580, 0, 0}, {170, 41, 0, 0}, {16, 42, 1, 1},
                 {32, 84, 2, 2},  {0, 0, 0, 0},    {170, 580, 10, 13}};
    for (const Case& c : cases)
    {
        {
            RenderLocked lock;
            queue->SetPosition(float(queue->Rect.left), float(queue->Rect.top),
                               float(queue->Rect.left + c.Width + 20),
                               float(queue->Rect.top + c.Height + 20));
            queue->Resize();
        }
        Ui.StepFrames(1);
        EXPECT_EQ(queue->Columns, c.Columns) << c.Width << "x" << c.Height;
        EXPECT_EQ(queue->Rows, c.Rows) << c.Width << "x" << c.Height;
        EXPECT_EQ(queue->Icons.size(), size_t(c.Columns * c.Rows)) << c.Width << "x" << c.Height;
        EXPECT_EQ(queue->Children.size(), queue->Icons.size());
    }
    EXPECT_EQ(results.Counted(), 0);
    EXPECT_EQ(GRandom::GetPosition().Simulation, before.Simulation);

    // A voter of no group but everyone's leaves an empty cell, without a report.
    SIM_Voter* plain = SIM_GetVoterManager().Voters[0];
    {
        RenderLocked lock;
        const std::vector<SIM_VoterType*> groups = plain->Groups;
        for (SIM_VoterType* group : groups)
            if (group->Name != "_All_")
                plain->LeaveGroup(group);
        count->Resize();
        for (SIM_VoterType* group : groups)
            if (group->Name != "_All_")
                plain->JoinGroup(group);
    }
    ASSERT_EQ(queue->Icons.size(), 129u);
    EXPECT_NE(queue->Icons[0]->PVoter, plain);
    EXPECT_EQ(queue->Icons[0]->Row, 1) << "the front cell stays empty";
    Ui.StepFrames(1);
}

// What a count leaves of the game: the result, the tallies, every voter's last vote, the game's
// random stream, and the voters after the next turn.
namespace
{
std::string PlayCount(bool queueAndResizes)
{
    UIHarness ui(1280, 800);
    if (!ui.Start() || !ui.StartNewGame("varnholm", 3))
        return "no game";
    ui.MoveMouse(5, 5);
    ui.BCaptureFrames = false;
    std::unique_ptr<CountHost> host;
    GUI_ElectionProgressBase* count =
        queueAndResizes ? static_cast<GUI_ElectionProgressBase*>(
                              Host<GUI_NewElectionScreen>(host, CountPanel(ui), CountArea(ui, true)))
                        : Host<GUI_ResultsProgress>(host, CountPanel(ui), CountArea(ui, false));
    {
        RenderLocked lock;
        count->StartCount();
    }
    // Sixteen steps of half a second; the clock, not the frames, paces the count.
    const SIM_ElectionResults& results = SIM_GetElectionResults();
    for (int step = 0; step < 17; ++step)
    {
        GClock::Advance(500);
        ui.StepFrames(1);
        if (queueAndResizes && (step == 7 || step == 9 || step == 11))
        {
            // The window changes size twice, once to a queue too small for any figure.
            RenderLocked lock;
            const RECT p = CountPanel(ui);
            const RECT sizes[] = {RECT{p.left, p.top + 90, p.right - 100, p.bottom - 200},
                                  RECT{p.left, p.top, p.left + 380, p.top + 40}, CountArea(ui, true)};
            const RECT& r = sizes[(step - 7) / 2];
            count->SetPosition(float(r.left), float(r.top), float(r.right), float(r.bottom));
            count->Resize();
        }
    }
    ui.StepFrames(2);
    std::string digest = SIM_Format("state %d result %d votes %d %d %d stream %d\n", results.CountState,
                                    results.Result, results.PlayerVotes, results.OppositionVotes,
                                    results.Abstentions, GRandom::GetPosition().Simulation);
    for (const SIM_Voter* voter : SIM_GetVoterManager().Voters)
        digest += char('0' + voter->LastVote);
    {
        RenderLocked lock;
        host.reset();
    }
    ui.ClickByName("NEXTTURNBUTTON");
    if (!ui.RunUntil([] { return GUI_GetLoadingScreen().BReady.load(); }, 600))
        return digest + "\nno turn";
    ui.StepFrames(2);
    digest += SIM_Format("\nturn stream %d\n", GRandom::GetPosition().Simulation);
    for (const SIM_Voter* voter : SIM_GetVoterManager().Voters)
        digest += SIM_Format("%a %a %d\n", voter->Approval, voter->VoteChance, voter->LastVote);
    return digest;
}
} // namespace

TEST(ElectionCountRuns, TheQueueAndAResizeMidCountLeaveTheResultTalliesAndNextTurnAsTheCountAlone)
{
    const std::string alone = RunInChild([] { return PlayCount(false); });
    const std::string resized = RunInChild([] { return PlayCount(true); });
    ASSERT_EQ(alone.rfind("state 2", 0), 0u) << alone.substr(0, 200);
    EXPECT_EQ(alone.find("no turn"), std::string::npos);
    EXPECT_TRUE(alone == resized) << alone.substr(0, 200) << "\n---\n" << resized.substr(0, 200);
}

// Both count panels keep their texts inside their windows and apart, waiting, halfway and
// done, at the three screen sizes, with the pack (sidebar and queue) and without; with the
// queue, no falling figure hides a number as the count goes.
class ElectionCountLayout : public ::testing::TestWithParam<std::pair<int, int>>
{
  protected:
    ElectionCountLayout() : Ui(GetParam().first, GetParam().second) {}
    void TearDown() override
    {
        RenderLocked lock;
        Window.reset();
        SetCountPack(false);
    }
    UIHarness Ui;
    std::unique_ptr<CountHost> Window;
};

TEST_P(ElectionCountLayout, KeepsItsTextsApartWaitingHalfwayAndDone)
{
    ASSERT_TRUE(Ui.Start());
    ASSERT_TRUE(Ui.StartNewGame());
    Ui.MoveMouse(2, 2);
    Ui.RecordLayout();
    const std::string size = std::to_string(Ui.ScreenWidth) + "x" + std::to_string(Ui.ScreenHeight);
    for (bool campaign : {false, true})
    {
        SetCountPack(campaign);
        GUI_ElectionProgressBase* count =
            campaign ? static_cast<GUI_ElectionProgressBase*>(
                           Host<GUI_NewElectionScreen>(Window, CountPanel(Ui), CountArea(Ui, true)))
                     : Host<GUI_ResultsProgress>(Window, CountPanel(Ui), CountArea(Ui, false));
        const std::string where = std::string(campaign ? "count_campaign_" : "count_") + size;
        Ui.StepFrames(1, UIHarness::Frames::Drawn);
        Ui.CheckLayout(where + "_waiting");
        Ui.SaveShot(where + "_waiting");
        {
            RenderLocked lock;
            count->StartCount();
        }
        // The figures fall into the columns through the first half, each behind the numbers
        // over the bars: looked at every 50 ms.
        const int step = campaign ? 50 : 4000;
        for (int ms = step; ms < 4000; ms += step)
        {
            GClock::Advance(step);
            Ui.StepFrames(1, UIHarness::Frames::NotDrawn);
            Ui.CheckLayout(where + "_at_" + std::to_string(ms) + "_ms");
        }
        GClock::Advance(step);
        Ui.StepFrames(1, UIHarness::Frames::Drawn);
        Ui.CheckLayout(where + "_half");
        Ui.SaveShot(where + "_half");
        GClock::Advance(4500);
        Ui.StepFrames(2, UIHarness::Frames::Drawn);
        EXPECT_EQ(SIM_GetElectionResults().CountState, SIM_ElectionResults::COUNT_DONE);
        Ui.CheckLayout(where + "_done");
        Ui.SaveShot(where + "_done");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ElectionCountLayout,
    ::testing::Values(std::make_pair(1024, 768), std::make_pair(1280, 800), std::make_pair(1920, 1080)),
    [](const auto& info)
    { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });
