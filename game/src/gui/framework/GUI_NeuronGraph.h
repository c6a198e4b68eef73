#pragma once
// The history line of one simulation node over the last turns, over the grid.

#include "GUI_GraphBase.h"
#include "LibColor.h"
#include "RenderTypes.h"

#include <vector>

class SIM_Neuron;

class GUI_NeuronGraph : public GUI_GraphBase
{
  public:
    GUI_NeuronGraph();

    // Stores the node and sets the length every graph shows: -1 for the whole history,
    // otherwise kept within 1 to the history's size.
    void SetNeuron(SIM_Neuron* neuron, int length);
    void Draw() override;
    // Any node's history in any rectangle with this graph's minimum and maximum; `count` -1
    // draws the whole length, a smaller count only the latest turns at the right.
    void DrawLine(LibColor colour, RECT area, SIM_Neuron* neuron, float width, int count);

    // Every point of the history in the area, the latest turn first at the right edge, the
    // values clamped to minimum..maximum; HistoryLength points whatever the count drawn.
    std::vector<V2> LinePoints(RECT area, const SIM_Neuron* neuron) const;

    static inline const LibColor LINE_COLOUR{1, 139, 221, 255};
    static constexpr float GRID_STEP = 10.0f;
    static constexpr float LINE_WIDTH = 3.0f;

    float Minimum = 0;
    float Maximum = 1;
    SIM_Neuron* Neuron = nullptr;

    static inline int HistoryLength = 33;
};
