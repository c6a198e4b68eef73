#include "GUI_PieSegment.h"

#include "GRandom.h"
#include "GUI_Tooltip.h"
#include "LibColor.h"

GUI_PieSegment::GUI_PieSegment()
{
    // Each segment grows at a speed of its own; the interface's stream, so the game is not moved.
    Timer.SetMultiplier(GRandom::UIRandReal(SLOWEST_GROWTH, FASTEST_GROWTH));
}

GUI_PieSegment::~GUI_PieSegment()
{
    delete PTooltip;
    PTooltip = nullptr;
}

unsigned GUI_PieSegment::Packed() const
{
    return LibColor(Red, Green, Blue, Alpha).Packed();
}
