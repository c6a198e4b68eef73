#pragma once
// The graph of the voter-group summary: the group's happiness, membership or income over the
// last ten turns, one shown at a time, with a tab button for each.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBase.h"

class GUI_ButtonText;
class GUI_NeuronGraph;
class SIM_Neuron;
class SIM_VoterType;

class GUI_VoterDetailsGraph : public GUI_WindowBase, public GUI_SingleWindow<GUI_VoterDetailsGraph>
{
  public:
    // The income neuron may be null: its graph then stays empty.
    GUI_VoterDetailsGraph(SIM_VoterType* group, SIM_Neuron* income);
    ~GUI_VoterDetailsGraph() override;

    // Button action: the open summary's tab.
    static void SetTab(unsigned long tab);
    // Shows exactly the tab's graph; other values change nothing.
    void SetCurrentTab(unsigned long tab);

    void Draw() override;
    void Resize() override;

    SIM_VoterType* PGroup; // not owned
    static constexpr int TABS = 3;
    // Happiness, membership, income; children. A graph whose neuron is missing stays empty.
    GUI_NeuronGraph* PGraphs[TABS] = {};
    GUI_ButtonText* PButtons[TABS] = {}; // owned by the button list

    static constexpr int HISTORY = 10;
    static constexpr int GRAPH_INSET = 10, BUTTON_HEIGHT = 30, GRAPH_ROOM = 35, STEP = 10;
    static constexpr const char* TAB_KEYS[TABS] = {"VDG_HAPPINESS", "VDG_MEMBERSHIP", "VDG_INCOME"};
};
