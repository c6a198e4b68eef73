/*
 * Builds a slice's vertices once in Init, in screen coordinates, so that Draw only hands the
 * stored fan to the engine, untextured. A slice that Init has not yet built has no triangles and
 * draws nothing.
 */
#include "GUI_SimplePieChartSegment.h"

#include "GEngine.h"

#include <algorithm>
#include <cmath>

void GUI_SimplePieChartSegment::Init(V2 centre, float startAngle, float endAngle, LibColor colour, float radius)
{
    StartAngle = startAngle;
    EndAngle = endAngle;
    Colour = colour;
    CentreX = centre.x;
    CentreY = centre.y;
    Radius = radius;
    // The slice's rectangle is its whole disc's, for what must keep clear of the pie.
    SetPosition(CentreX - radius, CentreY - radius, CentreX + radius, CentreY + radius);
    float sweep = endAngle - startAngle;
    // A 90 degree sweep gives 18 triangles from 20 vertices, and a 3 degree one still gets 1. The
    // limit of 126 is tested as a float, before the cast, so a huge sweep cannot overflow the int.
    float steps = sweep / DEGREES_PER_TRIANGLE;
    // The centre and t + 1 rim points must fit in the vertices.
    int t = steps >= float(MAX_VERTICES - 2) ? MAX_VERTICES - 2 : (steps >= 1 ? int(steps) : 1);
    Triangles = t;
    uint32_t packed = colour.Packed();
    Vertices[0] = _D3DTLVERTEX{CentreX, CentreY, 0, 1, packed, 0.5f, 0.5f};
    float diameter = 2 * radius;
    for (int i = 0; i <= t; ++i)
    {
        // Dividing by t puts the last rim point exactly on endAngle.
        float a = (startAngle + float(i) * sweep / float(t)) * 3.1415927f / 180.0f;
        float x = CentreX + std::sin(a) * radius;
        float y = CentreY - std::cos(a) * radius;
        float u = diameter != 0 ? (x - (CentreX - radius)) / diameter : 0.5f;
        float v = diameter != 0 ? (y - (CentreY - radius)) / diameter : 0.5f;
        Vertices[i + 1] = _D3DTLVERTEX{x, y, 0, 1, packed, u, v};
    }
}

void GUI_SimplePieChartSegment::Draw()
{
    if (Triangles <= 0)
        return;
    GEngine* engine = GEngine::GetEngine();
    engine->SetTexture(nullptr);
    engine->DrawPrimitiveUP(GEngine::PT_TRIANGLEFAN, unsigned(Triangles), Vertices, sizeof(_D3DTLVERTEX));
}
