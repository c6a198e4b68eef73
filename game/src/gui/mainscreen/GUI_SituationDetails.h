#pragma once
// The full-screen explanation of one situation: the twin of the simulated-value window, with
// the situation's own graph (its thresholds and cost) in place of the plain history, and no
// pledge. See GUI_SimValueDetails for the shared layout.

#include "CTexturedSprite.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <list>

class GUI_EffectsList;
class GUI_IconButton;
class GUI_SituationGraph;
class GUI_TextContainer;
class GUI_TimelineCollection;
class SIM_Situation;

class GUI_SituationDetails : public GUI_WindowBase, public GUI_SingleWindow<GUI_SituationDetails>
{
  public:
    explicit GUI_SituationDetails(SIM_Situation* situation);
    ~GUI_SituationDetails() override;

    // Replaces an open window; a null situation is reported and opens nothing.
    static void Create(SIM_Situation* situation);

    void UpdatePopups();
    void Draw() override;
    void Resize() override;

    SIM_Situation* PSituation; // not owned
    RECT PanelRect{0, 0, 0, 0};
    RECT TextRect{0, 0, 0, 0};
    GUI_IconButton* PCloseButton = nullptr;         // owned by the button list
    GUI_SituationGraph* PSituationGraph = nullptr; // a child
    GUI_WindowBackground Background;
    bool BWide = false;
    bool BTall = false;
    RECT TimelineRect{0, 0, 0, 0};
    CTexturedSprite IconSprite;
    CTexturedSprite IconBase;
    GUI_TextContainer* PText = nullptr;
    GUI_EffectsList* PInfluences = nullptr;
    GUI_EffectsList* PEffects = nullptr;
    std::list<GUI_TimelineCollection*> Popups; // children

    static constexpr int TEXT_TOP = 74, TEXT_RIGHT = 20;
    // The graph starts right under the text with its own title band, which keeps them apart.
    static constexpr int GRAPH_INSET = 10, GRAPH_HEIGHT_TALL = 260, GRAPH_HEIGHT = 210;
    static constexpr const char* CLOSE_NAME = "SITUATION_CLOSE";
};
