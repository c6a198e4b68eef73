// The voter-group details: the window's height by its rows and the screen, the membership
// line, a group without members, the side panels sharing the width, the membership tab of the
// leanings with their signs, the campaign rows; the side panels themselves (the intelligence
// rows scrolling, their threat bars and names, where a click on them leads, the donors' row);
// and the layout of both tabs for every voter group at three screen sizes.
#include "APP_ModSupport.h"
#include "FrontEndSupport.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Campaigncraft.h"
#include "GUI_EffectStrip.h"
#include "GUI_EffectsList.h"
#include "GUI_FocusGroup.h"
#include "GUI_Intel.h"
#include "GUI_Minister.h"
#include "GUI_NeuronGraph.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_Transition.h"
#include "GUI_VoterDetails.h"
#include "GUI_VoterDetailsGraph.h"
#include "GUI_VoterDetailsSummary.h"
#include "GUI_VoterIntel.h"
#include "GUI_VoterIntelStrip.h"
#include "GUI_VoterMinisters.h"
#include "GUI_VoterTypeDonor.h"
#include "GUI_VoterTypeDonors.h"
#include "SIM_Fundraising.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_PressureGroupManager.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Simulation.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace uitest;

namespace
{
SIM_VoterType* Group(const std::string& name)
{
    for (SIM_VoterType* group : SIM_GetVoterManager().Groups)
        if (group->Name == name)
            return group;
    return nullptr;
}

void Open(SIM_VoterType* group)
{
    RenderLocked lock;
    GUI_VoterDetails::Create(group);
}

// A group some cabinet minister sympathises with.
SIM_VoterType* GroupOfAMinister()
{
    for (SIM_Minister* minister : SIM_GetMinisters().Ministers)
        if (minister->GetCurrentJob() && minister->PSympathyGroup1)
            return minister->PSympathyGroup1;
    return nullptr;
}

// Points pressure groups at a voter group for the test and back after it.
class Recruiting
{
  public:
    Recruiting(SIM_VoterType* group, size_t count)
    {
        for (SIM_PressureGroupBase* pressure : SIM_GetPressureGroups().Groups)
        {
            Saved.emplace_back(pressure, pressure->BaseGroup);
            if (pressure->BaseGroup == group)
                pressure->BaseGroup = nullptr;
        }
        for (size_t i = 0; i < count && i < Saved.size(); ++i)
            Saved[i].first->BaseGroup = group;
    }
    ~Recruiting()
    {
        for (auto& [pressure, group] : Saved)
            pressure->BaseGroup = group;
    }
    std::vector<std::pair<SIM_PressureGroupBase*, SIM_VoterType*>> Saved;
};
} // namespace

TEST(VoterDetailsSizes, TheHeightGrowsByRowsOnlyOnTallScreensAndTheMembershipLine)
{
    struct Case
    {
        int ScreenHeight;
        bool Panels;
        int Rows;
        int Height;
    };
    for (const Case& c : {Case{1024, false, 7, 689}, Case{1024, false, 8, 721}, Case{1024, false, 12, 849},
                          Case{1024, false, 20, 945}, Case{1024, true, 20, 941}, Case{1024, true, 0, 749},
                          Case{1023, false, 20, 689}, Case{900, true, 20, 749}, Case{1200, false, 40, 945}})
        EXPECT_EQ(GUI_VoterDetails::PanelHeight(c.ScreenHeight, c.Panels, c.Rows), c.Height)
            << c.ScreenHeight << " " << c.Panels << " " << c.Rows;

    struct Line
    {
        int Members, Voters;
        float Population;
        const char* Text;
    };
    for (const Line& c : {Line{0, 1000, 15000, "0.00% (0)"}, Line{12, 1000, 15000, "1.20% (180,000)"},
                          Line{1000, 1000, 15000.7f, "100.00% (15,000,700)"}, Line{3, 0, 10, "0.00% (30)"}})
        EXPECT_EQ(GUI_VoterDetailsSummary::MembershipText(c.Members, c.Voters, c.Population), c.Text);
}

class VoterDetails : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Ui.Start());
        ASSERT_TRUE(Ui.StartNewGame());
    }
    void TearDown() override
    {
        RenderLocked lock;
        GUI_VoterDetails::Close(0);
    }
    UIHarness Ui{1280, 1024};
};

TEST_F(VoterDetails, TheWindowItsTabsAndWhatItsListsExplain)
{
    // A group of the data: its height follows its rows, both tabs, the graph's tabs.
    SIM_VoterType* retired = Group("Retired");
    ASSERT_NE(retired, nullptr);
    Open(retired);
    GUI_VoterDetails* window = GUI_VoterDetails::PTheWindow;
    ASSERT_NE(window, nullptr);
    GUI_VoterDetailsSummary* summary = GUI_VoterDetailsSummary::PTheWindow;
    ASSERT_EQ(summary, window->PSummary);
    EXPECT_EQ(
        window->WindowRect.bottom - window->WindowRect.top,
        GUI_VoterDetails::PanelHeight(1024, window->HasMinistersOrIntel(), window->CountNeededEffects()));
    EXPECT_EQ(window->WindowRect.right - window->WindowRect.left, 1240);
    EXPECT_EQ(summary->PGraph->PGraphs[0]->Width, 380);
    EXPECT_EQ(summary->PGraph->PGraphs[0]->Height, 160);
    // The graph's tabs stand side by side across the graph, each as wide as its label asks or all
    // short of it by the same share, so that no label is drawn smaller than the others.
    const double share = double(summary->PGraph->PButtons[0]->Width) / summary->PGraph->PButtons[0]->WidthForLabel();
    EXPECT_GT(share, 0.9);
    for (const GUI_ButtonText* tab : summary->PGraph->PButtons)
        EXPECT_NEAR(double(tab->Width) / tab->WidthForLabel(), share, 0.02) << tab->Text;
    EXPECT_EQ(summary->PGraph->PButtons[1]->Rect.left, summary->PGraph->PButtons[0]->Rect.right);
    EXPECT_EQ(summary->PGraph->PButtons[2]->Rect.left, summary->PGraph->PButtons[1]->Rect.right);
    ASSERT_NE(window->PFocusGroup, nullptr);
    EXPECT_FALSE(window->PFocusGroup->BVisible);
    Ui.StepFrames(30);
    Ui.ClickTextButton("VDG_INCOME");
    EXPECT_EQ(summary->CurrentTab, GUI_VoterDetailsSummary::TAB_INCOME);
    EXPECT_TRUE(summary->PGraph->PGraphs[2]->BVisible);
    EXPECT_FALSE(summary->PGraph->PGraphs[0]->BVisible);
    EXPECT_EQ(summary->PEffects->PNeuron, &retired->Income);
    EXPECT_EQ(summary->PEffects->Title, GTranslation::GetString("VOTER_DETAILS_INCOME_INF"));
    Ui.ClickTextButton("VOTDET_FOCUSGROUP");
    EXPECT_FALSE(summary->BVisible);
    EXPECT_TRUE(window->PFocusGroup->BVisible);
    Ui.ClickTextButton("VOTDET_SUMMARY");
    EXPECT_TRUE(summary->BVisible);
    EXPECT_FALSE(window->PFocusGroup->BVisible);

    // The membership of the leanings: the global neuron's inputs, turned for the other side.
    SIM_Neuron* socialism = SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_SOCIALISM];
    struct Case
    {
        const char* Group;
        SIM_Neuron* Neuron;
        bool Invert;
    };
    for (const Case& c :
         {Case{"Capitalist", socialism, true}, Case{"Socialist", socialism, false},
          Case{"Conservatives", SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_LIBERALISM], true},
          Case{"Retired", &retired->Frequency, false}})
    {
        SCOPED_TRACE(c.Group);
        Open(Group(c.Group));
        summary = GUI_VoterDetailsSummary::PTheWindow;
        ASSERT_NE(summary, nullptr);
        {
            RenderLocked lock;
            summary->SetTab(GUI_VoterDetailsSummary::TAB_MEMBERSHIP);
        }
        EXPECT_EQ(summary->PEffects->PNeuron, c.Neuron);
        EXPECT_EQ(summary->PEffects->Title, GTranslation::GetString("VOTER_DETAILS_MEMBERSHIP_INF"));
        EXPECT_TRUE(summary->PGraph->PGraphs[1]->BVisible);
        for (const GUI_EffectStrip* strip : summary->PEffects->Strips)
            EXPECT_EQ(strip->BInvert, c.Invert);
        if (c.Neuron == socialism)
        {
            EXPECT_FALSE(summary->PEffects->Strips.empty());
        }
    }

    // An income band whose value is missing is reported; its graph and list stay empty, the
    // tab still works.
    SIM_SimValue* low = SIM_GetSimValueManager().GetSimValue("_LowIncome");
    ASSERT_NE(low, nullptr);
    low->Name = "_LowIncome_gone";
    Ui.ExpectReport("pneuron");
    Open(Group("Poor"));
    summary = GUI_VoterDetailsSummary::PTheWindow;
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->PGraph->PGraphs[2]->Neuron, nullptr);
    Ui.ClickTextButton("VDG_INCOME");
    EXPECT_EQ(summary->CurrentTab, GUI_VoterDetailsSummary::TAB_INCOME);
    EXPECT_TRUE(summary->PGraph->PGraphs[2]->BVisible);
    EXPECT_EQ(summary->PEffects->PNeuron, nullptr);
    EXPECT_TRUE(summary->PEffects->Strips.empty());
    EXPECT_EQ(summary->PEffects->Title, GTranslation::GetString("VOTER_DETAILS_INCOME_INF"));
    Ui.StepFrames(1);
    low->Name = "_LowIncome";

    // The campaign pack adds three rows.
    window = GUI_VoterDetails::PTheWindow;
    std::vector<std::string>& mods = APP_GetModSupport().EnabledMods;
    const std::vector<std::string> enabled = mods;
    mods.clear();
    const int rows = window->CountNeededEffects();
    mods.push_back("campaigncraft");
    EXPECT_EQ(window->CountNeededEffects(), rows + 3);
    mods = enabled;
}

TEST_F(VoterDetails, AGroupWithoutMembersAndTwoSidePanelsSharingTheWidth)
{
    // Without members: no focus group, no tab for it, and no one counted.
    SIM_VoterType* group = Group("Students");
    ASSERT_NE(group, nullptr);
    std::vector<SIM_Voter*> members;
    std::swap(members, group->Members);
    Open(group);
    GUI_VoterDetails* window = GUI_VoterDetails::PTheWindow;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->PFocusGroup, nullptr);
    EXPECT_EQ(window->PFocusGroupButton, nullptr);
    EXPECT_TRUE(UIHarness::TextButtons("VOTDET_FOCUSGROUP").empty());
    EXPECT_EQ(window->PSummary->Membership, "0.00% (0)");
    GUI_VoterDetails::SetTab(1);
    EXPECT_TRUE(window->PSummary->BVisible);
    Ui.StepFrames(1);
    std::swap(members, group->Members);

    // Ministers and intelligence without the campaign: two panels, the first 10 short of its half.
    SIM_VoterType* liked = GroupOfAMinister();
    ASSERT_NE(liked, nullptr);
    Recruiting recruiting(liked, 1);
    std::vector<std::string>& mods = APP_GetModSupport().EnabledMods;
    const std::vector<std::string> enabled = mods;
    mods.clear();
    Open(liked);
    mods = enabled;
    window = GUI_VoterDetails::PTheWindow;
    GUI_VoterDetailsSummary* summary = window->PSummary;
    ASSERT_EQ(summary->PanelCount, 2);
    ASSERT_NE(summary->PMinisters, nullptr);
    ASSERT_NE(summary->PIntel, nullptr);
    EXPECT_EQ(summary->PDonors, nullptr);
    const RECT list = summary->PEffects->Rect;
    EXPECT_EQ(list.bottom, summary->Rect.bottom - 80);
    const int share = (list.right - list.left) / 2;
    const RECT first = summary->PMinisters->Rect, second = summary->PIntel->Rect;
    EXPECT_EQ(first.left, list.left);
    EXPECT_EQ(first.right, list.left + share - 10);
    EXPECT_EQ(second.left, list.left + share);
    EXPECT_EQ(second.right, list.left + 2 * share);
    EXPECT_EQ(first.top, list.bottom + 10);
    EXPECT_EQ(second.bottom, summary->Rect.bottom);
    EXPECT_EQ(window->WindowRect.bottom - window->WindowRect.top,
              GUI_VoterDetails::PanelHeight(1024, true, window->CountNeededEffects()));
    // The ministers' cards: square, touching, centred, on the panel's foot.
    ASSERT_FALSE(summary->PMinisters->Cards.empty());
    const int side = first.bottom - first.top - 25;
    const int count = int(summary->PMinisters->Cards.size());
    const GUI_WindowBase* card = summary->PMinisters->Cards.front();
    EXPECT_NEAR(card->Rect.left, (first.left + first.right) / 2.0 - count * side / 2.0, 1);
    EXPECT_EQ(card->Rect.bottom, first.bottom);
    EXPECT_NEAR(card->Width, side, 1);
    WaitForTransition(Ui, 120);
    Ui.SaveShot("two_side_panels");
}

TEST_F(VoterDetails, TheIntelligenceRowsScrollShowTheirThreatAndLeadToTheIntelligence)
{
    SIM_VoterType* group = Group("Unions");
    ASSERT_NE(group, nullptr);
    ASSERT_GE(SIM_GetPressureGroups().Groups.size(), 4u);
    Recruiting recruiting(group, 4);
    recruiting.Saved[0].first->OrganisationType = SIM_PressureGroupBase::ORGANISATION_PROTEST;
    recruiting.Saved[1].first->OrganisationType = SIM_PressureGroupBase::ORGANISATION_EXTREMIST;
    Open(group);
    Ui.RecordLayout();
    WaitForTransition(Ui, 120);
    GUI_VoterIntel* intel = GUI_VoterDetailsSummary::PTheWindow->PIntel;
    ASSERT_NE(intel, nullptr);
    ASSERT_EQ(intel->Strips.size(), 4u);
    // A 70-pixel panel holds two rows: the bar shows.
    EXPECT_EQ(intel->Shown, 2);
    EXPECT_TRUE(intel->PScrollBar->BVisible);
    Ui.SaveShot("intel_rows");
    Ui.CheckLayout("intel_rows");

    // Names start 30 pixels in, with or without the badge.
    for (int i = 0; i < 2; ++i)
    {
        const GUI_VoterIntelStrip* strip = intel->Strips[size_t(i)];
        EXPECT_EQ(strip->IsExtremist(), i == 1);
        bool found = false;
        for (const UIHarness::DrawnText& text : Ui.LastStrings())
            if (text.Text == strip->Label && text.Ink.left >= strip->Rect.left + 30 &&
                text.Ink.left <= strip->Rect.left + 33)
                found = true;
        EXPECT_TRUE(found) << strip->Label;
    }

    // The wheel over the panel moves one row.
    const RECT panel = intel->Rect;
    Ui.MoveMouse(panel.left + 20, panel.top + 30);
    Ui.Wheel(-1);
    Ui.StepFrames(1);
    EXPECT_EQ(intel->PScrollBar->GetScrollPos(), 1);
    EXPECT_EQ(intel->Strips[0]->PParent, nullptr);
    EXPECT_EQ(intel->Strips[1]->PParent, intel);
    EXPECT_EQ(intel->Strips[1]->Rect.top, panel.top + 24);
    EXPECT_EQ(intel->Strips[2]->Rect.top, panel.top + 44);

    // A threat above 1 fills the bar, below 0 leaves it empty.
    GUI_VoterIntelStrip* strip = intel->Strips[1];
    const float bar = float(strip->Width) * 0.5f - 30;
    struct Case
    {
        float Threat, Fill;
    };
    for (const Case& c : {Case{1.5f, 1}, Case{-0.5f, 0}, Case{0.25f, 0.25f}})
    {
        strip->PGroup->Threat = c.Threat;
        strip->Initialise();
        EXPECT_FLOAT_EQ(strip->BarFill.width, c.Fill * bar) << c.Threat;
        EXPECT_FLOAT_EQ(strip->BarBack.width, bar);
        EXPECT_NEAR(strip->BarFill.vertices[0].x, strip->BarBack.vertices[0].x, 0.01f) << c.Threat;
    }

    // On a panel as narrow as the smallest screen's, the bars make room for the longest name:
    // every name shown is whole, and the bars keep one width so that the threats compare.
    {
        RenderLocked lock;
        intel->SetPosition(float(panel.left), float(panel.top), float(panel.left + 229), float(panel.bottom));
        intel->Resize();
    }
    const GUI_VoterIntelStrip* first = intel->Strips[1];
    EXPECT_GE(first->BarBack.width, GUI_VoterIntelStrip::SHORTEST_BAR);
    EXPECT_LT(first->BarBack.width, float(first->Width) * 0.5f - 30);
    for (const GUI_VoterIntelStrip* row : intel->Strips)
        if (row->PParent == intel)
        {
            EXPECT_EQ(row->Label, row->PGroup->GUIName);
            EXPECT_FLOAT_EQ(row->BarBack.width, first->BarBack.width) << row->Label;
        }
    {
        RenderLocked lock;
        intel->SetPosition(float(panel.left), float(panel.top), float(panel.right), float(panel.bottom));
        intel->Resize();
    }

    // A click on the bar scrolls; anywhere else opens the intelligence.
    const RECT scroll = intel->PScrollBar->Rect;
    Ui.Click((scroll.left + scroll.right) / 2, scroll.bottom - 3);
    EXPECT_EQ(GUI_Intel::PTheWindow, nullptr);
    Ui.Click(panel.left + 5, panel.bottom - 5);
    EXPECT_NE(GUI_Intel::PTheWindow, nullptr);
}

TEST_F(VoterDetails, AllRowsFitWithoutABarAndTheDonorsStandCentred)
{
    SIM_VoterType* group = Group("Unions");
    ASSERT_NE(group, nullptr);
    {
        Recruiting recruiting(group, 2);
        Open(group);
        GUI_VoterIntel* intel = GUI_VoterDetailsSummary::PTheWindow->PIntel;
        ASSERT_NE(intel, nullptr);
        EXPECT_EQ(intel->Shown, 2);
        EXPECT_FALSE(intel->PScrollBar->BVisible);
    }
    // Donors in slots 1 and 3, the second through its second group: side by side, centred.
    SIM_Fundraising& fundraising = SIM_GetFundraising();
    std::unique_ptr<SIM_Donor> saved[SIM_Fundraising::NUM_DONORS];
    for (int i = 0; i < SIM_Fundraising::NUM_DONORS; ++i)
        saved[i] = std::move(fundraising.Donors[i]);
    SIM_VoterType* other = Group("Retired");
    for (int slot : {0, 1, 2, 3})
    {
        fundraising.Donors[slot] = std::make_unique<SIM_Donor>();
        fundraising.Donors[slot]->Name = "Donor " + std::to_string(slot);
        fundraising.Donors[slot]->PSympathyGroup1 = other;
    }
    fundraising.Donors[1]->PSympathyGroup1 = group;
    fundraising.Donors[3]->PSympathyGroup2 = group;
    fundraising.Donors[2].reset();
    {
        RenderLocked lock;
        GUI_VoterTypeDonors donors(group);
        donors.SetPosition(100, 100, 500, 200);
        donors.Initialise();
        EXPECT_EQ(donors.PDonors[0], nullptr);
        EXPECT_EQ(donors.PDonors[2], nullptr);
        ASSERT_NE(donors.PDonors[1], nullptr);
        ASSERT_NE(donors.PDonors[3], nullptr);
        const RECT one = donors.PDonors[1]->Rect, two = donors.PDonors[3]->Rect;
        EXPECT_EQ(one.left, 300 - 75);
        EXPECT_EQ(one.right, 300);
        EXPECT_EQ(two.left, 300);
        EXPECT_EQ(two.right, 375);
        EXPECT_EQ(one.top, 125);
        EXPECT_EQ(two.bottom, 200);
        // A click on a donor opens the campaign dialog on its fundraising.
        EXPECT_TRUE(donors.PDonors[3]->CheckClick(310, 150));
        EXPECT_NE(GUI_Campaigncraft::PTheWindow, nullptr);
        EXPECT_EQ(GUI_Campaigncraft::CurrentTab, 3u);
        GUI_Campaigncraft::Close();
    }
    for (int i = 0; i < SIM_Fundraising::NUM_DONORS; ++i)
        fundraising.Donors[i] = std::move(saved[i]);
}

class VoterDetailsLayout : public ::testing::TestWithParam<std::pair<int, int>>
{
  protected:
    UIHarness Ui{GetParam().first, GetParam().second};
};

TEST_P(VoterDetailsLayout, BothTabsOfEveryGroupKeepTheirTextsInPlace)
{
    ASSERT_TRUE(Ui.Start());
    ASSERT_TRUE(Ui.StartNewGame());
    Ui.RecordLayout();
    const std::string size = std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    // As a player reaches it: a voter strip, the focus-group tab, the close button.
    Ui.ClickByName("VOTERSTRIP_Poor");
    ASSERT_NE(GUI_VoterDetails::PTheWindow, nullptr);
    Ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 120);
    Ui.ClickTextButton("VOTDET_FOCUSGROUP", UIHarness::Frames::Drawn);
    EXPECT_FALSE(GUI_VoterDetails::PTheWindow->PSummary->BVisible);
    Ui.SaveShot("strip_to_focus_group_" + size);
    Ui.CheckLayout("strip_to_focus_group_" + size);
    Ui.ClickByName(GUI_VoterDetails::CLOSE_NAME);
    EXPECT_EQ(GUI_VoterDetails::PTheWindow, nullptr);
    EXPECT_EQ(GUI_VoterDetailsSummary::PTheWindow, nullptr);
    // The group with the longest name is kept as a picture of each tab.
    const std::vector<SIM_VoterType*>& groups = SIM_GetVoterManager().Groups;
    const SIM_VoterType* longest = *std::max_element(
        groups.begin(), groups.end(), [](auto* a, auto* b) { return a->GUIName.size() < b->GUIName.size(); });
    Ui.BCaptureFrames = false;
    bool shotThreePanels = false;
    for (SIM_VoterType* group : groups)
    {
        SCOPED_TRACE(group->Name);
        Open(group);
        GUI_VoterDetails* window = GUI_VoterDetails::PTheWindow;
        ASSERT_NE(window, nullptr);
        EXPECT_GE(window->WindowRect.top, 0);
        EXPECT_LE(window->WindowRect.bottom, GetParam().second);
        // And the first with all three side panels, whose donors' title is the longest.
        const bool threePanels = !shotThreePanels && window->PSummary && window->PSummary->PanelCount == 3;
        shotThreePanels = shotThreePanels || threePanels;
        const bool keep = group == longest || threePanels;
        Ui.BCaptureFrames = keep;
        Ui.StepFrames(1);
        if (keep)
            WaitForTransition(Ui, 120);
        if (group == longest)
            Ui.SaveShot("details_" + size + "_summary");
        if (threePanels)
            Ui.SaveShot("details_" + size + "_three_panels");
        Ui.CheckLayout(group->Name + " summary " + size);
        if (!window->PFocusGroup)
            continue;
        {
            RenderLocked lock;
            GUI_VoterDetails::SetTab(1);
        }
        Ui.StepFrames(1, UIHarness::Frames::Drawn);
        if (keep)
            Ui.SaveShot("details_" + size + "_focus");
        Ui.CheckLayout(group->Name + " focus group " + size);
        Ui.BCaptureFrames = false;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, VoterDetailsLayout,
    ::testing::Values(std::make_pair(1024, 768), std::make_pair(1280, 800), std::make_pair(1920, 1080)),
    [](const auto& info)
    { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });
