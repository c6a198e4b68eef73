/*
 * Lays out and draws one voter group's summary: a block of statistics beside the graph, the
 * effects list under both, and up to three side panels at the foot. Initialise has to follow
 * construction before SetTab or Resize is called, since both use the graph and the list unchecked.
 * It also decides which side panels exist and formats the statistics once, so Draw shows the texts
 * as they were when the summary was initialised. SetTab keeps the graph, the list, its title and
 * its signs on the same subject.
 */
#include "GUI_VoterDetailsSummary.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_EffectStrip.h"
#include "GUI_EffectsList.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_VoterDetailsGraph.h"
#include "GUI_VoterIntel.h"
#include "GUI_VoterMinisters.h"
#include "GUI_VoterTypeDonors.h"
#include "LibTextEngine.h"
#include "SIM_CampaignContent.h"
#include "SIM_Format.h"
#include "SIM_Fundraising.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_PressureGroupManager.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Simulation.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "Utilities.h"

#include <algorithm>
#include <iterator>

bool GUI_VoterDetailsSummary::HasSympatheticMinister(const SIM_VoterType* group)
{
    // Ministers without a current job are passed over, whatever their sympathies; with no
    // ministers the answer is false.
    const std::vector<SIM_Minister*>& ministers = SIM_GetMinisters().Ministers;
    return std::any_of(ministers.begin(), ministers.end(),
                       [group](const SIM_Minister* minister)
                       { return minister->GetCurrentJob() && minister->Sympathises(group); });
}

bool GUI_VoterDetailsSummary::HasRecruitingPressureGroup(const SIM_VoterType* group)
{
    const std::vector<SIM_PressureGroupBase*>& groups = SIM_GetPressureGroups().Groups;
    return std::any_of(groups.begin(), groups.end(),
                       [group](const SIM_PressureGroupBase* pressure)
                       { return pressure->BaseGroup == group; });
}

namespace
{
// Empties the list: a tab whose neuron is missing shows no rows rather than the last tab's.
void ClearList(GUI_EffectsList* list)
{
    for (GUI_EffectStrip* strip : list->Strips)
    {
        // A strip that is still a child is detached before it is deleted, so that the list keeps
        // no child pointer to freed memory.
        if (strip->PParent == list)
            list->RemoveChild(strip);
        delete strip;
    }
    // Whatever still refers to the old strips is reset before RefreshList runs.
    list->Strips.clear();
    list->VisibleStrips.clear();
    list->LastMouseover = -1;
    list->PNeuron = nullptr;
    if (list->PScrollBar)
        list->PScrollBar->SetScrollPos(0);
    list->RefreshList();
}
} // namespace

GUI_VoterDetailsSummary::GUI_VoterDetailsSummary(SIM_VoterType* group) : PGroup(group)
{
    PTheWindow = this;
}

GUI_VoterDetailsSummary::~GUI_VoterDetailsSummary()
{
    LeaveTheWindow();
}

std::string GUI_VoterDetailsSummary::MembershipText(int members, int voters, float population)
{
    // With no voters the share is 0 instead of a division by zero, but the people are still
    // counted: 3 members at a population of 10 give "0.00% (30)". Normally 12 of 1000 at 15000
    // give "1.20% (180,000)". The product is taken in double and its fraction dropped.
    const double share = voters > 0 ? double(members) / double(voters) * 100.0 : 0.0;
    const long people = static_cast<long>(double(members) * double(population));
    return SIM_Format("%.2f%% (%s)", share, NumToDelimitedChar(people).c_str());
}

void GUI_VoterDetailsSummary::Initialise()
{
    CurrentTab = TAB_HAPPINESS;
    PGraph = AddNewChild<GUI_VoterDetailsGraph>(PGroup, GetIncomeNeuron());
    PEffects = new GUI_EffectsList(PGroup);
    PEffects->SetName(EFFECTS_NAME);
    PEffects->Initialise(GTranslation::GetString("VOTER_DETAILS_INFLUENCES"), GUI_EffectsList::TYPE_INPUTS);
    AddChild(PEffects);

    PanelCount = 0;
    // Fundraising is asked only when the campaign content is enabled.
    BHasDonors = SIM_IsCampaignEnabled() && SIM_GetFundraising().CountSympatheticMinisters(PGroup) > 0;
    BHasMinisters = HasSympatheticMinister(PGroup);
    BHasIntel = HasRecruitingPressureGroup(PGroup);
    // Has to equal the number of panels created below, because Resize divides the width by it and
    // uses it to find the last panel.
    PanelCount = int(BHasDonors) + int(BHasMinisters) + int(BHasIntel);
    if (BHasMinisters)
    {
        PMinisters = new GUI_VoterMinisters(PGroup);
        PMinisters->Initialise();
        AddChild(PMinisters);
    }
    if (BHasIntel)
    {
        PIntel = new GUI_VoterIntel(PGroup);
        PIntel->Initialise();
        AddChild(PIntel);
    }
    if (BHasDonors)
    {
        PDonors = new GUI_VoterTypeDonors(PGroup);
        PDonors->Initialise();
        AddChild(PDonors);
    }

    PercentageLabel = GTranslation::GetString("VOTTYPE_PERCENTAGE");
    OpinionLabel = GTranslation::GetString("VOTTYPE_OPINION");
    CynicismLabel = GTranslation::GetString("VOTTYPE_CYNICISM");
    // Without a current mission the population counts as 0: the percentage stays right and the
    // number of people reads 0.
    const SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    Membership = MembershipText(int(PGroup->Members.size()), int(SIM_GetVoterManager().Voters.size()),
                                mission ? mission->Population : 0.0f);
    // Moves the opinion from the range -1 to 1 onto 0 to 1 for the name lookup, so -0.5 becomes
    // 0.25 and a neutral 0 becomes 0.5. Cynicism is passed on as it is.
    Opinion = GTranslation::GetValueName((PGroup->Value + 1.0f) * 0.5f, "opinion_of_government");
    Cynicism = GTranslation::GetValueName(PGroup->Cynicism.Value, "cynicism");
    // Comes last, as the layout depends on PanelCount and on the panels that were created.
    Resize();
}

SIM_Neuron* GUI_VoterDetailsSummary::GetIncomeNeuron() const
{
    const char* band = nullptr;
    if (PGroup->Name == "Poor")
        band = "_LowIncome";
    else if (PGroup->Name == "MiddleIncome")
        band = "_MiddleIncome";
    else if (PGroup->Name == "Wealthy")
        band = "_HighIncome";
    // A missing band value is reported and then returned as null; the graph's constructor and
    // SetTab both cope with that.
    SIM_Neuron* neuron =
        band ? static_cast<SIM_Neuron*>(SIM_GetSimValueManager().GetSimValue(band)) : &PGroup->Income;
    GAssert(neuron != nullptr, "GUI_VoterDetailsSummary", 210, "%s", "pneuron");
    return neuron;
}

SIM_Neuron* GUI_VoterDetailsSummary::GetMembershipNeuron(bool& invert) const
{
    SIM_Neuron* const* globals = SIM_GetSimulation().Globals;
    // Opposite groups share one global neuron, so one of each pair sees it with turned signs: an
    // input that raises the socialism value counts the other way for "Capitalist" than for
    // "Socialist".
    invert = PGroup->Name == "Capitalist" || PGroup->Name == "Conservatives";
    if (PGroup->Name == "Socialist" || PGroup->Name == "Capitalist")
        return globals[SIM_Simulation::GLOBAL_SOCIALISM];
    if (PGroup->Name == "Liberal" || PGroup->Name == "Conservatives")
        return globals[SIM_Simulation::GLOBAL_LIBERALISM];
    // All other groups are explained by their own Frequency, although the membership graph plots
    // Percentage.
    return &PGroup->Frequency;
}

void GUI_VoterDetailsSummary::SetTab(unsigned long tab)
{
    // Checked before anything changes, so a wrong value cannot leave CurrentTab, the graph and the
    // list on different tabs.
    if (tab > TAB_INCOME)
        return;
    CurrentTab = int(tab);
    PGraph->SetCurrentTab(tab);
    bool invert = false;
    SIM_Neuron* neuron = PGroup;
    const char* title = "VOTER_DETAILS_INFLUENCES";
    if (tab == TAB_MEMBERSHIP)
    {
        neuron = GetMembershipNeuron(invert);
        title = "VOTER_DETAILS_MEMBERSHIP_INF";
    }
    else if (tab == TAB_INCOME)
    {
        neuron = GetIncomeNeuron();
        title = "VOTER_DETAILS_INCOME_INF";
    }
    // Set on every tab change, false included; otherwise the turned signs of a membership tab
    // would carry over to happiness or income.
    PEffects->SetInvert(invert);
    if (neuron)
        PEffects->SetNeuron(neuron);
    else
        ClearList(PEffects);
    PEffects->SetTitle(GTranslation::GetString(title));
}

void GUI_VoterDetailsSummary::Resize()
{
    // The order matters from here on: the list hangs from the graph's bottom, the panels from the
    // list's bottom, and the statistics fill what is left beside the graph.
    PGraph->SetPosition(float(Rect.right - GRAPH_WIDTH), float(Rect.top + GRAPH_TOP), float(Rect.right),
                        float(Rect.top + GRAPH_BOTTOM));
    const RECT& graph = PGraph->Rect;
    // Where the donors' title needs two lines in its share of the row (on a narrow screen), the
    // row grows by a line, so that the title reads whole at its font's size.
    int bottom = PanelCount > 0 ? LIST_BOTTOM_PANELS : LIST_BOTTOM;
    // Whole pixels only: a summary 1000 wide leaves 724 for the row, so three panels get 241 each
    // and one pixel stays unused at the right.
    const int share = PanelCount > 0 ? (Rect.right - Rect.left - LIST_LEFT) / PanelCount : 0;
    if (PDonors && GUI_VoterSidePanelTitleLines(PDonors->Title, float(share - PANEL_GAP)) == 2)
        bottom += GUI_VoterMinisters::TITLE_ROOM;
    // A larger bottom shortens the list, and the panels, which start below it and end at the
    // window's foot, grow by the same amount. At the usual 80 they are 70 high.
    PEffects->SetPosition(float(Rect.left + LIST_LEFT), float(graph.bottom), float(Rect.right),
                          float(Rect.bottom - bottom));
    const RECT& list = PEffects->Rect;
    if (PanelCount > 0)
    {
        GUI_WindowBase* panels[] = {PMinisters, PIntel, PDonors};
        int placed = 0;
        for (GUI_WindowBase* panel : panels)
        {
            // Absent panels take no slot, so the others close up in this fixed order.
            if (!panel)
                continue;
            const int left = list.left + share * placed;
            ++placed;
            // The counter has already moved on, so it equals PanelCount for the last panel, which
            // keeps its full share. Two panels with a share of 362 span 0 to 352 and 362 to 724,
            // measured from the list's left.
            const int right = left + share - (placed < PanelCount ? PANEL_GAP : 0);
            panel->SetPosition(float(left), float(list.bottom + PANEL_GAP), float(right), float(Rect.bottom));
        }
    }
    StatsRect = RECT{list.left, Rect.top + GRAPH_TOP, graph.left - STATS_GAP, list.top - STATS_GAP};
    GUI_WindowBase::Resize();
}

void GUI_VoterDetailsSummary::Draw()
{
    if (!BVisible)
        return;
    GEngine::GetEngine()->FillRect(&StatsRect, STATS_FILL);
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    const float width = float(StatsRect.right - StatsRect.left);
    const std::string* lines[] = {&PercentageLabel, &Membership,    &OpinionLabel,
                                  &Opinion,         &CynicismLabel, &Cynicism};
    int y = StatsRect.top + FIRST_LINE;
    for (size_t i = 0; i < std::size(lines); ++i)
    {
        // Even entries are labels and odd ones their values, so each value sits closer to its own
        // label than to the next. The lines fall 25, 49, 79, 103, 133 and 157 below the top of the
        // block.
        if (i > 0)
            y += (i % 2 == 1) ? VALUE_STEP : LABEL_STEP;
        text.AddQueueString(*lines[i], float(StatsRect.left), float(y), game.ColorBlack, width,
                            LibTextEngine::ALIGN_CENTER);
    }
    text.ProcessTextQueue(-1);
    DrawChildren();
}
