#pragma once
// A policy's cost or income over the last 20 quarters as a line graph, its top and bottom
// amounts beside it and the turns under it, and, where something drives that money, the list of
// what does. Opened from the policy window's finances panel; closed with it.

#include "GUI_ChartScale.h"
#include "GUI_Dialog.h"
#include "GUI_SingleWindow.h"
#include "Utilities.h"

#include <string>

class GUI_EffectsList;
class SIM_Neuron;
class SIM_Policy;

class GUI_PolicyFinanceHistory : public GUI_Dialog, public GUI_SingleWindow<GUI_PolicyFinanceHistory>
{
  public:
    enum HISTORY_TYPE
    {
        HISTORY_INCOME = 0,
        HISTORY_COST = 1,
    };
    static constexpr int POINTS = 20;

    GUI_PolicyFinanceHistory(SIM_Policy* policy, HISTORY_TYPE type);
    ~GUI_PolicyFinanceHistory() override;

    // Replaces an open history.
    static void Create(SIM_Policy* policy, HISTORY_TYPE type);

    void Resize() override;
    void Draw() override;
    void MouseWheelUp() override;
    void MouseWheelDown() override;
    // The scale and the points from the history.
    void InitialiseGraph();

    // The policy's money neuron of the type.
    SIM_Neuron& MoneyNeuron() const;
    const float* History() const;

    SIM_Policy* PPolicy; // not owned
    HISTORY_TYPE Type;
    RECT GraphRect{0, 0, 0, 0};
    RECT ListRect{0, 0, 0, 0};
    V2 Points[POINTS] = {};
    float MaxValue = 0;
    std::string MinLabel, MaxLabel;
    GUI_EffectsList* PInfluences = nullptr; // a child, or null

    static constexpr int WIDE_WIDTH = 1020, NARROW_CLIENT = 500, HEIGHT = 400;
    // The graph is at most GRAPH_WIDTH wide, less what its amounts need beside it; GRAPH_BOTTOM
    // under it holds the turns.
    static constexpr int GRAPH_LEFT = 20, GRAPH_TOP = 30, GRAPH_WIDTH = 400, GRAPH_BOTTOM = 30,
                         LIST_GAP = 110, TURNS_DROP = 2;
    static constexpr float LEAST_SCALE = 90, SCALE_ROOM = 1.1f, GRID_STEP = 10, LINE_WIDTH = 3;
    static constexpr unsigned LINE_COLOUR = 0xff2020dc; // (220, 32, 32)
    // The amount of 0 stands with its ink's foot on the graph's bottom edge, clear of the turns.
    static constexpr int LABEL_GAP = 6, MIN_LABEL_RISE = GUI_ChartScale::INK_BOTTOM, MAX_LABEL_RISE = 2,
                         LABEL_EDGE = 10;
};
