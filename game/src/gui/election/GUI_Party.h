#pragma once
// One party's panel: its name, the share of turnout its activists bring, and the graphs of its
// members and activists over the last ten turns. Serves both the parties dialog and the
// campaign dialog's parties tab; reads the model once, when it is built.

#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_PartyGraph;
class SIM_Party;

class GUI_Party : public GUI_WindowBase
{
  public:
    explicit GUI_Party(SIM_Party* party);
    // Builds the graphs; the owner adopts the panel first.
    void Initialise();

    void Draw() override;
    void Resize() override;

    // The player's and the opposition's panels, built and adopted by the owner; a party the
    // model lacks is asserted and leaves its panel null.
    static void AddBoth(GUI_WindowBase* owner, GUI_Party*& player, GUI_Party*& opposition);

    // A count of simulated voters as the citizens they stand for, with thousands separators.
    static std::string Citizens(float count);

    SIM_Party* PParty; // not owned
    GUI_WindowBackground Background;
    std::string Title;
    std::string TurnoutLabel;
    std::string TurnoutFigure;
    GUI_PartyGraph* PMembersGraph = nullptr; // the graphs are children
    GUI_PartyGraph* PActivistsGraph = nullptr;

    static constexpr const char* MEMBERS_NAME = "PARTY_MEMBERS_GRAPH";
    static constexpr const char* ACTIVISTS_NAME = "PARTY_ACTIVISTS_GRAPH";
    static constexpr float BORDER = 16;
    // The title, the turnout line and the graphs each take a line of font 0, whose ink is 24
    // pixels tall: so the turnout line sits 27 below the title and the graphs 30 below it.
    static constexpr int TITLE_TOP = 5, TURNOUT_LEFT = 20, TURNOUT_TOP = 32, TURNOUT_RIGHT = 220,
                         TURNOUT_BOX = 200;
    static constexpr int GRAPH_SIDE = 20, GRAPH_TOP = 62, GRAPH_BOTTOM = 20, GRAPH_GAP = 10;
    // Under this mission option everyone votes, so the activists bring no turnout.
    static constexpr const char* COMPULSORY_VOTING = "COMPULSORY_VOTING";
};
