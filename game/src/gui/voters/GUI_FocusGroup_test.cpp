// The focus group on a new game of the game's own content: its figures drawn at random from a
// group (seeded, checked by their properties), the click that makes a figure the current voter,
// the voter's facts, the graph of why they feel as they do with its strips and campaign bars,
// and the polls window's focus-group tab at three screen sizes with and without the campaign
// pack. A bare window stands in for the polls window around the tab.
#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "CampaignTestSupport.h"
#include "GEngine.h"
#include "GRand.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Cabinet.h"
#include "GUI_Campaigncraft.h"
#include "GUI_FG_GraphStrip.h"
#include "GUI_FocusGroup.h"
#include "GUI_FocusGroupData.h"
#include "GUI_FocusGroupGraph.h"
#include "GUI_FocusGroupMember.h"
#include "GUI_FocusGroupPeople.h"
#include "GUI_PlusMinusBar.h"
#include "GUI_PollsFocusGroup.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_TextureCache.h"
#include "GUI_WindowBackground.h"
#include "LibColor.h"
#include "LibTextEngine.h"
#include "NewGameFixture.h"
#include "SIM_ElectionManager.h"
#include "SIM_Fundraising.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Names.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_Perceptions.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_PressureGroupManager.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace uitest;

namespace
{
SIM_VoterType* Everyone()
{
    return SIM_GetVoterManager().GetVoterTypeByName("_All_");
}

// The voter with the most to show: the most voter groups, then pressure groups, then the longest name.
SIM_Voter* RichestVoter()
{
    SIM_Voter* best = nullptr;
    auto score = [](SIM_Voter* v)
    { return std::make_tuple(v->Groups.size(), v->Organisations.size(), v->GetFullName().size()); };
    for (SIM_Voter* voter : Everyone()->Members)
        if (!best || score(voter) > score(best))
            best = voter;
    return best;
}

class FocusGroupTest : public NewGameTest
{
  protected:
    void TearDown() override
    {
        RenderLocked lock;
        delete Host;
        Host = nullptr;
        testsupport::SetCampaign(false);
    }
    // A focus group of the group in a host window, at that rectangle, with its members drawn
    // from the seed.
    GUI_FocusGroup* Make(SIM_VoterType* group, RECT rect, int rows, unsigned seed = 7)
    {
        RenderLocked lock;
        delete Host;
        Host = new HostWindow(RECT{rect.left - 40, rect.top - 40, rect.right + 40, rect.bottom + 40});
        auto* focus = new GUI_FocusGroup(group);
        Host->AddChild(focus);
        focus->SetPosition(float(rect.left), float(rect.top), float(rect.right), float(rect.bottom));
        GSrand(seed);
        focus->Initialise(rows);
        return focus;
    }
    static bool AllShown(const GUI_FocusGroup* focus)
    {
        const auto& m = focus->PPeople->Members;
        return std::all_of(m.begin(), m.end(), [](const GUI_FocusGroupMember* x) { return x->BVisible; });
    }
    HostWindow* Host = nullptr;
};

// One place of the membership and opinion fills: its left and right edge and its u range.
struct FocusPiece
{
    int Left, Right;
    float U0, U1;
};

// A float x for which scale * x is exactly the target in float arithmetic, as the strip
// multiplies, so that the fills' edges fall on whole pixels.
float Exact(float target, float scale)
{
    float x = target / scale;
    for (int i = 0; i < 64 && scale * x != target; ++i)
        x = std::nextafter(x, scale * x < target ? 2.0f : -2.0f);
    EXPECT_EQ(scale * x, target);
    return x;
}

void ExpectPiece(const BaseSprite& sprite, const FocusPiece& expected, const std::string& what)
{
    EXPECT_EQ(int(sprite.vertices[0].x), expected.Left) << what;
    EXPECT_EQ(int(sprite.vertices[3].x), expected.Right) << what;
    EXPECT_NEAR(sprite.vertices[0].u, expected.U0, 1e-4) << what;
    EXPECT_NEAR(sprite.vertices[3].u, expected.U1, 1e-4) << what;
}
} // namespace

TEST(FocusGroupRows, TwoRowsOnlyFromTheScreenHeightThatHoldsThem)
{
    struct Case
    {
        int Height;
        bool Campaign;
        int Rows;
    } cases[] = {{839, false, 1}, {840, false, 2}, {914, true, 1},
                 {915, true, 2},  {840, true, 1},  {768, false, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(GUI_PollsFocusGroup::RowsFor(c.Height, c.Campaign), c.Rows)
            << c.Height << " " << c.Campaign;
}

TEST_F(FocusGroupTest, FiguresAreDistinctMembersAndAClickedOneBecomesTheVoterShown)
{
    SIM_VoterType* all = Everyone();
    ASSERT_NE(all, nullptr);
    // 341 pixels hold ten places a row: at left + 0, 34, ..., 306.
    GUI_FocusGroup* focus = Make(all, RECT{100, 60, 441, 740}, 2);
    GUI_FocusGroupPeople* people = focus->PPeople;
    ASSERT_EQ(people->Members.size(), 20u);
    EXPECT_EQ(people->Rect.top, focus->Rect.bottom - 2 * GUI_FocusGroup::ROW_HEIGHT + GUI_FocusGroup::GAP);
    std::set<SIM_Voter*> seen;
    for (size_t i = 0; i < 20; ++i)
    {
        const GUI_FocusGroupMember* m = people->Members[i];
        EXPECT_EQ(m->Rect.left, 100 + 34 * int(i % 10)) << i;
        EXPECT_EQ(m->Rect.top, people->Rect.top + 30 + 68 * int(i / 10)) << i;
        EXPECT_TRUE(m->PVoter->IsInGroup(all)) << i;
        EXPECT_TRUE(seen.insert(m->PVoter).second) << "voter shown twice at " << i;
        EXPECT_FALSE(m->BVisible) << "revealed over the first frames";
    }
    EXPECT_EQ(focus->CurrentVoter, people->Members[0]->PVoter);
    EXPECT_EQ(focus->PData->PVoter, focus->CurrentVoter);
    EXPECT_EQ(focus->PGraph->PVoter, focus->CurrentVoter);
    ASSERT_TRUE(Ui.RunUntil([&] { return AllShown(focus); }, 100, UIHarness::Frames::Drawn));

    // A click on the fourth figure: it turns black, the others rest light grey, and the facts
    // and the graph follow it.
    GUI_FocusGroupMember* fourth = people->Members[3];
    const float cx = fourth->Figure.GetCenterX(), cy = fourth->Figure.GetCenterY();
    // Probed: the figure's own pixels turn near black once it is the current voter.
    auto darkPixels = [&]
    {
        int dark = 0;
        for (int y = fourth->Rect.top; y < fourth->Rect.bottom; ++y)
            for (int x = fourth->Rect.left; x < fourth->Rect.right; ++x)
            {
                const Colour c = Ui.PixelAt(x, y);
                dark += c.R < 40 && c.G < 40 && c.B < 40;
            }
        return dark;
    };
    const int darkBefore = darkPixels();
    Ui.Click(int(cx), int(cy));
    EXPECT_EQ(focus->CurrentVoter, fourth->PVoter);
    Ui.MoveMouse(5, 5, UIHarness::Frames::Drawn);
    EXPECT_GT(darkPixels(), darkBefore + 40);
    for (GUI_FocusGroupMember* m : people->Members)
    {
        int colour[4];
        m->FigureColour(colour);
        const int* expected = m == fourth ? GUI_FocusGroupMember::CURRENT : GUI_FocusGroupMember::RESTING;
        EXPECT_TRUE(std::equal(colour, colour + 4, expected)) << "figure " << m->Rect.left;
    }
    EXPECT_EQ(focus->PData->Values[GUI_FocusGroupData::FACT_NAME], fourth->PVoter->GetFullName());
    EXPECT_EQ(focus->PGraph->PVoter, fourth->PVoter);
    // Under the pointer a figure greys; the first one there is the hovered member.
    GUI_FocusGroupMember* sixth = people->Members[5];
    Ui.MoveMouse(int(sixth->Figure.GetCenterX()), int(sixth->Figure.GetCenterY()));
    int colour[4];
    sixth->FigureColour(colour);
    EXPECT_TRUE(std::equal(colour, colour + 4, GUI_FocusGroupMember::HOVER));
    EXPECT_EQ(people->PHovered, sixth);
    // The edge of the figure's box does not take a click.
    {
        const _D3DTLVERTEX* v = sixth->Figure.vertices;
        EXPECT_FALSE(sixth->CheckClick(v[0].x, v[0].y + 10));
    }

    // A narrower panel keeps the members it still has places for, in their order.
    std::vector<SIM_Voter*> before;
    for (GUI_FocusGroupMember* m : people->Members)
        before.push_back(m->PVoter);
    {
        RenderLocked lock;
        focus->SetPosition(100, 60, 100 + 5 * 34, 740);
        focus->Resize();
    }
    ASSERT_EQ(people->Members.size(), 10u);
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(people->Members[i]->PVoter, before[i]) << i;
}

TEST_F(FocusGroupTest, FewMembersNoMembersAndTheVotersFacts)
{
    SIM_VoterType* group = SIM_GetVoterManager().Groups[3];
    std::vector<SIM_Voter*> members = group->Members;
    ASSERT_GE(members.size(), 3u);

    // Three members for twenty places: at most three figures, all distinct, all of the three.
    group->Members.assign(members.begin(), members.begin() + 3);
    GUI_FocusGroup* focus = Make(group, RECT{100, 60, 441, 740}, 2);
    const auto& few = focus->PPeople->Members;
    EXPECT_GE(few.size(), 1u);
    EXPECT_LE(few.size(), 3u);
    std::set<SIM_Voter*> seen;
    for (const GUI_FocusGroupMember* m : few)
    {
        EXPECT_TRUE(std::find(group->Members.begin(), group->Members.end(), m->PVoter) !=
                    group->Members.end());
        EXPECT_TRUE(seen.insert(m->PVoter).second);
    }

    // No members: no figures, the missing voter reported, the facts and graph left empty.
    Ui.ExpectReport("-- pv");
    group->Members.clear();
    focus = Make(group, RECT{100, 60, 900, 740}, 1);
    EXPECT_TRUE(focus->PPeople->Members.empty());
    EXPECT_EQ(focus->CurrentVoter, nullptr);
    EXPECT_EQ(focus->PData->PVoter, nullptr);
    EXPECT_TRUE(focus->PGraph->Strips.empty());
    Ui.RecordLayout();
    Ui.StepFrames(2);
    for (const UIHarness::DrawnText& text : Ui.LastStrings())
        EXPECT_NE(text.Text, GTranslation::GetString("GUI_VOTER_NAME")) << "facts of no one";
    group->Members = members;
    Ui.RecordLayout(false);

    // The facts: a voter in neither a party nor a pressure group reads "none" for both; two
    // pressure groups are joined by a comma; the income has comma groups after the currency.
    focus = Make(Everyone(), RECT{100, 60, 1180, 740}, 1);
    SIM_Voter* voter = focus->CurrentVoter;
    ASSERT_NE(voter, nullptr);
    SIM_Party* party = voter->PParty;
    std::vector<SIM_PressureGroupBase*> organisations = voter->Organisations;
    const float income = voter->Income;
    SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    ASSERT_NE(mission, nullptr);
    const int low = mission->MinIncome, high = mission->MaxIncome;

    voter->PParty = nullptr;
    voter->Organisations.clear();
    mission->MinIncome = 234567;
    mission->MaxIncome = 4234567;
    voter->Income = 0.25f;
    focus->SetCurrentVoter(voter);
    const std::string none = GTranslation::GetString("GUI_VOTER_PARTY_NONE");
    const std::string* values = focus->PData->Values;
    EXPECT_EQ(values[GUI_FocusGroupData::FACT_PARTY], none);
    EXPECT_EQ(values[GUI_FocusGroupData::FACT_PRESSUREGROUP], none);
    mission->Currency = "Kr ";
    focus->SetCurrentVoter(voter);
    EXPECT_EQ(values[GUI_FocusGroupData::FACT_INCOME],
              "Kr 1,234,567"); // one space, not the currency's own too

    std::vector<SIM_PressureGroupBase*>& groups = SIM_GetPressureGroups().Groups;
    ASSERT_GE(groups.size(), 2u);
    ASSERT_NE(SIM_GetPartyManager().OppositionParty, nullptr);
    voter->PParty = SIM_GetPartyManager().OppositionParty;
    voter->Organisations = {groups[1], groups[0]};
    focus->SetCurrentVoter(voter);
    EXPECT_EQ(values[GUI_FocusGroupData::FACT_PARTY], voter->PParty->Name);
    EXPECT_EQ(values[GUI_FocusGroupData::FACT_PRESSUREGROUP], groups[1]->GUIName + ", " + groups[0]->GUIName);
    EXPECT_EQ(values[GUI_FocusGroupData::FACT_VOTECHANCE], "100%") << "a party member always votes";

    // The columns take the room their texts need: on the panel of the smallest screen the
    // longest names are whole, and only a list of pressure groups past its room ends in dots.
    const int gender = voter->Gender, forename = voter->ForenameIndex, surname = voter->SurnameIndex;
    const SIM_Names& names = SIM_GetNames();
    auto longest = [](const std::vector<std::string>& list)
    {
        return int(std::max_element(list.begin(), list.end(),
                                    [](const std::string& a, const std::string& b)
                                    { return a.size() < b.size(); }) -
                   list.begin());
    };
    voter->Gender = 1;
    voter->ForenameIndex = longest(names.MaleForenames);
    voter->SurnameIndex = longest(names.Surnames);
    for (const int width : {1080, 748})
    {
        {
            RenderLocked lock;
            focus->SetPosition(100, 60, float(100 + width), 740);
            focus->Resize();
            focus->SetCurrentVoter(voter);
        }
        for (const GUI_FocusGroupData::FACT fact :
             {GUI_FocusGroupData::FACT_NAME, GUI_FocusGroupData::FACT_OPINION, GUI_FocusGroupData::FACT_PARTY,
              GUI_FocusGroupData::FACT_VOTECHANCE, GUI_FocusGroupData::FACT_INCOME})
            EXPECT_EQ(focus->PData->CroppedValues[fact], values[fact]) << width;
        for (int i = 0; i < GUI_FocusGroupData::FACT_COUNT; ++i)
            EXPECT_EQ(focus->PData->CroppedLabels[i], focus->PData->Labels[i]) << width;
    }
    voter->Gender = gender;
    voter->ForenameIndex = forename;
    voter->SurnameIndex = surname;

    // Without the everyone group the tab reports it and holds no focus group.
    Ui.ExpectReport("-- pall");
    {
        RenderLocked lock;
        Everyone()->Name = "_Nobody_";
        auto* tab = new GUI_PollsFocusGroup;
        Host->AddChild(tab);
        tab->SetPosition(100, 60, 1180, 740);
        tab->Resize();
        EXPECT_EQ(tab->PFocusGroup, nullptr);
        SIM_GetVoterManager().GetVoterTypeByName("_Nobody_")->Name = "_All_";
    }
    Ui.StepFrames(1);

    voter->PParty = party;
    voter->Organisations = organisations;
    voter->Income = income;
    mission->MinIncome = low;
    mission->MaxIncome = high;
}

TEST_F(FocusGroupTest, TheGraphExplainsTheVoterWithStripsCircleAndCampaignBars)
{
    testsupport::SetCampaign(true);
    SIM_Voter* voter = RichestVoter();
    ASSERT_NE(voter, nullptr);
    GUI_FocusGroup* focus = Make(Everyone(), RECT{100, 60, 1180, 740}, 1);
    GUI_FocusGroupGraph* graph = focus->PGraph;
    ASSERT_TRUE(graph->BCampaign);

    // Strip geometry: membership fills of lengths below 16, 16 to 31 and from 32, and opinion
    // fills of half-lengths below 16, 16 to 23 and from 24 each way, on a bar 130 wide.
    {
        RenderLocked lock;
        struct MembershipCase
        {
            float L;
            FocusPiece Left, Right;
            int MiddleWidth;
        } memberships[] = {
            {10, {270, 280, 1 - 10 * 0.03125f, 0.5f}, {0, 0, 0, 0}, 0},
            {16, {270, 286, 1, 0.5f}, {286, 286, 0.5f, 0.5f}, 0},
            {26, {270, 286, 1, 0.5f}, {286, 296, 0.5f, 0.5f + 10 * 0.03125f}, 0},
            {32, {270, 286, 1, 0.5f}, {286, 302, 0.5f, 1}, 0},
            {91, {270, 286, 1, 0.5f}, {345, 361, 0.5f, 1}, 59},
        };
        for (const MembershipCase& c : memberships)
        {
            GUI_FG_GraphStrip strip("row", Exact(c.L, 130.0f), 0);
            strip.SetPosition(100, 100, 700, 125);
            strip.Resize();
            const std::string what = "membership fill " + std::to_string(c.L);
            ExpectPiece(strip.Sprites[GUI_FG_GraphStrip::MEMBERSHIP_LEFT], c.Left, what + " left");
            if (c.L >= 16)
                ExpectPiece(strip.Sprites[GUI_FG_GraphStrip::MEMBERSHIP_RIGHT], c.Right, what + " right");
            EXPECT_NEAR(strip.Sprites[GUI_FG_GraphStrip::MEMBERSHIP_MIDDLE].width, float(c.MiddleWidth), 1e-3)
                << what;
            // The tracks: caps 32 wide at the bar's ends.
            ExpectPiece(strip.Sprites[GUI_FG_GraphStrip::MEMBERSHIP_BG_LEFT], {270, 302, 0, 0.25f}, what);
            ExpectPiece(strip.Sprites[GUI_FG_GraphStrip::MEMBERSHIP_BG_RIGHT], {368, 400, 0.75f, 1}, what);
            ExpectPiece(strip.Sprites[GUI_FG_GraphStrip::OPINION_BG_LEFT], {410, 442, 0, 0.25f}, what);
        }
        // The opinion bar runs from 410 to 540, its middle at 475.
        struct OpinionCase
        {
            float T;
            int EndWidth, StartWidth, MiddleWidth;
        } opinions[] = {{10, 10, 0, 0}, {16, 16, 0, 0}, {20, 16, 0, 4}, {24, 16, 8, 0}, {50, 16, 8, 26}};
        for (const OpinionCase& c : opinions)
            for (int sign : {1, -1})
            {
                GUI_FG_GraphStrip strip("row", 0, float(sign) * Exact(c.T, 65.0f));
                strip.SetPosition(100, 100, 700, 125);
                strip.Resize();
                const std::string what = "opinion fill " + std::to_string(sign * c.T);
                const BaseSprite& end = strip.Sprites[GUI_FG_GraphStrip::OPINION_END];
                const BaseSprite& start = strip.Sprites[GUI_FG_GraphStrip::OPINION_START];
                const BaseSprite& middle = strip.Sprites[GUI_FG_GraphStrip::OPINION_MIDDLE];
                EXPECT_NEAR(end.width, float(c.EndWidth), 1e-3) << what;
                EXPECT_NEAR(start.width, float(c.StartWidth), 1e-3) << what;
                EXPECT_NEAR(middle.width, float(c.MiddleWidth), 1e-3) << what;
                // The end reaches 475 +- T; the start, when there is one, begins at 475.
                const int tip = 475 + sign * int(c.T);
                EXPECT_EQ(int(sign > 0 ? end.vertices[3].x : end.vertices[0].x), tip) << what;
                if (c.T < 16)
                {
                    EXPECT_EQ(int(sign > 0 ? end.vertices[0].x : end.vertices[3].x), 475) << what;
                }
                if (c.StartWidth > 0)
                {
                    EXPECT_EQ(int(sign > 0 ? start.vertices[0].x : start.vertices[3].x), 475) << what;
                }
                // Mirrored to the left: the end's outer texels at the tip either way.
                const float tipU = sign > 0 ? end.vertices[3].u : end.vertices[0].u;
                EXPECT_NEAR(tipU, 1, 1e-4) << what;
            }
    }

    // Why-lines: the link's weight, plus the group's frequency for a group without the
    // computed-membership flag, clamped to 0..1; the opinion clamped to -1..1.
    SIM_VoterType* group = nullptr;
    for (SIM_VoterType* g : SIM_GetVoterManager().Groups)
    {
        float w = 0;
        if (g->Name != "_All_" && voter->IsInGroup(g) && voter->GetRawWeight(g, w))
            group = g;
    }
    ASSERT_NE(group, nullptr);
    float weight = 0;
    voter->GetRawWeight(group, weight);
    const float frequency = group->Frequency.Value, happiness = group->Value;
    const bool flag = group->BComputedMembership;
    struct LineCase
    {
        float Weight, Frequency;
        bool Flag;
        float Happiness, Membership, Opinion;
    } lines[] = {{0.3f, 0.2f, false, 0.4f, 0.5f, 0.4f},
                 {0.3f, 0.2f, true, -0.4f, 0.3f, -0.4f},
                 {0.9f, 0.4f, false, 1.5f, 1, 1},
                 {-0.2f, 0.1f, true, -1.5f, 0, -1}};
    for (const LineCase& c : lines)
    {
        voter->SetRawWeight(group, c.Weight);
        group->Frequency.Value = c.Frequency;
        group->BComputedMembership = c.Flag;
        group->Value = c.Happiness;
        graph->SetVoter(voter);
        const auto it = std::find_if(graph->Strips.begin(), graph->Strips.end(),
                                     [&](GUI_FG_GraphStrip* s) { return s->Label == group->GUIName; });
        ASSERT_NE(it, graph->Strips.end());
        EXPECT_NEAR((*it)->Membership, c.Membership, 1e-5) << c.Weight << " " << c.Flag;
        EXPECT_NEAR((*it)->Opinion, c.Opinion, 1e-5) << c.Happiness;
    }
    voter->SetRawWeight(group, weight);
    group->Frequency.Value = frequency;
    group->BComputedMembership = flag;
    group->Value = happiness;

    // The campaign bars: the raw terms with the option off; with it on, scaled by
    // 1 - (income * 0.5 + 0.5) * education, within 0..1.
    SIM_Perceptions& perceptions = SIM_GetPerceptions();
    SIM_Fundraising& fundraising = SIM_GetFundraising();
    SIM_SimValue* education = SIM_GetSimValueManager().PCachedValues[SIM_SimValueManager::EDUCATION];
    ASSERT_NE(education, nullptr);
    ASSERT_NE(voter->PIncomeNeuron, nullptr);
    const float impact = perceptions.TotalImpact, spend = fundraising.RelativeSpend;
    const float taught = education->Value, earned = voter->PIncomeNeuron->Value;
    const float ministers = SIM_GetElections().GetMinisterEffect();
    const bool link = APP_GetOptions().GetBool("EDUCATION_VOTE_LINK");
    perceptions.TotalImpact = 0.2f;
    fundraising.RelativeSpend = -0.1f;
    APP_GetOptions().Set("EDUCATION_VOTE_LINK", 0.0f);
    graph->SetVoter(voter);
    EXPECT_FLOAT_EQ(graph->Bars[GUI_FocusGroupGraph::BAR_PERCEPTIONS]->Value, 0.2f);
    EXPECT_FLOAT_EQ(graph->Bars[GUI_FocusGroupGraph::BAR_FUNDING]->Value, -0.1f);
    EXPECT_FLOAT_EQ(graph->Bars[GUI_FocusGroupGraph::BAR_MINISTERS]->Value, ministers);
    APP_GetOptions().Set("EDUCATION_VOTE_LINK", 1.0f);
    for (float i : {-1.0f, 0.0f, 1.0f})
        for (float e : {0.0f, 0.5f, 1.0f})
        {
            voter->PIncomeNeuron->Value = i;
            education->Value = e;
            graph->SetVoter(voter);
            const float factor = std::clamp(1 - (i * 0.5f + 0.5f) * e, 0.0f, 1.0f);
            EXPECT_NEAR(graph->Bars[GUI_FocusGroupGraph::BAR_PERCEPTIONS]->Value, 0.2f * factor, 1e-6)
                << i << " " << e;
            EXPECT_NEAR(graph->Bars[GUI_FocusGroupGraph::BAR_FUNDING]->Value, -0.1f * factor, 1e-6)
                << i << " " << e;
            EXPECT_NEAR(graph->Bars[GUI_FocusGroupGraph::BAR_MINISTERS]->Value, ministers * factor, 1e-6);
        }
    APP_GetOptions().Set("EDUCATION_VOTE_LINK", link ? 1.0f : 0.0f);
    perceptions.TotalImpact = impact;
    fundraising.RelativeSpend = spend;
    education->Value = taught;
    voter->PIncomeNeuron->Value = earned;

    // An approval of one half is green and reads "50.00%"; just below it is red.
    const float approval = voter->Approval;
    voter->Approval = 0.5f;
    focus->SetCurrentVoter(voter);
    Ui.StepFrames(1);
    EXPECT_EQ(graph->ApprovalText, "50.00%");
    EXPECT_EQ(graph->ApprovalCircle.vertices[0].diffuse, LibColor(32, 150, 32, 255).Packed());
    EXPECT_EQ(graph->ApprovalBox.right - graph->ApprovalBox.left, 130);
    voter->Approval = 0.4999f;
    focus->SetCurrentVoter(voter);
    Ui.StepFrames(1);
    EXPECT_EQ(graph->ApprovalText, "49.99%");
    EXPECT_EQ(graph->ApprovalCircle.vertices[0].diffuse, LibColor(150, 32, 32, 255).Packed());
    voter->Approval = approval;

    // Probed: a strip of membership 0.5 fills blue to 65 pixels of its 130; an opinion of 0.6
    // fills green 39 pixels right of the middle, -0.6 red to the left.
    GUI_FG_GraphStrip* plus = nullptr;
    GUI_FG_GraphStrip* minus = nullptr;
    {
        RenderLocked lock;
        plus = new GUI_FG_GraphStrip("plus", 0.5f, 0.6f);
        minus = new GUI_FG_GraphStrip("minus", 0.5f, -0.6f);
        Host->AddChild(plus);
        Host->AddChild(minus);
        plus->SetPosition(100, 750, 700, 775);
        minus->SetPosition(100, 775, 700, 800);
        plus->Resize();
        minus->Resize();
    }
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.SaveShot("strips");
    const int y = 762 + 3, y2 = 787 + 3;
    const Colour blue{24, 134, 207}, green{155, 231, 97}, red{231, 85, 85};
    Ui.CheckProbes({{270 + 30, y, blue, 30}, {475 + 20, y, green, 30}, {475 - 20, y2, red, 30}});
    auto isBlue = [&](int px, int py)
    {
        const Colour c = Ui.PixelAt(px, py);
        return c.B > c.R + 100;
    };
    auto isGreen = [&](int px, int py)
    {
        const Colour c = Ui.PixelAt(px, py);
        return c.G > c.B + 80 && c.G > c.R + 40;
    };
    EXPECT_FALSE(isBlue(270 + 90, y)) << "past the membership";
    EXPECT_FALSE(isGreen(475 - 20, y)) << "left of a positive opinion";
    EXPECT_FALSE(isGreen(475 + 50, y)) << "past the opinion";
}

TEST_F(FocusGroupTest, ManyRowsScrollWithTheCampaignBarsBelowAndNoBarsWithoutThePack)
{
    SIM_Voter* voter = RichestVoter();
    ASSERT_NE(voter, nullptr);
    testsupport::SetCampaign(true);
    Ui.RecordLayout();
    GUI_FocusGroupGraph* graph = nullptr;
    // Room for five rows below the headings.
    const RECT rect{100, 100, 1000, 100 + 25 + 5 * 25};
    {
        RenderLocked lock;
        Host = new HostWindow(RECT{60, 60, 1040, 300});
        graph = new GUI_FocusGroupGraph;
        Host->AddChild(graph);
        graph->SetPosition(float(rect.left), float(rect.top), float(rect.right), float(rect.bottom));
        graph->SetVoter(voter);
    }
    const int rows = int(graph->Strips.size());
    ASSERT_GE(rows, 4) << "the richest voter belongs to a few groups";
    EXPECT_EQ(graph->ItemCount, rows + 3);
    EXPECT_EQ(graph->VisibleCount, 5);
    EXPECT_TRUE(graph->PScrollBar->BVisible);
    EXPECT_EQ(graph->PScrollBar->Rect.left, rect.right - 10);
    EXPECT_EQ(graph->PScrollBar->Rect.top, rect.top);
    EXPECT_EQ(graph->PScrollBar->GetMaxScrollPos(), rows + 3 - 5);
    // The wheel over the graph scrolls the rows; the bars follow the last row shown.
    PointAt(500, 180);
    for (int i = 0; i < rows; ++i)
        graph->MouseWheelDown();
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    const int position = graph->PScrollBar->GetScrollPos();
    EXPECT_GT(position, 0);
    EXPECT_EQ(graph->Strips[size_t(position)]->PParent, graph);
    EXPECT_EQ(graph->Strips[size_t(position)]->Rect.top, rect.top + 25);
    EXPECT_EQ(graph->Strips[0]->PParent, nullptr);
    const int shown = rows - position;
    int y = rect.top + 25 + 25 * shown;
    for (int b = 0; b < GUI_FocusGroupGraph::BAR_COUNT; ++b)
    {
        if (y > rect.bottom - 25)
        {
            EXPECT_FALSE(graph->BPlaced[b]) << b;
            continue;
        }
        EXPECT_TRUE(graph->BPlaced[b]) << b;
        EXPECT_EQ(graph->Bars[b]->Rect.top, y) << b;
        EXPECT_EQ(graph->Bars[b]->Rect.left, rect.left + 180) << b;
        y += 25;
    }
    Ui.SaveShot("scrolled");
    Ui.CheckLayout("scrolled with the bars");

    // The bars open where their terms are made: the campaign dialog on its perceptions and the
    // cabinet.
    ASSERT_TRUE(graph->BPlaced[GUI_FocusGroupGraph::BAR_PERCEPTIONS] &&
                graph->BPlaced[GUI_FocusGroupGraph::BAR_MINISTERS]);
    const RECT p = graph->Bars[GUI_FocusGroupGraph::BAR_PERCEPTIONS]->Rect;
    Ui.Click((p.left + p.right) / 2, (p.top + p.bottom) / 2);
    EXPECT_NE(GUI_Campaigncraft::PTheWindow, nullptr);
    EXPECT_EQ(GUI_Campaigncraft::CurrentTab, 4u);
    {
        RenderLocked lock;
        GUI_Campaigncraft::Close();
    }
    const RECT m = graph->Bars[GUI_FocusGroupGraph::BAR_MINISTERS]->Rect;
    Ui.Click((m.left + m.right) / 2, (m.top + m.bottom) / 2);
    EXPECT_NE(GUI_Cabinet::PTheWindow, nullptr);
    {
        RenderLocked lock;
        GUI_Cabinet::Close(0);
    }
    Ui.StepFrames(2);

    // Without the pack: no bars and no bar labels; the rows alone are counted.
    testsupport::SetCampaign(false);
    {
        RenderLocked lock;
        delete graph;
        graph = new GUI_FocusGroupGraph;
        Host->AddChild(graph);
        graph->SetPosition(100, 80, 1000, 290);
        graph->SetVoter(voter);
    }
    Ui.StepFrames(1);
    for (GUI_PlusMinusBar* bar : graph->Bars)
        EXPECT_EQ(bar, nullptr);
    EXPECT_EQ(graph->ItemCount, rows);
    for (const UIHarness::DrawnText& text : Ui.LastStrings())
        for (const char* key : {"FOCUS_GROUP_PERCEPTION", "FOCUS_GROUP_FUNDING", "FOCUS_GROUP_CAMPAIGN"})
            EXPECT_NE(text.Text, GTranslation::GetString(key));
    Ui.CheckLayout("graph without the pack");
}

namespace
{
// The polls window's focus-group tab on a screen of each size, in a stand-in for the polls
// window's rectangle and panel.
class PollsFocusTab : public ::testing::TestWithParam<std::pair<int, int>>
{
  protected:
    PollsFocusTab() : Ui(GetParam().first, GetParam().second) {}
    void TearDown() override
    {
        RenderLocked lock;
        delete Host;
        testsupport::SetCampaign(false);
    }
    void Open()
    {
        RenderLocked lock;
        delete Host;
        const int W = Ui.ScreenWidth, H = Ui.ScreenHeight;
        const int width = W >= 1600 ? 1500 : W >= 1280 ? 1240 : 1024;
        const int half = H >= 1200 ? 520 : H >= 1000 ? 420 : 370;
        const RECT window{W / 2 - width / 2, H / 2 - half, W / 2 + width / 2, H / 2 + half};
        Host = new HostWindow(window);
        Tab = new GUI_PollsFocusGroup;
        Host->AddChild(Tab);
        Tab->SetPosition(float(window.left), float(window.top + 50), float(window.right),
                         float(window.bottom - 13));
        Tab->Resize();
    }
    // Draws the tab until its figures show, then shows the richest voter; checks the layout.
    void Check(const std::string& where, bool campaign)
    {
        testsupport::SetCampaign(campaign);
        Open();
        Ui.StepFrames(1);
        GUI_FocusGroup* focus = Tab->PFocusGroup;
        ASSERT_NE(focus, nullptr);
        ASSERT_NE(focus->PPeople, nullptr) << "initialised on the first draw";
        EXPECT_EQ(focus->Rows, GUI_PollsFocusGroup::RowsFor(Ui.ScreenHeight, campaign));
        ASSERT_TRUE(Ui.RunUntil(
            [&]
            {
                const auto& m = focus->PPeople->Members;
                return !m.empty() && std::all_of(m.begin(), m.end(), [](auto* x) { return x->BVisible; });
            },
            100));
        EXPECT_EQ(Tab->PPicturedVoter, focus->CurrentVoter);
        {
            RenderLocked lock;
            focus->SetCurrentVoter(RichestVoter());
        }
        Ui.StepFrames(2, UIHarness::Frames::Drawn);
        EXPECT_EQ(Tab->PPicturedVoter, RichestVoter()) << "the picture follows the voter";
        EXPECT_LE(focus->PPeople->Rect.bottom, Tab->Rect.bottom);
        EXPECT_GE(focus->PGraph->Rect.bottom - focus->PGraph->Rect.top, 25 * 4) << where;
        Ui.SaveShot(where);
        Ui.CheckLayout(where);
        if (!campaign)
            return;
        // A voter of few groups leaves room for the campaign bars and their labels.
        SIM_Voter* plain = nullptr;
        for (SIM_Voter* voter : Everyone()->Members)
            if (!plain || voter->Groups.size() < plain->Groups.size())
                plain = voter;
        {
            RenderLocked lock;
            focus->SetCurrentVoter(plain);
        }
        Ui.StepFrames(1, UIHarness::Frames::Drawn);
        EXPECT_TRUE(focus->PGraph->BPlaced[GUI_FocusGroupGraph::BAR_MINISTERS]) << where;
        Ui.SaveShot(where + "_bars");
        Ui.CheckLayout(where + "_bars");
    }
    UIHarness Ui;
    HostWindow* Host = nullptr;
    GUI_PollsFocusGroup* Tab = nullptr;
};
} // namespace

TEST_P(PollsFocusTab, KeepsItsTextsApartWithAndWithoutThePackAndDrawsANewGroupOnItsButton)
{
    ASSERT_TRUE(Ui.Start());
    ASSERT_TRUE(Ui.StartNewGame());
    // The pointer rests in the panel's empty bottom-left corner, away from the top strip's tooltips.
    const int width = Ui.ScreenWidth >= 1600 ? 1500 : Ui.ScreenWidth >= 1280 ? 1240 : 1024;
    const int half = Ui.ScreenHeight >= 1000 ? 420 : 370;
    Ui.MoveMouse(Ui.ScreenWidth / 2 - width / 2 + 30, Ui.ScreenHeight / 2 + half - 30);
    Ui.RecordLayout();
    const std::string size = std::to_string(Ui.ScreenWidth) + "x" + std::to_string(Ui.ScreenHeight);
    Check("tab_" + size, false);
    Check("tab_campaign_" + size, true);

    // The button draws a new focus group of everyone.
    std::vector<SIM_Voter*> before;
    for (GUI_FocusGroupMember* m : Tab->PFocusGroup->PPeople->Members)
        before.push_back(m->PVoter);
    Ui.ClickTextButton("POLLS_FOCUSGROUP_POPULATE");
    Ui.StepFrames(2);
    ASSERT_NE(Tab->PFocusGroup, nullptr);
    ASSERT_NE(Tab->PFocusGroup->PPeople, nullptr);
    std::vector<SIM_Voter*> after;
    for (GUI_FocusGroupMember* m : Tab->PFocusGroup->PPeople->Members)
        after.push_back(m->PVoter);
    EXPECT_FALSE(after.empty());
    EXPECT_NE(after, before);
    EXPECT_EQ(Tab->PFocusGroup->CurrentVoter, Tab->PFocusGroup->PPeople->GetFirstVoter());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PollsFocusTab,
    ::testing::Values(std::make_pair(1024, 768), std::make_pair(1280, 800), std::make_pair(1920, 1080)),
    [](const auto& info)
    { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });
