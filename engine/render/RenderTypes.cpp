/*
 * Supplies rectangle, angle and distance helpers only when PALVANE_RENDER_OWN_RECT is defined.
 */
#include "RenderTypes.h"

#ifdef PALVANE_RENDER_OWN_RECT
#include <algorithm>
#include <cmath>

bool IntersectRect(RECT* out, const RECT* a, const RECT* b)
{
    if (!out || !a || !b)
        return false;
    RECT r;
    r.left = std::max(a->left, b->left);
    r.top = std::max(a->top, b->top);
    r.right = std::min(a->right, b->right);
    r.bottom = std::min(a->bottom, b->bottom);
    // Rectangles that merely touch, such as right 10 against left 10, count as disjoint.
    if (r.left >= r.right || r.top >= r.bottom)
    {
        *out = RECT();
        return false;
    }
    *out = r;
    return true;
}

float AngleToObject(float x1, float y1, float x2, float y2)
{
    // In degrees: a target straight towards smaller y gives 0, larger x 90, smaller x 270.
    float angle = float((std::atan2(y2 - y1, x2 - x1) + M_PI) * 180.0 / M_PI - 90.0);
    if (angle < 0)
        angle += 360.0f;
    return angle;
}

float GetDist(float x1, float y1, float x2, float y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}
#endif
