#pragma once
// A polyline drawn as textured sprites: a round dot on every point and a strip along every
// segment.

#include "Utilities.h"

class GUI_SpriteLine
{
  public:
    static void Draw(V2* points, int count, unsigned colour, float width);

    static constexpr const char* TEXTURE = "ui_atlas1.dds";
    // The atlas seen as 4 rows of 8 cells; cell 29 is the round dot.
    static constexpr int ATLAS_ROWS = 4, ATLAS_COLUMNS = 8, DOT_CELL = 29;
    // A dot is this many line widths across.
    static constexpr float DOT_SCALE = 4;
    // The strip along a segment: the atlas's thin column at the bottom left.
    static constexpr float STRIP_U0 = 0.0f, STRIP_V0 = 0.9375f, STRIP_U1 = 0.03125f, STRIP_V1 = 1.0f;
};
