#pragma once
// The six pieces of a track-and-fill bar, each three pieces wide (a left cap, a stretched
// middle and a right cap): the track first, then the fill. A bar drawn from these pieces brings
// the names into its own scope with `using enum`, so its sprites are indexed alike everywhere.

#include "BaseSprite.h"

struct GUI_BarPieces
{
    enum PIECE
    {
        BG_LEFT,
        BG_MIDDLE,
        BG_RIGHT,
        FILL_LEFT,
        FILL_MIDDLE,
        FILL_RIGHT,
        SPRITE_COUNT
    };

    // Across a bar's track texture: the left cap in the first quarter, the stretched middle in
    // the second and the right cap in the last.
    static constexpr float LEFT_CAP_U1 = 0.25f, MIDDLE_U0 = 0.25f, MIDDLE_U1 = 0.5f, RIGHT_CAP_U0 = 0.75f;

    // Cuts a track's three pieces (left cap, middle, right cap, in a row) from such a texture
    // down to row v1, the caps capWidth wide; the middle's width is the layout's.
    static void CutTrack(BaseSprite* pieces, float v1, float capWidth)
    {
        pieces[0].SetUV(0, 0, LEFT_CAP_U1, v1);
        pieces[0].width = capWidth;
        pieces[1].SetUV(MIDDLE_U0, 0, MIDDLE_U1, v1);
        pieces[2].SetUV(RIGHT_CAP_U0, 0, 1, v1);
        pieces[2].width = capWidth;
    }
};
