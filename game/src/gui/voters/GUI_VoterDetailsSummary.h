#pragma once
// The summary tab of the voter-group details: the group's share of the voters, its opinion of
// the government and its cynicism; a graph of its happiness, membership or income with the
// list of what drives the chosen one; and below the list the side panels of its sympathetic
// ministers, the pressure groups recruiting from it and (campaign content) its donors.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_EffectsList;
class GUI_VoterDetailsGraph;
class GUI_VoterIntel;
class GUI_VoterMinisters;
class GUI_VoterTypeDonors;
class SIM_Neuron;
class SIM_VoterType;

class GUI_VoterDetailsSummary : public GUI_WindowBase, public GUI_SingleWindow<GUI_VoterDetailsSummary>
{
  public:
    enum TAB
    {
        TAB_HAPPINESS = 0,
        TAB_MEMBERSHIP = 1,
        TAB_INCOME = 2,
    };

    explicit GUI_VoterDetailsSummary(SIM_VoterType* group);
    ~GUI_VoterDetailsSummary() override;

    void Initialise();
    // Shows the tab's graph and points the effects list at what drives it; other values do
    // nothing.
    void SetTab(unsigned long tab);
    // The neuron of the group's income: the simulated values of the three income bands, else
    // the group's own income neuron. Null (reported) when a band's value is missing.
    SIM_Neuron* GetIncomeNeuron() const;
    // The neuron whose inputs explain the group's membership, and whether their signs turn.
    SIM_Neuron* GetMembershipNeuron(bool& invert) const;
    // Some minister in a cabinet post sympathises with the group.
    static bool HasSympatheticMinister(const SIM_VoterType* group);
    // Some pressure group draws its members from the group.
    static bool HasRecruitingPressureGroup(const SIM_VoterType* group);
    // "12.34% (1,234,000)": the share of the voters and the people it stands for.
    static std::string MembershipText(int members, int voters, float population);

    void Draw() override;
    void Resize() override;

    SIM_VoterType* PGroup;                   // not owned
    GUI_VoterDetailsGraph* PGraph = nullptr; // a child
    GUI_EffectsList* PEffects = nullptr;     // a child
    RECT StatsRect{0, 0, 0, 0};
    std::string PercentageLabel, Membership, OpinionLabel, Opinion, CynicismLabel, Cynicism;
    int CurrentTab = TAB_HAPPINESS;
    bool BHasIntel = false, BHasMinisters = false, BHasDonors = false;
    int PanelCount = 0;
    GUI_VoterMinisters* PMinisters = nullptr; // a child, when it has something to show
    GUI_VoterIntel* PIntel = nullptr;         // a child, when it has something to show
    GUI_VoterTypeDonors* PDonors = nullptr;   // a child, when it has something to show

    // Layout, in pixels.
    static constexpr int GRAPH_WIDTH = 400, GRAPH_TOP = 20, GRAPH_BOTTOM = 220;
    static constexpr int LIST_LEFT = 276, LIST_BOTTOM = 20, LIST_BOTTOM_PANELS = 80;
    static constexpr int PANEL_GAP = 10, STATS_GAP = 10;
    // A value stands 24 below its label, the height of the font's ink, so that the two keep apart.
    static constexpr int FIRST_LINE = 25, VALUE_STEP = 24, LABEL_STEP = 30;
    static constexpr unsigned STATS_FILL = 0x10000000;
    static constexpr const char* EFFECTS_NAME = "VOTERGROUP_EFFECTS";
};
