#pragma once
// The full-screen explanation of one situation: the twin of the simulated-value window, with
// the situation's own graph (its thresholds and cost) in place of the plain history, and no
// pledge. GUI_NeuronDetails holds the shared layout.

#include "GUI_NeuronDetails.h"
#include "GUI_SingleWindow.h"

class GUI_SituationGraph;
class SIM_Situation;

class GUI_SituationDetails : public GUI_NeuronDetails, public GUI_SingleWindow<GUI_SituationDetails>
{
  public:
    explicit GUI_SituationDetails(SIM_Situation* situation);
    ~GUI_SituationDetails() override;

    // Replaces an open window; a null situation is reported and opens nothing.
    static void Create(SIM_Situation* situation);

    void UpdatePopups() override;
    void Draw() override;
    void Resize() override;

    SIM_Situation* PSituation; // not owned
    GUI_SituationGraph* PSituationGraph = nullptr; // a child

    // The narrow layout's note starts lower and reaches further right than the shared frame's.
    static constexpr int NARROW_TEXT_TOP = 74, NARROW_TEXT_RIGHT = 20;
    // The graph starts right under the text with its own title band, which keeps them apart.
    static constexpr int GRAPH_INSET = 10, GRAPH_HEIGHT_TALL = 260, GRAPH_HEIGHT = 210;
    static constexpr const char* CLOSE_NAME = "SITUATION_CLOSE";
};
