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
};
