#pragma once
// The stack of change markers under one turn's column of a history chart: a tight pile while
// the pointer is elsewhere, fanning out upwards over 250 ms when it arrives so that each marker
// can be pointed at, and folding back after it leaves.

#include "GTimer.h"
#include "GUI_WindowBase.h"

#include <vector>

class GUI_TimelinePopup;
class SIM_Neuron;

class GUI_TimelineCollection : public GUI_WindowBase
{
  public:
    enum STATE
    {
        STATE_CLOSED = 0,
        STATE_CLOSING = 1,
        STATE_OPEN = 2,
        STATE_OPENING = 3,
    };
    static constexpr float ANIMATION_MS = 250.0f;
    static constexpr float CLOSED_SPACING = 4.0f;
    static constexpr float OPEN_SPREAD = 0.7f; // of the collection's width

    GUI_TimelineCollection();
    // Laid-out markers are children and go with the base window; the others are deleted here.
    ~GUI_TimelineCollection() override;

    // Appends a marker for each logged change of the turn that concerns the node (every change
    // of the turn when node is null); attacks and unknown kinds get none.
    void Initialise(int turn, SIM_Neuron* node);
    void Resize() override;
    void Draw() override;
    // Lays the markers out from the base rectangle at the current spacing.
    void UpdateDisplay();

    std::vector<GUI_TimelinePopup*> Markers; // children of this window from the first layout
    int State = STATE_CLOSED;
    GTimer AnimationTimer;
    RECT BaseRect{0, 0, 0, 0};
};
