#include "GUI_GraphBase.h"

#include "GDebugEngine.h"
#include "GEngine.h"

void GUI_GraphBase::DrawGrid(RECT area, float step)
{
    GAssert(step > 0, __FILE__, __LINE__, "%s", "step > 0");
    if (!(step > 0))
        return;
    GEngine* engine = GEngine::GetEngine();
    engine->FillRect(&area, GRID_FILL);
    // The last row is the first at or above the top edge, so a grid never stops short of it.
    int y = area.bottom;
    engine->RenderLine(float(area.left), float(y), float(area.right), float(y), GRID_LINE);
    while (y > area.top)
    {
        y = int(float(y) - step);
        engine->RenderLine(float(area.left), float(y), float(area.right), float(y), GRID_LINE);
    }
    int x = area.left;
    while (x <= area.right)
    {
        engine->RenderLine(float(x), float(area.top), float(x), float(area.bottom), GRID_LINE);
        int next = int(float(x) + step);
        // A step below a pixel would otherwise never leave the column it is on.
        x = next > x ? next : x + 1;
    }
}
