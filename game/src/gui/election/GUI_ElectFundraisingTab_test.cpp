// The campaign dialog's fundraising tab on a saved game two turns before an election, with the
// campaign pack: the chart's lines revealed from the left, the pies' order and split, histories
// and terms the chart must survive, the donors' rows with the pack's portraits, an empty place
// and a donor without a portrait, and the way from a donor's voter group to its details and back.
// The bar colours and shares are a table without a window.

#include "APP_Game.h"
#include "FixtureSaveSupport.h"
#include "FrontEndSupport.h"
#include "GClock.h"
#include "GEngine.h"
#include "GUI_Campaigncraft.h"
#include "GUI_ChartScale.h"
#include "GUI_Donor.h"
#include "GUI_DonorSympathy.h"
#include "GUI_Donors.h"
#include "GUI_ElectFundraisingTab.h"
#include "GUI_FundraisingChart.h"
#include "GUI_NextTurn.h"
#include "GUI_SimplePieChartSegment.h"
#include "GUI_VoterDetails.h"
#include "MainScreenSupport.h"
#include "SIM_Donor.h"
#include "SIM_ElectionManager.h"
#include "SIM_Fundraising.h"
#include "SIM_Gameplay.h"
#include "SIM_MoneyText.h"
#include "SIM_Names.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace uitest;

namespace
{
constexpr Colour PLAYER_LINE{24, 200, 24}, OPPONENT_LINE{200, 24, 24};

void LoadCampaignFixture(UIHarness& ui)
{
    ASSERT_NO_FATAL_FAILURE(LoadFixtureSave(ui, "campaign_pack"));
    ASSERT_EQ(SIM_GetElections().TurnsUntilElection, 2);
    ui.MoveMouse(2, ui.ScreenHeight - 2);
}

// The dialog made afresh on the fundraising tab, its animations run to their end.
GUI_ElectFundraisingTab* OpenFundraising(UIHarness& ui)
{
    {
        RenderLocked lock;
        GUI_Campaigncraft::Create();
        GUI_Campaigncraft::SetTab(GUI_Campaigncraft::TAB_FUNDRAISING);
    }
    ui.StepFrames(1);
    GClock::Advance(1000);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    return GUI_ElectFundraisingTab::PTheWindow;
}

// The pixels of the last frame within the rectangle that are near the colour.
int CountNear(const UIHarness& ui, RECT r, Colour c, int tolerance = 24)
{
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
        {
            const Colour p = ui.PixelAt(x, y);
            count += std::abs(p.R - c.R) <= tolerance && std::abs(p.G - c.G) <= tolerance &&
                     std::abs(p.B - c.B) <= tolerance;
        }
    return count;
}

int Lines(const UIHarness& ui, RECT r)
{
    return CountNear(ui, r, PLAYER_LINE) + CountNear(ui, r, OPPONENT_LINE);
}

// Every donor named with the longest forename and surname of the mission, sympathising with the
// voter group of the longest name and the longest one that reaches below the line: the texts
// the rows must hold at their widest and deepest.
void UseLongestNames()
{
    const SIM_Names& names = SIM_GetNames();
    auto longest = [](std::vector<std::string> list)
    {
        return list.empty() ? std::string()
                            : *std::max_element(list.begin(), list.end(),
                                                [](auto& a, auto& b) { return a.size() < b.size(); });
    };
    std::vector<std::string> forenames = names.MaleForenames;
    forenames.insert(forenames.end(), names.FemaleForenames.begin(), names.FemaleForenames.end());
    const std::string name = longest(forenames) + " " + longest(names.Surnames);
    std::vector<SIM_VoterType*> groups = SIM_GetVoterManager().Groups;
    ASSERT_GE(groups.size(), 2u);
    std::stable_sort(groups.begin(), groups.end(),
                     [](SIM_VoterType* a, SIM_VoterType* b)
                     { return a->GUIName.size() > b->GUIName.size(); });
    const auto deep =
        std::find_if(groups.begin() + 1, groups.end(),
                     [](SIM_VoterType* g) { return g->GUIName.find_first_of("gjpqy") != std::string::npos; });
    if (deep != groups.end())
        std::iter_swap(groups.begin() + 1, deep);
    for (auto& donor : SIM_GetFundraising().Donors)
        if (donor)
        {
            donor->Name = name;
            donor->PSympathyGroup1 = groups[0];
            donor->PSympathyGroup2 = groups[1];
        }
}
} // namespace

// Bar colours in thirds above the quit limit, the happiness bar's share of the room above it,
// and the donors' share of a party's funds that becomes a pie's angle.
TEST(FundraisingColours, BarsInThirdsAboveTheQuitLimitAndSharesKeptWithinRange)
{
    struct Case
    {
        const char* What;
        unsigned Got, Want;
    };
    const Case colours[] = {
        {"generosity 0.3333333 is below a third", GUI_Donor::GenerosityColor(0.3333333f), GUI_Donor::RED},
        {"generosity a half", GUI_Donor::GenerosityColor(0.5f), GUI_Donor::AMBER},
        {"generosity 0.6666666 is green, not amber", GUI_Donor::GenerosityColor(0.6666666f),
         GUI_Donor::GREEN},
        {"happiness at the quit limit", GUI_Donor::ColorAbove(0.35f, 0.35f), GUI_Donor::RED},
        {"just below 0.6 with a limit of 0.4", GUI_Donor::ColorAbove(0.59f, 0.4f), GUI_Donor::RED},
        {"0.6 with a limit of 0.4", GUI_Donor::ColorAbove(0.6f, 0.4f), GUI_Donor::AMBER},
        {"just below 0.8 with a limit of 0.4", GUI_Donor::ColorAbove(0.79f, 0.4f), GUI_Donor::AMBER},
        {"1 with a limit of 0.4", GUI_Donor::ColorAbove(1.0f, 0.4f), GUI_Donor::GREEN},
        {"no limit: thirds of 0..1", GUI_Donor::ColorAbove(0.34f, 0.0f), GUI_Donor::AMBER},
    };
    for (const Case& c : colours)
        EXPECT_EQ(c.Got, c.Want) << c.What;

    struct Share
    {
        const char* What;
        float Got, Want;
    };
    const Share shares[] = {
        {"happiness at the limit: no bar", GUI_Donor::HappinessShare(0.35f, 0.35f), 0},
        {"happiness below the limit: no bar", GUI_Donor::HappinessShare(0.1f, 0.35f), 0},
        {"happiness 1 with a limit of 0.4: full", GUI_Donor::HappinessShare(1.0f, 0.4f), 1},
        {"half way above the limit", GUI_Donor::HappinessShare(0.7f, 0.4f), 0.5f},
        {"a limit of 1 leaves no room", GUI_Donor::HappinessShare(1.0f, 1.0f), 0},
        {"no funds", GUI_FundraisingChart::DonorShare(0, 50), 0},
        {"funds below zero", GUI_FundraisingChart::DonorShare(-10, 5), 0},
        {"a quarter from donors", GUI_FundraisingChart::DonorShare(200, 50), 0.25f},
        {"more from donors than in all", GUI_FundraisingChart::DonorShare(10, 20), 1},
        {"donations below zero", GUI_FundraisingChart::DonorShare(10, -5), 0},
    };
    for (const Share& s : shares)
        EXPECT_NEAR(s.Got, s.Want, 1e-5f) << s.What;
}

TEST(FundraisingTab, ChartDonorsAndTheWayToAVoterGroupAndBack)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_NO_FATAL_FAILURE(LoadCampaignFixture(ui));
    SIM_Fundraising& funds = SIM_GetFundraising();
    SIM_ElectionManager& elections = SIM_GetElections();
    ASSERT_NO_FATAL_FAILURE(UseLongestNames());

    // The lines appear from the left over a second: the newest turns, at the right, come last.
    ui.RecordLayout();
    {
        RenderLocked lock;
        GUI_Campaigncraft::Create();
        GUI_Campaigncraft::SetTab(GUI_Campaigncraft::TAB_FUNDRAISING);
    }
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    GUI_ElectFundraisingTab* tab = GUI_ElectFundraisingTab::PTheWindow;
    ASSERT_NE(tab, nullptr);
    GUI_FundraisingChart* chart = tab->PChart;
    const RECT area = chart->Area;
    const RECT rightHalf{(area.left + area.right) / 2, area.top, area.right + 2, area.bottom + 2};
    const RECT whole{area.left, area.top, area.right + 2, area.bottom + 2};
    EXPECT_EQ(Lines(ui, rightHalf), 0);
    GClock::Advance(1000);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_GT(CountNear(ui, rightHalf, PLAYER_LINE), 0);
    EXPECT_GT(CountNear(ui, rightHalf, OPPONENT_LINE), 0);
    ui.CheckLayout("fundraising tab");
    ui.SaveShot("fundraising_tab");
    // The grid keeps to whole cells of the room it is given.
    EXPECT_EQ((area.right - area.left) % 10, 0);
    EXPECT_EQ((area.bottom - area.top) % 10, 0);
    // The money up the grid's left edge, from 0 to no more than the scale's top; the turns under
    // it, the latest under its right edge.
    ASSERT_GE(chart->ScaleValues.size(), 3u);
    EXPECT_LE(chart->ScaleValues.back(), chart->Scale);
    for (float v : chart->ScaleValues)
    {
        const UIHarness::DrawnText* value = FindDrawn(ui, SIM_MoneyText(v));
        ASSERT_NE(value, nullptr) << SIM_MoneyText(v);
        EXPECT_LE(value->Ink.right, area.left);
        EXPECT_GE(value->Ink.top, area.top - 1);
        EXPECT_LE(value->Ink.bottom, area.bottom + 1);
    }
    const UIHarness::DrawnText* latest =
        FindDrawn(ui, GUI_ChartScale::TurnText(SIM_GetGameplay().CurrentTurn));
    ASSERT_NE(latest, nullptr);
    EXPECT_NEAR((latest->Ink.left + latest->Ink.right) / 2, area.right, 4);
    EXPECT_GE(latest->Ink.top, area.bottom);
    EXPECT_EQ(chart->PlayerBox.top<chart->OpponentBox.top, funds.PlayerFunds> funds.OpponentFunds);

    // The pack's portraits, drawn: a face is more than one colour across its middle.
    int portraits = 0;
    for (int k = 0; k < SIM_Fundraising::NUM_DONORS; ++k)
    {
        const GUI_Donor* row = tab->PDonors->PRows[k];
        ASSERT_NE(row, nullptr) << k;
        EXPECT_EQ(row->PDonor, funds.Donors[k].get()) << k;
        if (!row->PDonor || !row->BHasPortrait)
            continue;
        ++portraits;
        EXPECT_TRUE(GEngine::GetEngine()->HasTexture(row->PDonor->Portrait)) << row->PDonor->Portrait;
        const RECT f = row->PortraitFrame;
        const int y = (f.top + f.bottom) / 2;
        int lightest = 0, darkest = 3 * 255;
        for (int x = f.left + 4; x < f.right - 4; x += 4)
        {
            lightest = std::max(lightest, Brightness(ui.PixelAt(x, y)));
            darkest = std::min(darkest, Brightness(ui.PixelAt(x, y)));
        }
        EXPECT_GT(lightest - darkest, 30) << row->PDonor->Portrait;
    }
    EXPECT_GE(portraits, 1);

    // How the funds stand decides the pies' order and split; the model is put back afterwards.
    const float saved[4] = {funds.PlayerFunds, funds.PlayerDonations, funds.OpponentFunds,
                            funds.OpponentDonations};
    struct Funds
    {
        const char* What;
        float Player, PlayerDonations, Opponent, OpponentDonations;
        bool PlayerOnTop;
        float PlayerSplit, OpponentSplit; // where the bright segment ends, degrees
    };
    const Funds cases[] = {
        {"equal funds put the opposition on top", 100, 25, 100, 50, false, 270, 180},
        {"the player ahead", 150, 0, 100, 100, true, 360, 0},
        {"no funds: all members' colour", 0, 30, 10, 5, false, 360, 180},
    };
    for (const Funds& c : cases)
    {
        funds.PlayerFunds = c.Player;
        funds.PlayerDonations = c.PlayerDonations;
        funds.OpponentFunds = c.Opponent;
        funds.OpponentDonations = c.OpponentDonations;
        chart = OpenFundraising(ui)->PChart;
        EXPECT_EQ(chart->PlayerBox.top < chart->OpponentBox.top, c.PlayerOnTop) << c.What;
        using S = GUI_FundraisingChart;
        EXPECT_FLOAT_EQ(chart->PSegments[S::PLAYER_MEMBERS]->EndAngle, c.PlayerSplit) << c.What;
        EXPECT_FLOAT_EQ(chart->PSegments[S::PLAYER_DONORS]->StartAngle, c.PlayerSplit) << c.What;
        EXPECT_FLOAT_EQ(chart->PSegments[S::OPPONENT_MEMBERS]->EndAngle, c.OpponentSplit) << c.What;
        EXPECT_FLOAT_EQ(chart->PSegments[S::OPPONENT_DONORS]->EndAngle, 360) << c.What;
    }
    funds.PlayerFunds = saved[0];
    funds.PlayerDonations = saved[1];
    funds.OpponentFunds = saved[2];
    funds.OpponentDonations = saved[3];

    // Histories and terms the chart must survive (under the sanitizers for the long term).
    float player[SIM_Fundraising::HISTORY_SIZE], opponent[SIM_Fundraising::HISTORY_SIZE];
    std::copy(std::begin(funds.PlayerHistory), std::end(funds.PlayerHistory), player);
    std::copy(std::begin(funds.OpponentHistory), std::end(funds.OpponentHistory), opponent);
    const int32_t term = elections.TermLength;
    std::fill(std::begin(funds.PlayerHistory), std::end(funds.PlayerHistory), 0.0f);
    std::fill(std::begin(funds.OpponentHistory), std::end(funds.OpponentHistory), 0.0f);
    chart = OpenFundraising(ui)->PChart;
    EXPECT_FLOAT_EQ(chart->Scale, GUI_FundraisingChart::MIN_SCALE);
    // A scale finer than the money's two decimals writes each of its texts once.
    const auto& drawn = ui.LastStrings();
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(),
                            [](const UIHarness::DrawnText& d) { return d.Text == SIM_MoneyText(0); }),
              1);
    for (int i = 0; i < chart->Turns; ++i)
    {
        EXPECT_FLOAT_EQ(chart->PlayerLine[i], float(chart->Area.bottom)) << i;
        EXPECT_FLOAT_EQ(chart->OpponentLine[i], float(chart->Area.bottom)) << i;
    }
    std::copy(player, player + SIM_Fundraising::HISTORY_SIZE, funds.PlayerHistory);
    std::copy(opponent, opponent + SIM_Fundraising::HISTORY_SIZE, funds.OpponentHistory);
    struct Term
    {
        int32_t Turns, Shown;
        bool Lines;
    };
    for (const Term& t : {Term{0, 0, false}, Term{1, 1, false}, Term{40, 33, true}})
    {
        elections.TermLength = t.Turns;
        chart = OpenFundraising(ui)->PChart;
        EXPECT_EQ(chart->Turns, t.Shown) << t.Turns;
        EXPECT_EQ(Lines(ui, whole) > 0, t.Lines) << t.Turns;
        ui.SaveShot("fundraising_term_" + std::to_string(t.Turns));
    }
    elections.TermLength = term;

    // An empty place draws its outline only; a donor without a portrait an empty frame.
    std::unique_ptr<SIM_Donor> away = std::move(funds.Donors[3]);
    ASSERT_NE(funds.Donors[0], nullptr);
    const std::string portrait = funds.Donors[0]->Portrait;
    funds.Donors[0]->Portrait.clear();
    tab = OpenFundraising(ui);
    ui.SaveShot("fundraising_empty_place");
    {
        const GUI_Donor* empty = tab->PDonors->PRows[3];
        EXPECT_EQ(empty->PDonor, nullptr);
        EXPECT_TRUE(empty->Children.empty());
        const RECT i = empty->Inner;
        const int y = (i.top + i.bottom) / 2;
        EXPECT_LT(Brightness(ui.PixelAt(i.left, y)), Brightness(ui.PixelAt(i.left + 4, y)) - 6);
        const Colour inside = ui.PixelAt(i.left + 4, y);
        ui.CheckProbes({{(i.left + i.right) / 2, y, inside, 6}, {i.left + 40, i.top + 40, inside, 6}});

        const GUI_Donor* bare = tab->PDonors->PRows[0];
        EXPECT_FALSE(bare->BHasPortrait);
        const RECT f = bare->PortraitFrame;
        const int fy = (f.top + f.bottom) / 2;
        EXPECT_LT(Brightness(ui.PixelAt(f.left, fy)), Brightness(ui.PixelAt(f.left + 4, fy)) - 6);
    }
    funds.Donors[3] = std::move(away);
    funds.Donors[0]->Portrait = portrait;

    // A donor's voter group leads to its details; the dialog comes back on this tab after them.
    tab = OpenFundraising(ui);
    const GUI_DonorSympathy* mark = tab->PDonors->PRows[0]->PMarks[0];
    ASSERT_NE(mark, nullptr);
    SIM_VoterType* group = mark->PGroup;
    const RECT m = mark->Rect;
    ui.Click((m.left + m.right) / 2, (m.top + m.bottom) / 2);
    ui.StepFrames(1);
    EXPECT_EQ(GUI_Campaigncraft::PTheWindow, nullptr);
    ASSERT_NE(GUI_VoterDetails::PTheWindow, nullptr);
    EXPECT_EQ(GUI_VoterDetails::PTheWindow->PGroup, group);
    // The picture once the wipe has shown the window whole.
    WaitForTransition(ui, 300);
    ui.SaveShot("fundraising_voter_group");
    {
        RenderLocked lock;
        GUI_VoterDetails::Close(0);
    }
    ASSERT_TRUE(ui.RunUntil([] { return GUI_Campaigncraft::PTheWindow != nullptr; }, 300));
    ui.StepFrames(1);
    EXPECT_EQ(GUI_Campaigncraft::CurrentTab, GUI_Campaigncraft::TAB_FUNDRAISING);
    ASSERT_NE(GUI_Campaigncraft::PTheWindow->PFundraisingTab, nullptr);
    EXPECT_TRUE(GUI_Campaigncraft::PTheWindow->PFundraisingTab->BVisible);
    // The picture once the wipe has shown the window whole.
    WaitForTransition(ui, 300);
    ui.SaveShot("fundraising_back");
}

// The tab's texts at their longest stay inside their windows and apart on the smallest and
// the largest screen (1280 x 800 is checked above).
class FundraisingLayout : public ::testing::TestWithParam<std::pair<int, int>>
{
};

TEST_P(FundraisingLayout, LongestNamesFit)
{
    const auto [w, h] = GetParam();
    UIHarness ui(w, h);
    ASSERT_TRUE(ui.Start());
    ASSERT_NO_FATAL_FAILURE(LoadCampaignFixture(ui));
    ASSERT_NO_FATAL_FAILURE(UseLongestNames());
    ui.RecordLayout();
    ASSERT_NE(OpenFundraising(ui), nullptr);
    ui.CheckLayout("fundraising tab");
    // The values start after the widest label, and a name is drawn smaller than the labels
    // beside it only where it fills the row to its edge.
    const GUI_Donor* row = GUI_Campaigncraft::PTheWindow->PFundraisingTab->PDonors->PRows[0];
    const UIHarness::DrawnText* name = FindDrawn(ui, row->Name);
    const UIHarness::DrawnText* label = FindDrawn(ui, row->SympathyLabel);
    ASSERT_TRUE(name && label);
    EXPECT_LE(row->ValueLeft - label->Ink.right, GUI_Donor::VALUE_GAP + 2);
    if (name->Pixels < label->Pixels)
        EXPECT_GE(name->Ink.right, row->Inner.right - 6) << row->Name << " smaller with room to spare";
    ui.SaveShot("fundraising_layout_" + std::to_string(w));

    // The keys under the lower pie stay inside the chart at every height, whatever it leaves
    // over on the grid's step, and down to a chart squeezed above a tutorial page's band; no
    // pie is drawn over the keys' texts.
    GUI_FundraisingChart* chart = GUI_Campaigncraft::PTheWindow->PFundraisingTab->PChart;
    const RECT at = chart->Rect;
    std::vector<int> shorter;
    for (int less = 0; less < GUI_FundraisingChart::GRID_STEP; ++less)
        shorter.push_back(less);
    for (int less = 40; less <= 120; less += 40)
        shorter.push_back(less);
    for (const int less : shorter)
    {
        {
            RenderLocked lock;
            chart->SetPosition(float(at.left), float(at.top), float(at.right), float(at.bottom - less));
            chart->Resize();
        }
        ui.StepFrames(1);
        const std::string where = "fundraising chart " + std::to_string(chart->Height) + " px high";
        ui.CheckLayout(where);
        for (const GUI_SimplePieChartSegment* segment : chart->PSegments)
        {
            // The pies the tutorial's page talks about stay, their keys beside them when the
            // box is too short for keys above and below.
            EXPECT_TRUE(segment->BVisible && segment->Radius >= GUI_FundraisingChart::MIN_RADIUS)
                << where << ": a pie of radius " << segment->Radius;
            if (!segment->BVisible || segment->Radius <= 0)
                continue;
            const RECT disc{int(segment->CentreX - segment->Radius), int(segment->CentreY - segment->Radius),
                            int(segment->CentreX + segment->Radius), int(segment->CentreY + segment->Radius)};
            for (const RECT& swatch : chart->Swatches)
            {
                RECT common;
                EXPECT_FALSE(IntersectRect(&common, &disc, &swatch)) << where << ": a pie over a key's swatch";
            }
            for (const UIHarness::DrawnText& text : ui.LastStrings())
            {
                RECT common;
                if (text.Text == chart->MemberLabel || text.Text == chart->DonorLabel ||
                    text.Text == chart->YouLabel || text.Text == chart->OpponentLabel)
                    EXPECT_FALSE(IntersectRect(&common, &disc, &text.Ink))
                        << where << ": a pie over \"" << text.Text << "\"";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FundraisingLayout,
                         ::testing::Values(std::make_pair(1024, 768), std::make_pair(1920, 1080)));
