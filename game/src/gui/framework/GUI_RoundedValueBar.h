#pragma once
// The large rounded progress bar (a policy's implementation and popularity): a track and a
// fill in the caller's gradient, each a left cap, a stretched middle and a right cap. A fill
// too short for its caps shows them cut, so a small fraction still reads as rounded.

#include "BaseSprite.h"
#include "GUI_BarPieces.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"
#include "SmartTexture.h"

class GUI_RoundedValueBar : public GUI_WindowBase
{
  public:
    GUI_RoundedValueBar();

    // Point-filtered: the track, then every fill piece wider than 0.
    void Draw() override;
    // Places the pieces from the fraction and the rectangle.
    void Resize() override;

    // Shown from the next Resize.
    void SetPercentage(float fraction) { Fraction = fraction; }
    void SetColor(LibColor top, LibColor bottom);

    using enum GUI_BarPieces::PIECE;

    float Fraction = 0;
    SmartTexture BackgroundTexture;
    SmartTexture FillTexture;
    BaseSprite Sprites[SPRITE_COUNT];

    static constexpr const char* BACKGROUND_TEXTURE = "ui_large_progbar_bg.dds";
    static constexpr const char* FILL_TEXTURE = "ui_large_progbar.dds";
    static constexpr float CAP_WIDTH = 16, HEIGHT = 26;
    // The caps take a quarter of the texture each, the middle the second quarter; the rows
    // below V1 are unused.
    static constexpr float CAP_U = 0.25f, RIGHT_CAP_U0 = 0.75f, MIDDLE_U0 = 0.25f, MIDDLE_U1 = 0.5f;
    static constexpr float V1 = 0.8125f;
};
