#pragma once
// A situation's history with its two thresholds drawn across it, a key of the three lines at
// its right and, when the situation costs money, its cost per quarter above it.

#include "GUI_WindowBase.h"
#include "LibColor.h"

#include <string>

class GUI_NeuronGraph;
class SIM_Situation;

class GUI_SituationGraph : public GUI_WindowBase
{
  public:
    explicit GUI_SituationGraph(SIM_Situation* situation);

    // Makes the history graph and lays everything out.
    void Initialise();
    void Draw() override;
    void Resize() override;

    // The height above the inner graph's bottom edge at which a threshold is drawn.
    int ThresholdRise(float threshold) const;
    // The width kept right of the inner graph for the key: KEY_ROOM, or more where the widest
    // label needs it to stand whole at the font's size.
    int KeyRoom() const;

    std::string Title;
    GUI_NeuronGraph* PGraph = nullptr; // a child
    LibColor StartColour;
    LibColor StopColour;
    std::string ValueText;
    std::string StartText;
    std::string StopText;
    std::string CostText; // empty when the situation costs nothing
    // The value, the start threshold and the stop threshold.
    static constexpr int KEYS = 3;
    RECT KeyRects[KEYS] = {};
    SIM_Situation* PSituation; // not owned

    // Layout, in pixels.
    // The title and the cost stand in a band at the top, TITLE_RISE above the inner graph.
    static constexpr int GRAPH_LEFT = 15, TITLE_BAND = 20, GRAPH_INSET = 10, KEY_ROOM = 200, GRAPH_STEP = 10;
    static constexpr int KEY_GAP = 20, KEY_SIZE = 20, KEY_FIRST = 30, KEY_STEP = 30, KEY_LABEL_GAP = 10;
    static constexpr int TITLE_RISE = 30, COST_WIDTH = 300;
    static constexpr float LINE_WIDTH = 2;
    static inline const LibColor START_COLOUR{175, 59, 59, 175}, STOP_COLOUR{104, 230, 104, 175};
    static inline const LibColor VALUE_COLOUR{1, 139, 221, 255};
    static constexpr unsigned KEY_FRAME = 0xffffffff;
    static constexpr const char* NAME = "SITUATION_GRAPH";
};
