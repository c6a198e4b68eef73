/*
 * Draws a label and two bars, each in three pieces, from a pair of values given at construction.
 * The constructor sets textures, colours and the fixed sizes; Resize turns the values into pixel
 * lengths and gives the sprites their widths, texture coordinates and centres; Draw paints what
 * Resize left. A width of zero tells Draw to skip a piece. Loops and lambdas address the sprites
 * as runs of three, so they rely on the order of GRAPHSPRITES.
 */
#include "GUI_FG_GraphStrip.h"

#include "GEngine.h"
#include "GUI_BarPieces.h"
#include "LibTextEngine.h"

#include <cmath>
#include <utility>

const LibColor GUI_FG_GraphStrip::MEMBERSHIP_BG(61, 61, 61, 255);

GUI_FG_GraphStrip::GUI_FG_GraphStrip(std::string label, float membership, float opinion)
    : Label(std::move(label)), Membership(membership), Opinion(opinion)
{
    BackgroundTexture.SetTexture(BACKGROUND_TEXTURE);
    BarTexture.SetTexture(BAR_TEXTURE);
    for (BaseSprite& sprite : Sprites)
    {
        sprite.height = SPRITE_HEIGHT;
        // Zero width keeps the fills undrawn until Resize measures them.
        sprite.width = 0;
    }
    for (int first : {MEMBERSHIP_BG_LEFT, OPINION_BG_LEFT})
    {
        Sprites[first].width = CAP_WIDTH;
        Sprites[first + 2].width = CAP_WIDTH;
    }
    for (int i = MEMBERSHIP_BG_LEFT; i <= MEMBERSHIP_BG_RIGHT; ++i)
        Sprites[i].SetVertexColor(MEMBERSHIP_BG);
    for (int i = MEMBERSHIP_LEFT; i <= MEMBERSHIP_RIGHT; ++i)
        Sprites[i].SetColorGradient(MEMBERSHIP_TOP, MEMBERSHIP_BOTTOM);
    // The colour is chosen once, while Resize reads Opinion afresh, so a later change of sign
    // needs new gradients too. Zero counts as minus but has no length to show.
    const bool plus = Opinion > 0;
    // The effect bar's green and red.
    for (int i = OPINION_START; i <= OPINION_END; ++i)
        Sprites[i].SetColorGradient(plus ? GUI_PlusMinusBar::PLUS_TOP : GUI_PlusMinusBar::MINUS_TOP,
                                    plus ? GUI_PlusMinusBar::PLUS_BOTTOM : GUI_PlusMinusBar::MINUS_BOTTOM);
}

void GUI_FG_GraphStrip::Resize()
{
    const RECT& r = Rect;
    const float y0 = float(r.top + r.bottom) / 2;
    MembershipRect = RECT{r.left + MEMBERSHIP_LEFT_X, r.top + BAR_INSET, r.left + MEMBERSHIP_RIGHT_X,
                          r.bottom - BAR_INSET};
    OpinionRect =
        RECT{r.left + OPINION_LEFT_X, r.top + BAR_INSET, r.left + OPINION_RIGHT_X, r.bottom - BAR_INSET};

    // The tracks: a cap at each end and a stretched middle.
    auto track = [&](int first, const RECT& bar)
    {
        // Sprites are placed by their centres. On a 130-pixel bar the caps cover 0-32 and 98-130,
        // and the middle, 98 wide, runs from 16 to 114, overlapping each cap by 16.
        const int width = bar.right - bar.left;
        BaseSprite* s = &Sprites[first];
        s[0].SetUV(0, 0, GUI_BarPieces::LEFT_CAP_U1, V1);
        s[0].PlaceLocal(float(bar.left) + CAP_WIDTH / 2, y0);
        s[1].width = float(width) - CAP_WIDTH;
        s[1].SetUV(GUI_BarPieces::MIDDLE_U0, 0, GUI_BarPieces::MIDDLE_U1, V1);
        s[1].PlaceLocal(float((bar.left + bar.right) / 2), y0);
        s[2].SetUV(GUI_BarPieces::RIGHT_CAP_U0, 0, 1, V1);
        s[2].PlaceLocal(float(bar.right) - CAP_WIDTH / 2, y0);
    };
    track(MEMBERSHIP_BG_LEFT, MembershipRect);
    track(OPINION_BG_LEFT, OpinionRect);

    const float fy = y0 + FILL_DROP;
    // Places a fill piece by its left edge.
    auto place = [&](BaseSprite& piece, float left, float width, float u0, float u1)
    {
        piece.width = width;
        piece.SetUV(u0, 0, u1, V1);
        piece.PlaceLocal(left + width / 2, fy);
    };

    // Membership: from the bar's left edge, the left cap mirrored.
    {
        const float left = float(MembershipRect.left);
        const float L = float(MembershipRect.right - MembershipRect.left) * Membership;
        BaseSprite &capL = Sprites[MEMBERSHIP_LEFT], &mid = Sprites[MEMBERSHIP_MIDDLE],
                   &capR = Sprites[MEMBERSHIP_RIGHT];
        // At Membership 0.5 the fill is 65 pixels long: caps at 0-16 and 49-65 with a 33-pixel
        // middle between them. Below 32 pixels two whole caps don't fit, so the right one is cut
        // and the middle dropped.
        if (L >= FILL_CAP)
        {
            place(capL, left, FILL_CAP, 1, FILL_END_U0);
            if (L >= 2 * FILL_CAP)
            {
                place(capR, left + L - FILL_CAP, FILL_CAP, FILL_END_U0, 1);
                mid.width = L - 2 * FILL_CAP;
                mid.SetUV(FILL_MIDDLE_U0, 0, FILL_MIDDLE_U1, V1);
                mid.PlaceLocal(left + L / 2, fy);
            }
            else
            {
                // The cap cut at the same texels per pixel as a whole one (16 pixels take half
                // the texture), so its coordinates never pass the texture's edge.
                const float w = L - FILL_CAP;
                place(capR, left + L - w, w, FILL_END_U0, w * CUT_RATE + FILL_END_U0);
                mid.width = 0;
            }
        }
        else
        {
            // Too short for one whole cap, so its outer tip is cut off: at 8 pixels the left edge
            // samples 0.75 instead of 1.
            place(capL, left, L, 1 - L * CUT_RATE, FILL_END_U0);
            mid.width = 0;
            capR.width = 0;
        }
    }

    // Opinion: from the bar's middle, to the right for a positive opinion, else mirrored to the left.
    {
        const float M = float((OpinionRect.left + OpinionRect.right) / 2);
        // A full opinion fills half the bar, 65 pixels. The sign goes into the direction, so T is
        // a plain length.
        const float T = std::fabs(float(OpinionRect.right - OpinionRect.left) * 0.5f * Opinion);
        const bool right = Opinion > 0;
        BaseSprite &start = Sprites[OPINION_START], &mid = Sprites[OPINION_MIDDLE],
                   &end = Sprites[OPINION_END];
        // A piece from offset a to offset b away from the middle.
        auto piece = [&](BaseSprite& p, float a, float b, float u0, float u1)
        {
            // A leftward piece has its left edge at the far offset b. Mirroring follows place,
            // which sets the coordinates anew.
            place(p, right ? M + a : M - b, b - a, u0, u1);
            if (!right)
                p.MirrorLeftRight();
        };
        if (T >= FILL_CAP)
        {
            // The end piece stays whole and the others fill the room behind it. At T = 26 it
            // covers 10-26, the start 0-8 and the middle 8-10; at T = 20 the start is left out and
            // the middle covers 0-4.
            piece(end, T - FILL_CAP, T, FILL_END_U0, 1);
            float startWidth = 0;
            if (T >= FILL_CAP + FILL_START)
            {
                startWidth = FILL_START;
                piece(start, 0, FILL_START, 0, FILL_START_U1);
            }
            else
                start.width = 0;
            piece(mid, startWidth, T - FILL_CAP, FILL_MIDDLE_U0, FILL_MIDDLE_U1);
        }
        else
        {
            // Here the outer tip is what stays: 0.75 to 1 at 8 pixels.
            piece(end, 0, T, 1 - T * CUT_RATE, 1);
            start.width = 0;
            mid.width = 0;
        }
    }

    for (BaseSprite& sprite : Sprites)
        sprite.ClampTexelsToPixels();
    GUI_WindowBase::Resize();
}

void GUI_FG_GraphStrip::Draw()
{
    GetTextEngine().AddQueueString(Label, float(Rect.left), float(Rect.top) - LABEL_RAISE, LABEL_COLOUR, 0,
                                   LibTextEngine::ALIGN_LEFT);
    GEngine* engine = GEngine::GetEngine();
    engine->SetPointFilter();
    auto draw = [&](SmartTexture& texture, int first)
    {
        texture.Set();
        for (int i = first; i < first + PIECES; ++i)
            if (Sprites[i].width > 0)
                Sprites[i].Draw();
    };
    // Each fill is drawn after its track so that it lies on top.
    draw(BackgroundTexture, MEMBERSHIP_BG_LEFT);
    draw(BarTexture, MEMBERSHIP_LEFT);
    draw(BackgroundTexture, OPINION_BG_LEFT);
    draw(BarTexture, OPINION_START);
    engine->SetLinearFilter();
    const float y0 = float(Rect.top + Rect.bottom) / 2;
    engine->RenderLine(float(OpinionRect.right), y0, float(Rect.right), y0, LINE_COLOUR);
}
