/*
 * Turns a number into a horizontal bar built from six textured sprites, three for the track and
 * three for the fill over it. SetPercentage is the usual way in: it clamps and stores the value,
 * picks a fill gradient and calls Resize, which works out the geometry; Draw just issues the
 * sprites as they were last placed. A change to Value or to the rectangle therefore shows after
 * the next Resize, while colour changes go straight to the sprites.
 */
#include "GUI_ValueBar.h"

#include "GEngine.h"

#include <algorithm>
#include <cmath>

const LibColor GUI_ValueBar::RED_TOP(234, 39, 39, 255);
const LibColor GUI_ValueBar::RED_BOTTOM(157, 32, 32, 255);
const LibColor GUI_ValueBar::AMBER_TOP(255, 197, 41, 255);
const LibColor GUI_ValueBar::AMBER_BOTTOM(255, 132, 0, 255);
const LibColor GUI_ValueBar::GREEN_TOP(118, 218, 63, 255);
const LibColor GUI_ValueBar::GREEN_BOTTOM(82, 157, 32, 255);
const LibColor GUI_ValueBar::BLUE_TOP(44, 158, 255, 255);
const LibColor GUI_ValueBar::BLUE_BOTTOM(4, 110, 160, 255);

GUI_ValueBar::GUI_ValueBar()
{
    for (int i = 0; i < SPRITE_COUNT; ++i)
    {
        CTexturedSprite& piece = Sprites[i];
        piece.SetTexture(TEXTURE);
        // The remainder gives the role within a strip (left cap, middle, right cap), so the piece
        // enum has to keep that order for the track and then for the fill. The middle gets no
        // width here because Resize computes it.
        switch (i % 3)
        {
        case 0:
            piece.SetUV(LEFT_CAP_U0, 0, LEFT_CAP_U1, 1);
            piece.width = CAP_WIDTH;
            break;
        case 1:
            piece.SetUV(MIDDLE_U0, 0, MIDDLE_U1, 1);
            break;
        default:
            piece.SetUV(RIGHT_CAP_U0, 0, RIGHT_CAP_U1, 1);
            piece.width = CAP_WIDTH;
            break;
        }
        piece.height = HEIGHT;
        if (i < FILL_LEFT)
            piece.AdjustUVToAtlas(ATLAS_U0, TRACK_V0, ATLAS_U1, TRACK_V1);
        else
            piece.AdjustUVToAtlas(ATLAS_U0, FILL_V0, ATLAS_U1, FILL_V1);
    }
}

void GUI_ValueBar::SetPercentage(float value, bool invert)
{
    // Value is stored without inversion, so invert alters the colour but not the length: 0.8
    // inverted gives x = 0.2, a red fill that still covers 80% of the track.
    Value = PlusMinusForm ? std::clamp(value, -1.0f, 1.0f) : std::clamp(value, 0.0f, 1.0f);
    const float x = invert ? 1 - Value : Value;
    if (x < BAND_AMBER)
        FillTop = RED_TOP, FillBottom = RED_BOTTOM;
    else if (x < BAND_GREEN)
        FillTop = AMBER_TOP, FillBottom = AMBER_BOTTOM;
    else
        FillTop = GREEN_TOP, FillBottom = GREEN_BOTTOM;
    for (int i = FILL_LEFT; i <= FILL_RIGHT; ++i)
        Sprites[i].SetColorGradient(FillTop, FillBottom);
    Resize();
}

void GUI_ValueBar::ForceColors(LibColor top, LibColor bottom)
{
    FillTop = top;
    FillBottom = bottom;
    for (int i = FILL_LEFT; i <= FILL_RIGHT; ++i)
        Sprites[i].SetColorGradient(FillTop, FillBottom);
}

// SetPercentage assigns band colours of alpha 255, so a fade has to be applied again after it. The
// product is truncated: 0.5 gives 127.
void GUI_ValueBar::SetBrightness(float brightness)
{
    const int alpha = static_cast<int>(brightness * 255);
    FillTop.a = FillBottom.a = Background.a = alpha;
    for (int i = FILL_LEFT; i <= FILL_RIGHT; ++i)
        Sprites[i].SetColorGradient(FillTop, FillBottom);
    for (int i = BG_LEFT; i <= BG_RIGHT; ++i)
        Sprites[i].SetVertexColor(Background);
}

void GUI_ValueBar::Resize()
{
    const float W = float(Width);
    const float cx = float(Rect.left + Rect.right) / 2, cy = float(Rect.top + Rect.bottom) / 2;
    const float left = float(Rect.left), right = float(Rect.right);
    // Half the width is the full reach of either sign: at W = 200, a Value of -0.5 gives 50 pixels
    // left of the centre.
    const float length = PlusMinusForm ? std::fabs(Value) * W * 0.5f : Value * W;

    // The 2 extra pixels tuck the middle one pixel under each cap, so no seam shows: W = 100 gives
    // 86 rather than 84.
    Sprites[BG_MIDDLE].width = W - (CAP_WIDTH + CAP_WIDTH) + 2;
    Sprites[BG_LEFT].PlaceLocal(left + CAP_WIDTH / 2, cy);
    Sprites[BG_RIGHT].PlaceLocal(right - CAP_WIDTH / 2, cy);
    Sprites[BG_MIDDLE].PlaceLocal(cx, cy);

    // The fill never shows shorter than its two caps.
    const float c = std::max(CAP_WIDTH + CAP_WIDTH, length);
    CTexturedSprite &fillLeft = Sprites[FILL_LEFT], &fillMiddle = Sprites[FILL_MIDDLE],
                    &fillRight = Sprites[FILL_RIGHT];
    if (PlusMinusForm)
    {
        // One cap is used here, the end at the centre being square. For a length of 50 going left,
        // m = 42: the middle spans cx - 42 to cx and the cap cx - 50 to cx - 42.
        const float m = c - CAP_WIDTH;
        fillMiddle.width = m;
        if (Value < 0)
        {
            fillLeft.PlaceLocal(cx - m - CAP_WIDTH / 2, cy);
            fillMiddle.PlaceLocal(cx - m / 2, cy);
            fillRight.PlaceLocal(PARK_RIGHT, PARK_RIGHT);
        }
        else
        {
            fillRight.PlaceLocal(cx + m + CAP_WIDTH / 2, cy);
            fillMiddle.PlaceLocal(cx + m / 2, cy);
            fillLeft.PlaceLocal(PARK_LEFT, PARK_LEFT);
        }
    }
    else
    {
        // Both caps count here: a length of 100 gives m = 84, with the caps at 0 to 8 and 92 to
        // 100 from the left edge.
        const float m = c - (CAP_WIDTH + CAP_WIDTH);
        fillMiddle.width = m;
        fillLeft.PlaceLocal(left + CAP_WIDTH / 2, cy);
        fillRight.PlaceLocal(left + c - CAP_WIDTH / 2, cy);
        fillMiddle.PlaceLocal(left + CAP_WIDTH + m / 2, cy);
    }
    for (CTexturedSprite& piece : Sprites)
        piece.ClampTexelsToPixels();
    GUI_WindowBase::Resize();
}

void GUI_ValueBar::Draw()
{
    GEngine* engine = GEngine::GetEngine();
    engine->SetPointFilter();
    for (int i = BG_LEFT; i <= BG_RIGHT; ++i)
        Sprites[i].Draw();
    // Without BHideAtZero an empty bar still shows a 16 pixel stub, the least length Resize
    // allows.
    if (!(BHideAtZero && Value == 0))
        for (int i = FILL_LEFT; i <= FILL_RIGHT; ++i)
            Sprites[i].Draw();
    engine->SetLinearFilter();
}
