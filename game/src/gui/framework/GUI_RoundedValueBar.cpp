/*
 * Draws a fraction as a rounded fill over a track, from the left edge. Resize shares the fill's
 * length out among left cap, right cap and middle, in that order, and Draw skips the pieces left
 * with no width. A colour set by SetColor goes straight onto the sprites, while a new fraction
 * waits for Resize.
 */
#include "GUI_RoundedValueBar.h"

#include "GEngine.h"

GUI_RoundedValueBar::GUI_RoundedValueBar()
{
    BackgroundTexture.SetTexture(BACKGROUND_TEXTURE);
    FillTexture.SetTexture(FILL_TEXTURE);
    GUI_BarPieces::CutTrack(&Sprites[BG_LEFT], V1, CAP_WIDTH);
    Sprites[FILL_LEFT].SetUV(0, 0, CAP_U, V1);
    Sprites[FILL_MIDDLE].SetUV(MIDDLE_U0, 0, MIDDLE_U1, V1);
    Sprites[FILL_RIGHT].SetUV(RIGHT_CAP_U0, 0, 1, V1);
    for (BaseSprite& piece : Sprites)
        piece.height = HEIGHT;
}

void GUI_RoundedValueBar::SetColor(LibColor top, LibColor bottom)
{
    for (int i = FILL_LEFT; i <= FILL_RIGHT; ++i)
        Sprites[i].SetColorGradient(top, bottom);
}

void GUI_RoundedValueBar::Resize()
{
    const float W = float(Width);
    const float cx = float(Rect.left + Rect.right) / 2, cy = float(Rect.top + Rect.bottom) / 2;
    const float left = float(Rect.left);
    Sprites[BG_LEFT].PlaceLocal(left + CAP_WIDTH / 2, cy);
    Sprites[BG_RIGHT].PlaceLocal(float(Rect.right) - CAP_WIDTH / 2, cy);
    Sprites[BG_MIDDLE].width = W - 2 * CAP_WIDTH;
    Sprites[BG_MIDDLE].PlaceLocal(cx, cy);

    BaseSprite &fillLeft = Sprites[FILL_LEFT], &fillMiddle = Sprites[FILL_MIDDLE],
               &fillRight = Sprites[FILL_RIGHT];
    // The length still to be shared out. A bar 200 wide at 0.5 starts with 100: the left cap takes
    // 16, the right cap 16 and the middle 68. At 0.1 it starts with 20: the left cap takes 16, the
    // right cap is cut to 4 and the middle gets nothing.
    float a = W * Fraction;
    // A cap wider than what is left is cut, its texture with it.
    if (a > CAP_WIDTH)
    {
        fillLeft.width = CAP_WIDTH;
        fillLeft.SetUV(0, 0, CAP_U, V1);
    }
    else
    {
        fillLeft.width = a;
        fillLeft.SetUV(0, 0, a / CAP_WIDTH * CAP_U, V1);
    }
    a -= fillLeft.width;
    if (a > CAP_WIDTH)
    {
        fillRight.width = CAP_WIDTH;
        fillRight.SetUV(RIGHT_CAP_U0, 0, 1, V1);
        fillMiddle.width = a - CAP_WIDTH;
    }
    else
    {
        fillRight.width = a;
        // The cut keeps the cap's inner columns, at the same texels per pixel as a whole cap: 4
        // pixels of 16 show u from 0.75 to 0.8125.
        fillRight.SetUV(RIGHT_CAP_U0, 0, RIGHT_CAP_U0 + a / CAP_WIDTH * CAP_U, V1);
        fillMiddle.width = 0;
    }
    // The positions need all three widths, since each piece starts where the one before it ends.
    fillLeft.PlaceLocal(left + fillLeft.width / 2, cy);
    fillMiddle.PlaceLocal(left + fillLeft.width + fillMiddle.width / 2, cy);
    fillRight.PlaceLocal(left + fillLeft.width + fillMiddle.width + fillRight.width / 2, cy);
    for (BaseSprite& piece : Sprites)
        piece.ClampTexelsToPixels();
}

void GUI_RoundedValueBar::Draw()
{
    GEngine* engine = GEngine::GetEngine();
    engine->SetPointFilter();
    BackgroundTexture.Set();
    Sprites[BG_LEFT].Draw();
    Sprites[BG_RIGHT].Draw();
    Sprites[BG_MIDDLE].Draw();
    FillTexture.Set();
    for (int i : {FILL_LEFT, FILL_RIGHT, FILL_MIDDLE})
        if (Sprites[i].width > 0)
            Sprites[i].Draw();
    // Linear filtering is put back for whatever is drawn next.
    engine->SetLinearFilter();
}
