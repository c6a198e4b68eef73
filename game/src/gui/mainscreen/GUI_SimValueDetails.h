#pragma once
// The full-screen explanation of one simulated value: its name, icon and description, its
// history with the changes of each turn below it, the manifesto pledge made about it, and two
// effects lists, what influences it and what it affects. A strip of either list opens the
// details of the neuron it names in its place.

#include "CTexturedSprite.h"
#include "GUI_NeuronDetails.h"
#include "GUI_SingleWindow.h"

#include <string>

class GUI_NeuronGraph;
class GUI_PledgeDetails;
class SIM_SimValue;

class GUI_SimValueDetails : public GUI_NeuronDetails, public GUI_SingleWindow<GUI_SimValueDetails>
{
  public:
    explicit GUI_SimValueDetails(SIM_SimValue* value);
    ~GUI_SimValueDetails() override;

    // Replaces an open window; a null value is reported and opens nothing.
    static void Create(SIM_SimValue* value);

    void UpdatePopups() override;
    void Draw() override;
    void Resize() override;

    SIM_SimValue* PValue; // not owned
    std::string GraphTitle;
    GUI_NeuronGraph* PGraph = nullptr; // a child
    RECT TargetLine{0, 0, 0, 0};
    CTexturedSprite TargetMarker;
    // Made at the first layout with a pledge and only placed again after (a child).
    GUI_PledgeDetails* PPledgeBox = nullptr;

    // Layout, in pixels, beyond the shared frame's (GUI_NeuronDetails).
    // Below a note fitted to its text, before the graph's title.
    static constexpr int NOTE_SPACE = 10;
    static constexpr int GRAPH_HEIGHT_TALL = 220, GRAPH_HEIGHT = 170, GRAPH_GAP = 30, GRAPH_SIDES = 60;
    static constexpr int GRAPH_STEP = 10, PLEDGE_ROOM = 220, PLEDGE_GAP = 40, PLEDGE_RIGHT = 20;
    static constexpr float MARKER_SIZE = 32;
    // The target's marker stands this far right of the graph; its line is two pixels thick.
    static constexpr float MARKER_GAP = 5;
    static constexpr int TARGET_LINE_HALF = 1;
    static constexpr int MARKER_CELL = 14;
    static constexpr int GRAPH_TITLE_RISE = 30;
    static constexpr int ATLAS_ROWS = 4, ATLAS_COLUMNS = 8;
    static constexpr const char* ATLAS = "ui_atlas1.dds";
    static constexpr const char* CLOSE_NAME = "SIM_QUIT";
};
