// The count's sidebar on a new game of the game's own content, hosted in a bare window at the
// place the count screen gives it: the rows before any vote, the swings (text, bar side and
// colour, probed), the spending bars, the quarter-second refresh and the tooltips.
#include "APP_Game.h"
#include "GClock.h"
#include "GUI_ElectionResults.h"
#include "GUI_ElectionSidebar.h"
#include "GUI_NewElectionScreen.h"
#include "GUI_SidebarIndicator.h"
#include "GUI_TextureCache.h"
#include "GUI_Tooltip.h"
#include "GUI_ValueBar.h"
#include "GUI_WindowBackground.h"
#include "LibTextEngine.h"
#include "NewGameFixture.h"
#include "SIM_ElectionResults.h"
#include "SIM_Fundraising.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace uitest;

namespace
{
using SidebarHost = PanelHostWindow;

class ElectionSidebar : public NewGameTest
{
  protected:
    void TearDown() override
    {
        RenderLocked lock;
        Host.reset();
    }
    // A sidebar built from the model as it stands, where the count screen puts it: 320 x 600
    // at the left of the results window's panel.
    GUI_ElectionSidebar* Make()
    {
        RenderLocked lock;
        Host.reset();
        using Results = GUI_ElectionResults;
        const int left = Ui.ScreenWidth / 2 - Results::PANEL_HALF_WIDTH;
        const int top = Ui.ScreenHeight / 2 - Results::PANEL_HALF_HEIGHT + Results::CONTENT_TOP;
        const int bottom = Ui.ScreenHeight / 2 + Results::PANEL_HALF_HEIGHT - Results::CAMPAIGN_COUNT_BOTTOM;
        const int right = left + GUI_NewElectionScreen::SIDEBAR_WIDTH;
        Host = std::make_unique<SidebarHost>(RECT{left, top - 10, right + 20, bottom + 10});
        auto* sidebar = new GUI_ElectionSidebar;
        Host->AddChild(sidebar);
        sidebar->SetPosition(float(left), float(top), float(right), float(bottom));
        sidebar->Initialise();
        return sidebar;
    }
    // Past the quarter second after which the indicators show what they were given.
    void Refresh()
    {
        GClock::Advance(300);
        Ui.StepFrames(1, UIHarness::Frames::Drawn);
    }
    std::unique_ptr<SidebarHost> Host;
};

bool Greenish(Colour c)
{
    return c.G > c.R + 40 && c.G > c.B + 20;
}
bool Reddish(Colour c)
{
    return c.R > c.G + 60 && c.R > c.B + 60;
}
} // namespace

TEST_F(ElectionSidebar, ShowsTheCampaignAndFollowsTheSwingsOfTheVotesCounted)
{
    SIM_ElectionResults& results = SIM_GetElectionResults();
    {
        RenderLocked lock;
        results.Reset();
    }
    GUI_ElectionSidebar* sidebar = Make();
    auto row = [&](int i) { return sidebar->Indicators[size_t(i)]; };
    // Nine rows of 600 / 9 pixels from the top, ten pixels in from the left.
    for (int i = 0; i < GUI_ElectionSidebar::ROW_COUNT; ++i)
    {
        EXPECT_EQ(row(i)->Rect.top, sidebar->Rect.top + i * 66) << i;
        EXPECT_EQ(row(i)->Rect.left, sidebar->Rect.left + 10) << i;
        EXPECT_EQ(row(i)->PBar->Rect.top, row(i)->Rect.top + 22) << i;
    }

    // Before any vote: no swing to show, and turnouts of 0.
    Refresh();
    for (int i : {GUI_ElectionSidebar::ROW_PERCEPTIONS, GUI_ElectionSidebar::ROW_FUNDRAISING,
                  GUI_ElectionSidebar::ROW_CABINET})
    {
        EXPECT_EQ(row(i)->ShownText, "?") << i;
        EXPECT_EQ(row(i)->PBar->Value, 0) << i;
        EXPECT_TRUE(row(i)->PBar->BHideAtZero) << i;
    }
    EXPECT_EQ(row(GUI_ElectionSidebar::ROW_PLAYER_TURNOUT)->ShownText, "0.00%");
    EXPECT_EQ(row(GUI_ElectionSidebar::ROW_OPPOSITION_TURNOUT)->ShownText, "0.00%");
    Ui.SaveShot("sidebar_before");

    // Swings among 200 counted votes: none, a gain and a loss, each with its text, its side of
    // the bar's middle and its colour, probed 40 pixels either side of the middle.
    struct Case
    {
        int Won, Lost;
        const char* Text;
        int Side; // 1 filled right of the middle, -1 left, 0 neither
    } cases[] = {{30, 30, "0.00%", 0}, {130, 10, "+60.00%", 1}, {0, 100, "-50.00%", -1}};
    for (const Case& c : cases)
    {
        {
            RenderLocked lock;
            results.PlayerVotes = 120;
            results.OppositionVotes = 80;
            results.PerceptionVotesGained = c.Won;
            results.PerceptionVotesLost = c.Lost;
            results.FundingVotesGained = c.Lost; // the mirror image
            results.FundingVotesLost = c.Won;
        }
        Refresh();
        const GUI_SidebarIndicator* perceptions = row(GUI_ElectionSidebar::ROW_PERCEPTIONS);
        const GUI_SidebarIndicator* funding = row(GUI_ElectionSidebar::ROW_FUNDRAISING);
        EXPECT_EQ(perceptions->ShownText, c.Text);
        const RECT bar = perceptions->PBar->Rect;
        const int mid = (bar.left + bar.right) / 2, y = (bar.top + bar.bottom) / 2;
        const Colour right = Ui.PixelAt(mid + 40, y), left = Ui.PixelAt(mid - 40, y);
        EXPECT_EQ(Greenish(right), c.Side > 0)
            << c.Text << " right " << right.R << "," << right.G << "," << right.B;
        EXPECT_EQ(Reddish(left), c.Side < 0)
            << c.Text << " left " << left.R << "," << left.G << "," << left.B;
        EXPECT_FALSE(Greenish(left) || Reddish(right)) << c.Text;
        const RECT mirror = funding->PBar->Rect;
        EXPECT_EQ(Reddish(Ui.PixelAt(mid - 40, (mirror.top + mirror.bottom) / 2)), c.Side > 0) << c.Text;
        Ui.SaveShot(std::string("sidebar_swing_") + std::to_string(c.Side + 1));
    }
    EXPECT_EQ(row(GUI_ElectionSidebar::ROW_PLAYER_TURNOUT)->ShownText, "100.00%")
        << "every voter counted for us voted";

    // The texts change at most every quarter second, however often the values do.
    {
        RenderLocked lock;
        results.PerceptionVotesGained = 50;
        results.PerceptionVotesLost = 0;
    }
    Refresh();
    EXPECT_EQ(row(GUI_ElectionSidebar::ROW_PERCEPTIONS)->ShownText, "+25.00%");
    {
        RenderLocked lock;
        results.PerceptionVotesGained = 0;
    }
    Ui.StepFrames(3);
    EXPECT_EQ(row(GUI_ElectionSidebar::ROW_PERCEPTIONS)->ValueText, "0.00%");
    EXPECT_EQ(row(GUI_ElectionSidebar::ROW_PERCEPTIONS)->ShownText, "+25.00%");
    Ui.StepFrames(13);
    EXPECT_EQ(row(GUI_ElectionSidebar::ROW_PERCEPTIONS)->ShownText, "0.00%");

    // A tooltip shows beside the pointer on the first frames over its indicator.
    const GUI_SidebarIndicator* cabinet = row(GUI_ElectionSidebar::ROW_CABINET);
    const int x = cabinet->Rect.left + 60, y = cabinet->Rect.top + 8;
    Ui.MoveMouse(x, y);
    Ui.StepFrames(1);
    ASSERT_NE(cabinet->PTooltip, nullptr);
    EXPECT_GT(cabinet->PTooltip->Opacity, 0);
    EXPECT_EQ(row(GUI_ElectionSidebar::ROW_FUNDRAISING)->PTooltip->Opacity, 0);
    Ui.StepFrames(4, UIHarness::Frames::Drawn);
    const RECT tip = cabinet->PTooltip->Rect;
    EXPECT_LT(std::abs((tip.left + tip.right) / 2 - x) + std::abs((tip.top + tip.bottom) / 2 - y), 300)
        << "beside the pointer";
    Ui.SaveShot("sidebar_tooltip");
    Ui.MoveMouse(5, 5);
}

TEST_F(ElectionSidebar, SpendingBarsShareTheBiggerSpendersScaleAndNeitherAboveOneShowsTheAmounts)
{
    const SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    ASSERT_NE(mission, nullptr);
    struct Case
    {
        float Player, Opposition;
        float PlayerBar, OppositionBar;
    } cases[] = {{0.4f, 0.7f, 0.4f, 0.7f}, {3, 6, 0.5f, 1}, {8, 2, 1, 0.25f}, {0, 0, 0, 0}};
    SIM_Fundraising& funds = SIM_GetFundraising();
    for (const Case& c : cases)
    {
        {
            RenderLocked lock;
            funds.PlayerFunds = c.Player;
            funds.OpponentFunds = c.Opposition;
        }
        GUI_ElectionSidebar* sidebar = Make();
        const GUI_SidebarIndicator* ours = sidebar->Indicators[GUI_ElectionSidebar::ROW_PLAYER_SPENDING];
        const GUI_SidebarIndicator* theirs =
            sidebar->Indicators[GUI_ElectionSidebar::ROW_OPPOSITION_SPENDING];
        EXPECT_FLOAT_EQ(ours->PBar->Value, c.PlayerBar) << c.Player << " " << c.Opposition;
        EXPECT_FLOAT_EQ(theirs->PBar->Value, c.OppositionBar) << c.Player << " " << c.Opposition;
        EXPECT_EQ(ours->ShownText, mission->GetGUIAmount(c.Player));
        EXPECT_EQ(theirs->ShownText, mission->GetGUIAmount(c.Opposition));
        // Fixed when built: a later change of the funds is not followed.
        {
            RenderLocked lock;
            funds.PlayerFunds = c.Player + 5;
        }
        Ui.StepFrames(1);
        GClock::Advance(300);
        Ui.StepFrames(1);
        EXPECT_EQ(ours->ShownText, mission->GetGUIAmount(c.Player));
        // The unsigned bars keep the sidebar's blue whatever their value.
        EXPECT_EQ(ours->PBar->FillTop.Packed(), GUI_SidebarIndicator::PLAIN_TOP.Packed());
    }
}
