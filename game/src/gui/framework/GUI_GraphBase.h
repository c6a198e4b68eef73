#pragma once
// The base window of line graphs, with the light grid drawn behind every chart.

#include "GUI_WindowBase.h"

class GUI_GraphBase : public GUI_WindowBase
{
  public:
    static constexpr unsigned GRID_FILL = 0xFFF3F3F3;
    static constexpr unsigned GRID_LINE = 0xFFD3D3D3;

    // Fills the area and draws rows upwards from its bottom edge and columns rightwards from
    // its left edge, `step` pixels apart (truncated to whole pixels).
    static void DrawGrid(RECT area, float step);
};
