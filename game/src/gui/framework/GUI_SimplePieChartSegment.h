#pragma once
// One flat-coloured pie slice drawn as a triangle fan; angles in degrees, 0 up, clockwise.

#include "GUI_WindowBase.h"
#include "RenderTypes.h"

class GUI_SimplePieChartSegment : public GUI_WindowBase
{
  public:
    static constexpr int MAX_VERTICES = 128;
    // About one fan triangle per this many degrees.
    static constexpr float DEGREES_PER_TRIANGLE = 5.0f;

    // Builds the slice; called again whenever the layout changes. A sweep too large for the
    // vertices is drawn with fewer, wider triangles.
    void Init(V2 centre, float startAngle, float endAngle, LibColor colour, float radius);
    void Draw() override;

    float StartAngle = 0;
    float EndAngle = 0;
    LibColor Colour{255, 255, 255, 255};
    float CentreX = 0, CentreY = 0;
    float Radius = 0;
    _D3DTLVERTEX Vertices[MAX_VERTICES];
    int Triangles = 0;
};
