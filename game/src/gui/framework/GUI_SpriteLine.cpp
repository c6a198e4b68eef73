/*
 * Draws all the dots first and then the strips, so three points give three dots and two strips,
 * and a single point just its dot.
 */
#include "GUI_SpriteLine.h"

#include "BaseSprite.h"
#include "GEngine.h"

void GUI_SpriteLine::Draw(V2* points, int count, unsigned colour, float width)
{
    if (!points || count <= 0)
        return;
    GEngine* engine = GEngine::GetEngine();
    BaseSprite sprite;
    sprite.width = DOT_SCALE * width;
    sprite.height = DOT_SCALE * width;
    sprite.SetVertexColor(colour);
    engine->SetTextureByName(TEXTURE);
    sprite.SetUV(ATLAS_ROWS, ATLAS_COLUMNS, DOT_CELL);
    for (int i = 0; i < count; ++i)
    {
        sprite.PlaceLocal(points[i].x, points[i].y);
        sprite.DrawNoChecks();
    }
    engine->SetTextureByName(TEXTURE);
    sprite.width = width;
    sprite.SetUV(STRIP_U0, STRIP_V0, STRIP_U1, STRIP_V1);
    for (int i = 0; i + 1 < count; ++i)
    {
        const V2& a = points[i];
        const V2& b = points[i + 1];
        sprite.angle = AngleToObject(a.x, a.y, b.x, b.y);
        // The strip's height is the segment's length, centred on its midpoint: from (0, 0) to (0,
        // 10) it is 10 high at (0, 5).
        sprite.height = GetDist(a.x, a.y, b.x, b.y);
        sprite.PlaceLocal((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
        sprite.DrawNoChecks();
    }
}
