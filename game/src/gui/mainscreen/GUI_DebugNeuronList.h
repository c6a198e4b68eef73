#pragma once
// A developer's list of the situations that are not active or the events that have not been
// triggered, with an effects list of every input of the row clicked, hidden neurons and links
// without effect included: why something has not come about. Closed whenever the game mode is
// left and whenever the game is released, as a turn deletes and replaces neurons.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <vector>

class GUI_CloseButton;
class GUI_DebugNeuronStrip;
class GUI_EffectsList;
class GUI_ScrollingWindow;
class SIM_Neuron;

class GUI_DebugNeuronList : public GUI_WindowBase, public GUI_SingleWindow<GUI_DebugNeuronList>
{
  public:
    enum CONTENT_TYPE
    {
        CONTENT_SITUATIONS = 0,
        CONTENT_EVENTS = 1,
    };

    explicit GUI_DebugNeuronList(CONTENT_TYPE content);
    // Deletes every row, laid out or not.
    ~GUI_DebugNeuronList() override;

    static void Create(CONTENT_TYPE content);

    void Populate();
    void ArrangeIcons();
    // Shows every input of the neuron in the effects list; nothing for a null one.
    void SetSituation(SIM_Neuron* neuron);

    void Draw() override;
    void Resize() override;
    void MouseWheelUp() override;
    void MouseWheelDown() override;

    GUI_ScrollingWindow* PScrollBar = nullptr; // a child
    std::vector<GUI_DebugNeuronStrip*> Rows;   // owned
    GUI_CloseButton* PCloseButton = nullptr;   // owned by the button list
    RECT ListRect{0, 0, 0, 0};                 // the left column of rows
    GUI_EffectsList* PEffectsList = nullptr;   // a child
    CONTENT_TYPE Content;
    GUI_WindowBackground Background;

    static constexpr int WIDTH = 1000, HEIGHT = 615;
    static constexpr int CLOSE_LEFT = 41, CLOSE_RIGHT = 13, CLOSE_TOP = 13, CLOSE_BOTTOM = 41;
    static constexpr int LIST_INSET = 10, LIST_WIDTH = 440, EFFECTS_GAP = 10, EFFECTS_RIGHT = 40;
    static constexpr int ROW_HEIGHT = 55, ROW_LEFT = 10, ROW_RIGHT = 50;
    static constexpr int SCROLL_LEFT = 35, SCROLL_RIGHT = 15;
    static constexpr float BORDER = 15;
};
