#pragma once
// One item of a budget pie: its share of the circle, where it lies on the chart's running
// angle, its colour, the name its key shows, the neuron a click opens and the tooltip shown
// while the pointer is over it. Each segment grows from the centre at a slightly different
// speed of its own.

#include "GTimer.h"

#include <string>

class GUI_Tooltip;
class SIM_Neuron;

class GUI_PieSegment
{
  public:
    GUI_PieSegment();
    virtual ~GUI_PieSegment();
    GUI_PieSegment(const GUI_PieSegment&) = delete;
    GUI_PieSegment& operator=(const GUI_PieSegment&) = delete;

    // Only segments wider than this have a tooltip, and only they are hovered and clicked.
    static constexpr float MIN_TOOLTIP_SWEEP = 2.0f;
    // A segment grows at this share of the common speed, drawn between the two.
    static constexpr float SLOWEST_GROWTH = 0.8f, FASTEST_GROWTH = 1.2f;

    float Fraction = 0; // of the whole circle
    float StartAngle = 0, EndAngle = 0; // degrees, 0 straight up, clockwise
    int Red = 255, Green = 255, Blue = 255, Alpha = 255;
    void* UserData = nullptr;
    std::string Name;
    float AnchorX = 0, AnchorY = 0; // the centroid of the last fan drawn: where the tooltip goes
    float Sweep = 0;
    GUI_Tooltip* PTooltip = nullptr; // owned; only for sweeps above MIN_TOOLTIP_SWEEP
    SIM_Neuron* PNeuron = nullptr;   // not owned; null for the filler and for borrowing
    bool BHighlighted = false;
    GTimer Timer; // paused until the first draw

    unsigned Packed() const;
};
