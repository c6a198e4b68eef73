#pragma once
// The window of what shapes one perception: its history graph with the neutral line, its
// description, and the list of its causes. A cause clicked over the campaign dialog hides the
// window (Hide) while the cause's details show; the campaign dialog's recovery brings it back
// (Recover) for the same perception.

#include "GUI_Dialog.h"
#include "GUI_SingleWindow.h"

class GUI_EffectsList;
class GUI_NeuronGraph;
class GUI_TextContainer;
class SIM_Perception;

class GUI_PerceptionInputs : public GUI_Dialog, public GUI_SingleWindow<GUI_PerceptionInputs>
{
  public:
    explicit GUI_PerceptionInputs(SIM_Perception* perception);
    ~GUI_PerceptionInputs() override;

    void Draw() override;
    void Resize() override;

    // The causes that count: their host active and shown, their effect (now or to come) not zero.
    int CountInputs() const;
    // 600, growing by a row per counted cause beyond the third until it reaches the screen's
    // height less 40.
    static int HeightFor(int inputs, int screenHeight);

    // Replaces an open window with one for the perception (nothing for a null one).
    static void Create(SIM_Perception* perception);
    // Closes the open window and remembers to bring it back; nothing when none is open.
    static void Hide();
    // Brings back a hidden window, once.
    static void Recover();
    // A game is released: nothing of it comes back.
    static void Forget();

    GUI_NeuronGraph* PGraph = nullptr; // children
    GUI_TextContainer* PDescription = nullptr;
    GUI_EffectsList* PCauses = nullptr;
    SIM_Perception* PPerception = nullptr; // not owned

    static inline bool BRecover = false;
    // The hidden window's perception by its index among the three (-1 for none): a pointer
    // would not survive a change of game.
    static inline int LastPerception = -1;

    static constexpr int WIDTH = 800, MIN_HEIGHT = 600, ROW = 32, FREE_INPUTS = 3, SCREEN_SPARE = 40;
    static constexpr int SIDE = 10, DESCRIPTION_HEIGHT = 70, GRAPH_TOP = 80, GRAPH_BOTTOM = 340;
    static constexpr int LIST_TOP = 360, LIST_SIDE = 20, LIST_BOTTOM = 20;
    static constexpr int GRAPH_GRID = 10; // the graph's width is a whole number of these
    static constexpr unsigned DESCRIPTION_COLOUR = 0xff6e6e6e, NEUTRAL_COLOUR = 0xff000000;
    static constexpr int NEUTRAL_WIDTH = 2;
};
