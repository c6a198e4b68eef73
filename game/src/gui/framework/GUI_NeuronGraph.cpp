/*
 * Turns the stored history of one node into a line and draws it over a grid. Draw paints the grid
 * first, then hands the node to DrawLine, which takes its points from LinePoints and passes them
 * on to GUI_SpriteLine. The length is static, so the last SetNeuron call on one graph changes what
 * the others show.
 */
#include "GUI_NeuronGraph.h"

#include "GDebugEngine.h"
#include "GUI_SpriteLine.h"
#include "SIM_Neuron.h"

#include <algorithm>
#include <vector>

GUI_NeuronGraph::GUI_NeuronGraph() = default;

void GUI_NeuronGraph::SetNeuron(SIM_Neuron* neuron, int length)
{
    GAssert(neuron != nullptr, "GUI_NeuronGraph", 20, "%s", "pneuron");
    Neuron = neuron;
    if (length == -1)
        length = SIM_Neuron::HISTORY_SIZE;
    HistoryLength = std::clamp(length, 1, SIM_Neuron::HISTORY_SIZE);
}

void GUI_NeuronGraph::Draw()
{
    DrawGrid(Rect, GRID_STEP);
    // A graph not yet given its node shows the empty grid.
    if (Neuron)
        DrawLine(LINE_COLOUR, Rect, Neuron, LINE_WIDTH, -1);
}

std::vector<V2> GUI_NeuronGraph::LinePoints(RECT area, const SIM_Neuron* neuron) const
{
    // Clamped again because HistoryLength is public and can be written without SetNeuron.
    int length = std::clamp(HistoryLength, 1, int(SIM_Neuron::HISTORY_SIZE));
    float h = float(area.bottom - area.top);
    float range = Maximum - Minimum;
    auto yOf = [&](float value) {
        // A flat range puts the line on the bottom edge instead of dividing by zero.
        float share = range != 0 ? std::clamp((value - Minimum) / range, 0.0f, 1.0f) : 0.0f;
        // Screen y grows downwards: with top 0, bottom 100 and a range of 0 to 1, a value of 0.25
        // lands at y 75.
        return float(area.bottom) - share * h;
    };
    std::vector<V2> points(static_cast<size_t>(length));
    points[0] = {float(area.right), yOf(neuron->History[0])};
    // An area 320 wide with 33 points gives steps of 10.
    float step = length > 1 ? float(area.right - area.left) / float(length - 1) : 0;
    for (int k = 1; k < length; ++k)
        points[k] = {points[k - 1].x - step, yOf(neuron->History[k])};
    return points;
}

void GUI_NeuronGraph::DrawLine(LibColor colour, RECT area, SIM_Neuron* neuron, float width, int count)
{
    GAssert(HistoryLength > 0, "GUI_NeuronGraph", 65, "%s", "HistoryLength > 0");
    if (!neuron || HistoryLength <= 0)
        return;
    std::vector<V2> points = LinePoints(area, neuron);
    int length = int(points.size());
    // Points start at the latest turn, so the first n are the newest; negative counts other than
    // -1 draw none.
    int n = (count != -1 && count < length) ? std::max(count, 0) : length;
    for (const V2& point : points)
    {
        GAssert(point.y >= float(area.top), "GUI_NeuronGraph", 95, "%s", "val >= rct.top");
        GAssert(point.y <= float(area.bottom), "GUI_NeuronGraph", 96, "%s", "val <= rct.bottom");
    }
    GUI_SpriteLine::Draw(points.data(), n, colour.Packed(), width);
}
