#pragma once
// A row or two of randomly drawn members of one voter group, with the facts and feelings of the
// chosen one: the data panel at the top, the graph of why they feel as they do, the figures at
// the bottom. The owner places it, calls Initialise once with the number of rows, and Resize.

#include "GUI_WindowBase.h"

class GUI_FocusGroupData;
class GUI_FocusGroupGraph;
class GUI_FocusGroupPeople;
class SIM_Voter;
class SIM_VoterType;

class GUI_FocusGroup : public GUI_WindowBase
{
  public:
    explicit GUI_FocusGroup(SIM_VoterType* group);

    // Creates the data panel, the graph and the figures, then Resize.
    void Initialise(int rows);
    void Draw() override;
    // Places the three parts; the first layout draws the members and makes the first one current.
    void Resize() override;
    // The voter whose facts and graph show (rebuilt at once).
    void SetCurrentVoter(SIM_Voter* voter);

    SIM_VoterType* Group = nullptr;        // not owned
    SIM_Voter* CurrentVoter = nullptr;     // not owned; null until the first layout
    GUI_FocusGroupData* PData = nullptr;   // child
    GUI_FocusGroupGraph* PGraph = nullptr; // child
    int Rows = 1;
    GUI_FocusGroupPeople* PPeople = nullptr; // child

    static constexpr int DATA_TOP = 40, DATA_BOTTOM = 140;
    static constexpr int GAP = 10;         // between the parts
    static constexpr int ROW_HEIGHT = 100; // the figures take this much per row from the bottom
};
