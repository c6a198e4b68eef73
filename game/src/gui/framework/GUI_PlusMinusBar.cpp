/*
 * Draws a signed value as a fill growing from the centre of a track. SetValue stores the value and
 * colours the fill, Resize turns the value and the rectangle into piece widths, texture columns
 * and positions, and Draw shows the result. A new value therefore needs a Resize after SetValue
 * before its length shows. Clicks go to an optional callback.
 */
#include "GUI_PlusMinusBar.h"

#include "GEngine.h"

#include <cmath>

const LibColor GUI_PlusMinusBar::PLUS_TOP(168, 255, 113, 255);
const LibColor GUI_PlusMinusBar::PLUS_BOTTOM(142, 207, 82, 255);
const LibColor GUI_PlusMinusBar::MINUS_TOP(255, 89, 89, 255);
const LibColor GUI_PlusMinusBar::MINUS_BOTTOM(207, 82, 82, 255);

GUI_PlusMinusBar::GUI_PlusMinusBar()
{
    BackgroundTexture.SetTexture(BACKGROUND_TEXTURE);
    FillTexture.SetTexture(FILL_TEXTURE);
    GUI_BarPieces::CutTrack(&Sprites[BG_LEFT], V1, TRACK_CAP_WIDTH);
    for (BaseSprite& piece : Sprites)
    {
        piece.height = HEIGHT;
        // The fill pieces come last in the array, so comparing addresses picks them out; this
        // depends on the order of PMSPRITE.
        if (&piece >= &Sprites[FILL_INNER])
            piece.SetUV(0, 0, 1, V1);
    }
}

void GUI_PlusMinusBar::SetValue(float value)
{
    Value = value;
    // Only the colours change here; the pieces keep their old widths until the next Resize. A
    // value of 0 takes the minus colours.
    const bool plus = value > 0;
    for (int i = FILL_INNER; i <= FILL_OUTER; ++i)
        Sprites[i].SetColorGradient(plus ? PLUS_TOP : MINUS_TOP, plus ? PLUS_BOTTOM : MINUS_BOTTOM);
}

bool GUI_PlusMinusBar::CheckClick(float, float)
{
    if (!BVisible || !MouseInside())
        return false;
    if (PCallback)
    {
        // Copied out first: the action may delete this bar.
        void (*callback)(unsigned long) = PCallback;
        callback(0);
    }
    // The callback may have deleted the bar, so no member may be touched from here on.
    return true;
}

void GUI_PlusMinusBar::ProcessInput()
{
    if (BVisible && PCallback && MouseInside())
        SetCursorClickable();
}

void GUI_PlusMinusBar::Resize()
{
    const float W = float(Width);
    const float cx = float(Rect.left + Rect.right) / 2, cy = float(Rect.top + Rect.bottom) / 2;
    Sprites[BG_LEFT].PlaceLocal(float(Rect.left) + TRACK_CAP_WIDTH / 2, cy);
    Sprites[BG_RIGHT].PlaceLocal(float(Rect.right) - TRACK_CAP_WIDTH / 2, cy);
    Sprites[BG_MIDDLE].width = W - 2 * TRACK_CAP_WIDTH;
    Sprites[BG_MIDDLE].PlaceLocal(cx, cy);

    const float fy = cy + FILL_DROP;
    // The fill's length in pixels: a bar 200 wide at 0.5 or -0.5 gives 50, and a full value
    // reaches half the width.
    const float a = std::fabs(W * 0.5f * Value);
    // 0 goes left, like the negative values; every piece is placed from the centre outwards.
    const bool right = Value > 0;
    const float side = right ? 1.0f : -1.0f;
    BaseSprite &inner = Sprites[FILL_INNER], &middle = Sprites[FILL_MIDDLE], &outer = Sprites[FILL_OUTER];
    auto place = [&](BaseSprite& piece, float u0, float u1, float width, float offset)
    {
        piece.width = width;
        piece.SetUV(u0, 0, u1, V1);
        // The texture is cut for a fill growing right; mirrored, its rounded end points outwards
        // on the left as well.
        if (!right)
            piece.MirrorLeftRight();
        piece.PlaceLocal(cx + side * offset, fy);
    };
    // With a = 50 the outer end is centred 42 from the middle of the bar, the inner cap at 4, and
    // the stretched piece takes the 26 between them, centred at 21. With a = 20 the inner cap is
    // dropped and the stretched piece is 4 wide.
    if (a >= OUTER_WIDTH)
    {
        place(outer, FILL_OUTER_U0, 1, OUTER_WIDTH, a - OUTER_WIDTH / 2);
        if (a >= OUTER_WIDTH + INNER_WIDTH)
            place(inner, 0, FILL_INNER_U1, INNER_WIDTH, INNER_WIDTH / 2);
        else
            inner.width = 0;
        const float m = a - OUTER_WIDTH - inner.width;
        place(middle, FILL_MIDDLE_U0, FILL_MIDDLE_U1, m, inner.width + m / 2);
    }
    else
    {
        // The outer part of the end, at the same texels per pixel as a whole one.
        place(outer, 1 - a / OUTER_WIDTH * (1 - FILL_OUTER_U0), 1, a, a / 2);
        // Widths of 0 make Draw skip these pieces, which may still hold the sizes of a longer
        // fill.
        inner.width = 0;
        middle.width = 0;
    }
    GUI_WindowBase::Resize();
}

void GUI_PlusMinusBar::Draw()
{
    GEngine* engine = GEngine::GetEngine();
    engine->SetPointFilter();
    BackgroundTexture.Set();
    for (int i = BG_LEFT; i <= BG_RIGHT; ++i)
        Sprites[i].Draw();
    FillTexture.Set();
    for (int i = FILL_INNER; i <= FILL_OUTER; ++i)
        if (Sprites[i].width > 0)
            Sprites[i].Draw();
    engine->SetLinearFilter();
}
