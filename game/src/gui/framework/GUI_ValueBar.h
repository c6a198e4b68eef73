#pragma once
// The common bar of the screens: a fraction shown as a coloured fill on a track, red, amber or
// green by how good it is, or, in the plus/minus form, a signed value growing left or right
// from the centre. Both track and fill are three pieces of the interface atlas (two caps and a
// stretched middle), so that any width keeps crisp ends.

#include "CTexturedSprite.h"
#include "GUI_BarPieces.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

class GUI_ValueBar : public GUI_WindowBase
{
  public:
    GUI_ValueBar();

    // Point-filtered: the track, then the fill unless hidden at zero.
    void Draw() override;
    // Places the six pieces from the value and the rectangle, then the children.
    void Resize() override;

    // Clamps to 0..1 (-1..1 in the plus/minus form), colours the fill by the value's band (by
    // 1 - value when inverted, for quantities where high is bad) and lays the bar out.
    void SetPercentage(float value, bool invert);
    // The caller's own fill gradient, kept until the next SetPercentage; no layout.
    void ForceColors(LibColor top, LibColor bottom);
    // The alpha of fill and track, 0..1, to fade the bar.
    void SetBrightness(float brightness);

    using enum GUI_BarPieces::PIECE;

    float Value = 0;
    LibColor FillTop{255, 255, 255, 255};
    LibColor FillBottom{255, 255, 255, 255};
    LibColor Background{255, 255, 255, 255};
    CTexturedSprite Sprites[SPRITE_COUNT];
    int PlusMinusForm = 0; // 1: the value is -1..1, drawn from the centre
    bool BHideAtZero = false;

    static constexpr const char* TEXTURE = "ui_atlas1.dds";
    // Track and fill within the atlas, and each piece within those.
    static constexpr float ATLAS_U0 = 0.0f, ATLAS_U1 = 0.0625f;
    static constexpr float TRACK_V0 = 0.75f, TRACK_V1 = 0.8125f;
    static constexpr float FILL_V0 = 0.8125f, FILL_V1 = 0.875f;
    static constexpr float LEFT_CAP_U0 = 0.0f, LEFT_CAP_U1 = 0.25f;
    static constexpr float MIDDLE_U0 = 0.25f, MIDDLE_U1 = 0.5f;
    static constexpr float RIGHT_CAP_U0 = 0.7f, RIGHT_CAP_U1 = 1.0f;
    static constexpr float CAP_WIDTH = 8, HEIGHT = 16;
    // Where the plus/minus form parks the cap it does not use.
    static constexpr float PARK_LEFT = -9999, PARK_RIGHT = -99999;
    // Band limits of the fill colour.
    static constexpr float BAND_AMBER = 0.33f, BAND_GREEN = 0.66f;
    static const LibColor RED_TOP, RED_BOTTOM, AMBER_TOP, AMBER_BOTTOM, GREEN_TOP, GREEN_BOTTOM;
    // The plain blue of the bars that show an amount rather than a judgement.
    static const LibColor BLUE_TOP, BLUE_BOTTOM;
};
