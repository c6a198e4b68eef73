/*
 * Draws portraits as separate grey layers that fit on top of one another, and a few standalone
 * pictures. Layers lists the pictures to make, with path, sex, kind and variant number, and Draw
 * passes one such entry to the function for its kind. That function uses the number to pick a
 * table row or a style. Layers match because they share the middle axis, eye line and ear line,
 * and because the clothes of one number read the same Suit row, as the face and eye layers read
 * the same FaceShape row. EmptyPost, MoneyPie, ChartKey and Advisor use none of these tables.
 */
#include "PortraitArt.h"

#include "CairoCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// The common head every layer is drawn for, in a 256 x 256 picture: the eyes at EYE_Y, EYE_DX
// either side of the middle, the ears on the cheek line, the crown near the top. Layers are
// white where the tint should show at full strength and grey where it should be darker.
namespace
{
constexpr double Pi = 3.14159265358979;
// The mirror axis of Both: a point drawn at x appears again at 256 - x, so the left eye at 105
// gives the right one at 151.
constexpr double CX = 128;
constexpr double EYE_Y = 104;
constexpr double EYE_DX = 23;
constexpr double FEMALE_RX = 48; // every woman's head has the same width, so that earrings fit
// Earrings hang from 15 below this line, close to the lower end of the ears that Face draws around
// it.
constexpr double EAR_Y = 112;

// How many variants of each layer kind there are (the section "varieties" of the colour file).
constexpr int MALE_FACES = 12, MALE_SUITS = 12, MALE_GLASSES = 4, MALE_HAIR = 12;
// The face, suit and hair counts also size the tables below, so a count raised without new rows
// would give rows of zeros. The glasses and earring counts are read by Layers alone; Glasses and
// Earrings take the variant modulo 4 themselves.
constexpr int FEMALE_FACES = 10, FEMALE_SUITS = 8, FEMALE_GLASSES = 4, FEMALE_HAIR = 10, FEMALE_EARRINGS = 4;

void Grey(cairo_t* cr, double g, double alpha = 1.0)
{
    cairo_set_source_rgba(cr, g, g, g, alpha);
}

// Fills the current path with a grey gradient across it, darker at both sides.
void SideShade(cairo_t* cr, double x0, double x1, double side, double middle)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, side, side, side);
    cairo_pattern_add_color_stop_rgb(p, 0.5, middle, middle, middle);
    cairo_pattern_add_color_stop_rgb(p, 1, side, side, side);
    cairo_set_source(cr, p);
    // The path is kept so that a Stroke can outline the same shape. A caller that does not stroke
    // has to call cairo_new_path, or the next shape is added to this one.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this gives up just the one taken on
    // creation.
    cairo_pattern_destroy(p);
}

// Fills the current path with a grey that fades from the centre outwards.
void RoundShade(cairo_t* cr, double x, double y, double r0, double r1, double inner, double outer)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, r0, x, y, r1);
    cairo_pattern_add_color_stop_rgb(p, 0, inner, inner, inner);
    cairo_pattern_add_color_stop_rgb(p, 1, outer, outer, outer);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

// Uses up the current path. The round caps carry a line half its width beyond its end points,
// which matters for the short marks.
void Stroke(cairo_t* cr, double grey, double width, double alpha = 1.0)
{
    Grey(cr, grey, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Draws the path given for the left half, then the same mirrored about the middle.
template <typename F> void Both(cairo_t* cr, F&& draw)
{
    draw(cr);
    cairo_save(cr);
    // The order matters: with the shift set before the flip, x becomes -x and then 256 - x. The
    // other way round, the copy would land at -x - 256, off the picture.
    cairo_translate(cr, 2 * CX, 0);
    cairo_scale(cr, -1, 1);
    // The path is not part of what save and restore keep. If draw leaves its path unpainted, both
    // halves are still there afterwards as one path, which Jacket relies on.
    draw(cr);
    cairo_restore(cr);
}

// ---- faces -------------------------------------------------------------------------------

struct FaceShape
{
    double Rx;    // half width at the cheeks
    double Top;   // crown
    double Jaw;   // half width at the jaw, 20 pixels above the chin
    double Chin;  // lowest point
    int Brow;     // 0 straight, 1 arched, 2 angled, 3 heavy
    int Mouth;    // 0 level, 1 smiling, 2 stern, 3 wide smile
    int Nose;     // 0 short, 1 long, 2 broad
    bool Lined;   // the lines of an older face
    double White; // half width of the eye whites
};

// Variant n uses row n - 1. Face, Whites and Eyes each look the row up again, so a changed White
// has to be redrawn in all three layers, and reordering rows changes what a numbered file shows.
const FaceShape MALE[MALE_FACES] = {
    {52, 38, 40, 166, 0, 0, 0, false, 12}, {54, 37, 44, 168, 3, 2, 2, false, 12},
    {50, 39, 34, 164, 1, 1, 1, false, 12.5}, {53, 38, 42, 168, 2, 0, 1, true, 11.5},
    {55, 36, 46, 170, 3, 3, 2, false, 12}, {51, 38, 36, 165, 1, 2, 0, false, 13},
    {53, 37, 41, 167, 0, 1, 1, false, 12}, {52, 38, 38, 169, 2, 2, 1, false, 11.5},
    {50, 39, 33, 163, 1, 3, 0, false, 12.5}, {54, 37, 45, 168, 0, 0, 2, true, 12},
    {52, 38, 39, 166, 3, 1, 1, true, 12}, {51, 38, 37, 165, 2, 3, 0, false, 12.5},
};

// Rx stays FEMALE_RX in each row, because Earrings and FemaleHair place their shapes by that
// constant and not by the face chosen.
const FaceShape FEMALE[FEMALE_FACES] = {
    {FEMALE_RX, 40, 32, 162, 1, 1, 0, false, 12.5}, {FEMALE_RX, 40, 35, 164, 0, 0, 0, false, 12},
    {FEMALE_RX, 39, 30, 161, 2, 3, 1, false, 13},   {FEMALE_RX, 40, 34, 163, 1, 2, 0, true, 12},
    {FEMALE_RX, 41, 31, 162, 0, 1, 1, false, 12.5}, {FEMALE_RX, 40, 33, 165, 1, 3, 0, false, 12.5},
    {FEMALE_RX, 39, 36, 163, 2, 0, 2, false, 12},   {FEMALE_RX, 40, 30, 160, 1, 1, 0, true, 12.5},
    {FEMALE_RX, 41, 34, 164, 0, 2, 1, false, 13},   {FEMALE_RX, 40, 32, 162, 2, 1, 0, false, 12},
};

// Variants count from 1 and wrap round: male variant 12 gives row 11 and 13 gives row 0 again. A
// variant of 0 would give index -1, outside the table.
const FaceShape& ShapeOf(bool female, int variant)
{
    return female ? FEMALE[(variant - 1) % FEMALE_FACES] : MALE[(variant - 1) % MALE_FACES];
}

// Lays the outline clockwise from the crown down the right side to the chin and back up the left,
// and leaves it unpainted for the caller. Both halves are written out in one path, so a round
// shade runs over the face without a seam in the middle.
void HeadPath(cairo_t* cr, const FaceShape& s)
{
    // The jaw corners sit 22 above the chin: a chin at 166 puts them at y = 144.
    const double jawY = s.Chin - 22;
    cairo_move_to(cr, CX, s.Top);
    // The control points before and after the cheek share the x of CX + s.Rx, so the two curves
    // meet in a vertical tangent and show no corner. Keep that when changing either curve.
    cairo_curve_to(cr, CX + s.Rx * 0.62, s.Top, CX + s.Rx, s.Top + 28, CX + s.Rx, EYE_Y - 4);
    cairo_curve_to(cr, CX + s.Rx, EYE_Y + 22, CX + s.Jaw + 4, jawY - 10, CX + s.Jaw, jawY);
    cairo_curve_to(cr, CX + s.Jaw - 6, s.Chin - 6, CX + 12, s.Chin, CX, s.Chin);
    cairo_curve_to(cr, CX - 12, s.Chin, CX - s.Jaw + 6, s.Chin - 6, CX - s.Jaw, jawY);
    cairo_curve_to(cr, CX - s.Jaw - 4, jawY - 10, CX - s.Rx, EYE_Y + 22, CX - s.Rx, EYE_Y - 4);
    cairo_curve_to(cr, CX - s.Rx, s.Top + 28, CX - s.Rx * 0.62, s.Top, CX, s.Top);
    cairo_close_path(cr);
}

// Each ear is centred 1 pixel inside the head's edge, so about half of it lies within the head. It
// has to be painted before the head, which then covers the inner half.
void Ears(cairo_t* cr, double rx)
{
    Both(cr,
         [&](cairo_t* c)
         {
             cairo_save(c);
             cairo_translate(c, CX - rx + 1, EAR_Y);
             cairo_scale(c, 9, 17);
             cairo_arc(c, 0, 0, 1, 0, 2 * Pi);
             // The scale is undone before painting. The path keeps its 9 x 17 ellipse, while the
             // shade's radii and the later line width are again in plain pixels.
             cairo_restore(c);
             RoundShade(c, CX - rx + 3, EAR_Y, 2, 16, 0.98, 0.84);
             cairo_new_path(c);
             cairo_move_to(c, CX - rx - 2, EAR_Y - 9);
             cairo_curve_to(c, CX - rx - 6, EAR_Y - 2, CX - rx - 4, EAR_Y + 8, CX - rx + 1, EAR_Y + 10);
             Stroke(c, 0.72, 1.6);
         });
}

// Places the brows 15 above the eye line, at y = 89, from x = 92 to 117 on the left side.
void Brows(cairo_t* cr, const FaceShape& s, bool female)
{
    const double y = EYE_Y - 15;
    // A heavy brow is 6 wide for either sex; the other kinds are 3.2 for women and 4.6 for men.
    const double width = s.Brow == 3 ? 6.0 : female ? 3.2 : 4.6;
    Both(cr,
         [&](cairo_t* c)
         {
             const double x0 = CX - EYE_DX - 13, x1 = CX - EYE_DX + 12;
             switch (s.Brow)
             {
             case 1: // arched
                 cairo_move_to(c, x0, y + 3);
                 cairo_curve_to(c, x0 + 8, y - 6, x1 - 8, y - 6, x1, y);
                 break;
             case 2: // angled towards the nose
                 cairo_move_to(c, x0, y - 2);
                 cairo_line_to(c, x0 + 16, y - 3);
                 cairo_line_to(c, x1, y + 2);
                 break;
             // Straight and heavy brows share this nearly level curve and differ in the width
             // chosen above.
             default:
                 cairo_move_to(c, x0, y + 1);
                 cairo_curve_to(c, x0 + 8, y - 3, x1 - 8, y - 3, x1, y);
                 break;
             }
             Stroke(c, female ? 0.42 : 0.34, width);
         });
}

// A long nose moves the tip from y = 129 to 134, and a broad one widens the nostrils from 7 to 10
// either side. The bridge, nostrils and shade are all placed from these two numbers.
void Nose(cairo_t* cr, const FaceShape& s)
{
    const double tip = s.Nose == 1 ? 134 : 129;
    const double half = s.Nose == 2 ? 10 : 7;
    // The bridge is drawn once, outside Both: it starts left of the middle and ends right of it,
    // so a mirrored copy would cross it.
    cairo_move_to(cr, CX - 5, EYE_Y + 2);
    cairo_curve_to(cr, CX - 3, EYE_Y + 14, CX + 4, tip - 10, CX + 3, tip - 2);
    Stroke(cr, 0.8, 2);
    Both(cr,
         [&](cairo_t* c)
         {
             cairo_move_to(c, CX - half, tip - 3);
             cairo_curve_to(c, CX - half - 3, tip + 2, CX - half + 2, tip + 5, CX - 3, tip + 3);
             Stroke(c, 0.62, 2);
         });
    // A soft shade under the tip.
    cairo_save(cr);
    cairo_translate(cr, CX, tip + 3);
    cairo_scale(cr, half, 3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
    Grey(cr, 0.78, 0.5);
    cairo_fill(cr);
}

// The mouth hangs 20 above the chin, so a longer chin takes it down too: a chin at 166 puts it at
// y = 146.
void Mouth(cairo_t* cr, const FaceShape& s, bool female)
{
    const double y = s.Chin - 20;
    const double half = s.Mouth == 3 ? 16 : 13;
    // How far the corners rise above the middle of the mouth. Since y grows downwards it is
    // subtracted, and the stern mouth's -1.5 lowers the corners.
    const double lift = s.Mouth == 1 ? 3 : s.Mouth == 3 ? 5 : s.Mouth == 2 ? -1.5 : 0;
    // Lips.
    cairo_move_to(cr, CX - half, y - lift);
    cairo_curve_to(cr, CX - half / 2, y - 5, CX - 3, y - 6, CX, y - 4);
    cairo_curve_to(cr, CX + 3, y - 6, CX + half / 2, y - 5, CX + half, y - lift);
    cairo_curve_to(cr, CX + half / 2, y + 8, CX - half / 2, y + 8, CX - half, y - lift);
    cairo_close_path(cr);
    Grey(cr, female ? 0.74 : 0.83);
    cairo_fill(cr);
    // The line between them.
    cairo_move_to(cr, CX - half, y - lift);
    // The middle moves against the corners. With a lift of 5 the corners are at y - 5 and the
    // control points at y + 3, which bends the line into a smile; with 0 it is level.
    cairo_curve_to(cr, CX - half / 2, y + lift * 0.6, CX + half / 2, y + lift * 0.6, CX + half, y - lift);
    Stroke(cr, 0.45, 2);
    if (s.Mouth == 3)
    {
        // Teeth of a broad smile.
        cairo_move_to(cr, CX - half + 3, y - lift + 1.5);
        cairo_curve_to(cr, CX - half / 2, y + 3.5, CX + half / 2, y + 3.5, CX + half - 3, y - lift + 1.5);
        cairo_curve_to(cr, CX + half / 2, y + 1.5, CX - half / 2, y + 1.5, CX - half + 3, y - lift + 1.5);
        Grey(cr, 1.0);
        cairo_fill(cr);
    }
}

// The two forehead lines follow the crown, but the folds beside the mouth and the marks at the
// eyes have fixed heights. A lined face with a much shorter or longer chin would need the folds
// moved by hand.
void Lines(cairo_t* cr, const FaceShape& s)
{
    for (int i = 0; i < 2; ++i)
    {
        const double y = s.Top + 20 + i * 6;
        cairo_move_to(cr, CX - 18, y + 1);
        cairo_curve_to(cr, CX - 6, y - 2, CX + 6, y - 2, CX + 18, y + 1);
        Stroke(cr, 0.84, 1.4);
    }
    Both(cr,
         [&](cairo_t* c)
         {
             cairo_move_to(c, CX - 12, 128);
             cairo_curve_to(c, CX - 20, 136, CX - 20, 144, CX - 17, 150);
             Stroke(c, 0.8, 1.6);
             cairo_move_to(c, CX - EYE_DX - 14, EYE_Y + 2);
             cairo_line_to(c, CX - EYE_DX - 19, EYE_Y + 5);
             Stroke(c, 0.82, 1.2);
         });
}

// Paints from back to front: ears, head, cheeks and eye hollows, lines, then the features. The
// eyes themselves are left out, since Whites and Eyes draw them as layers of their own over the
// hollows made here.
void Face(cairo_t* cr, bool female, int variant)
{
    const FaceShape& s = ShapeOf(female, variant);
    Ears(cr, s.Rx);
    HeadPath(cr, s);
    // The face is lightest within 22 pixels of a point just above the eye line and falls to 0.86
    // at s.Rx + 26, which is 78 pixels out for a half width of 52.
    RoundShade(cr, CX, EYE_Y - 6, 22, s.Rx + 26, 1.0, 0.86);
    cairo_new_path(cr);
    // Cheeks and the hollow of the eyes.
    Both(cr,
         [&](cairo_t* c)
         {
             const double x = CX - EYE_DX - 4, y = EYE_Y + 22;
             cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, 14);
             // The fade is in the alpha and not in the grey, so the face's own shade shows through
             // and the cheek has no visible rim.
             cairo_pattern_add_color_stop_rgba(p, 0, 0.8, 0.8, 0.8, female ? 0.3 : 0.18);
             cairo_pattern_add_color_stop_rgba(p, 1, 0.8, 0.8, 0.8, 0);
             cairo_set_source(c, p);
             cairo_arc(c, x, y, 14, 0, 2 * Pi);
             cairo_fill(c);
             cairo_pattern_destroy(p);
             cairo_save(c);
             cairo_translate(c, CX - EYE_DX, EYE_Y - 2);
             // The hollow is 5 wider than the eye white on each side and reaches 11 above and
             // below its centre, so a darker margin stays visible round the eye.
             cairo_scale(c, s.White + 5, 11);
             cairo_arc(c, 0, 0, 1, 0, 2 * Pi);
             cairo_restore(c);
             Grey(c, 0.9, 0.5);
             cairo_fill(c);
         });
    if (s.Lined)
        Lines(cr, s);
    Brows(cr, s, female);
    Nose(cr, s);
    Mouth(cr, s, female);
    // Chin and jaw line.
    cairo_move_to(cr, CX - 7, s.Chin - 6);
    cairo_curve_to(cr, CX - 3, s.Chin - 4, CX + 3, s.Chin - 4, CX + 7, s.Chin - 6);
    Stroke(cr, 0.86, 1.5);
}

// Builds the outline shared by Whites and the clip in Eyes. With a half height of 6 the control
// points lie 7.8 above and 6.6 below the line, but the curves themselves reach only about 6 and
// 4.8. The right-hand corner is 1 pixel higher, which is the inner corner in both eyes once
// mirrored.
void EyeShape(cairo_t* cr, double x, double halfWidth, double halfHeight)
{
    cairo_move_to(cr, x - halfWidth, EYE_Y);
    cairo_curve_to(cr, x - halfWidth / 2, EYE_Y - halfHeight * 1.3, x + halfWidth / 2, EYE_Y - halfHeight * 1.3,
                   x + halfWidth, EYE_Y - 1);
    cairo_curve_to(cr, x + halfWidth / 2, EYE_Y + halfHeight * 1.1, x - halfWidth / 2, EYE_Y + halfHeight * 1.1,
                   x - halfWidth, EYE_Y);
    cairo_close_path(cr);
}

// Uses the same EyeShape numbers as Eyes. If one is changed alone, the iris layer no longer fits
// the white under it.
void Whites(cairo_t* cr, bool female, int variant)
{
    const FaceShape& s = ShapeOf(female, variant);
    Both(cr,
         [&](cairo_t* c)
         {
             EyeShape(c, CX - EYE_DX, s.White, 6);
             Grey(c, 1.0);
             cairo_fill(c);
         });
}

void Eyes(cairo_t* cr, bool female, int variant)
{
    const FaceShape& s = ShapeOf(female, variant);
    // A White of 12 gives an iris radius of 5.64, a little more than the opening below the eye
    // line, so the lower lid cuts into it.
    const double iris = s.White * 0.47;
    Both(cr,
         [&](cairo_t* c)
         {
             // Shifted 1 pixel towards the nose. Both mirrors the shift, so the two eyes turn
             // slightly inwards together.
             const double x = CX - EYE_DX + 1;
             cairo_save(c);
             EyeShape(c, CX - EYE_DX, s.White, 6);
             // Holds iris and pupil inside the lids, and empties the path as well. The restore
             // further down lifts the clip again, because the lashes run along the edge and would
             // lose their outer half.
             cairo_clip(c);
             cairo_arc(c, x, EYE_Y, iris, 0, 2 * Pi);
             RoundShade(c, x, EYE_Y, 1, iris, 0.9, 0.55);
             cairo_new_path(c);
             cairo_arc(c, x, EYE_Y, iris * 0.45, 0, 2 * Pi);
             Grey(c, 0.08);
             cairo_fill(c);
             cairo_restore(c);
             // Lashes along the upper lid.
             cairo_move_to(c, CX - EYE_DX - s.White, EYE_Y);
             // Repeats the upper edge of EyeShape, where 7.8 is the half height of 6 times 1.3.
             // The two have to change together or the lashes leave the lid.
             cairo_curve_to(c, CX - EYE_DX - s.White / 2, EYE_Y - 7.8, CX - EYE_DX + s.White / 2, EYE_Y - 7.8,
                            CX - EYE_DX + s.White, EYE_Y - 1);
             Stroke(c, 0.12, female ? 2.6 : 1.8);
             if (female)
             {
                 cairo_move_to(c, CX - EYE_DX - s.White, EYE_Y);
                 cairo_line_to(c, CX - EYE_DX - s.White - 4, EYE_Y - 3);
                 Stroke(c, 0.12, 2);
             }
             cairo_arc(c, x + 2, EYE_Y - 2, 1.4, 0, 2 * Pi);
             Grey(c, 1.0);
             cairo_fill(c);
         });
}

// ---- clothes -----------------------------------------------------------------------------

struct Suit
{
    double Shoulder;  // the top of the shoulders beside the neck
    double Open;      // half width of the neck opening
    double Depth;     // how far down the opening reaches
    double Lapel;     // width of each lapel (0: none)
    int Style;        // 0 suit, 1 double-breasted, 2 high collar, 3 round neck, 4 wrap
    bool Stripes;     // pinstripes on the cloth
};

// Rows follow the field order of Suit. In the style 2 rows a Lapel of 0 makes Jacket skip the
// lapels, and Depth is read by Skin alone, as the jacket is closed at the neck.
const Suit MALE_SUITS_TABLE[MALE_SUITS] = {
    {186, 24, 250, 18, 0, false}, {188, 26, 256, 20, 1, false}, {186, 22, 246, 16, 0, true},
    {184, 23, 206, 0, 2, false},  {187, 25, 252, 22, 0, false}, {188, 24, 248, 14, 0, true},
    {186, 27, 256, 20, 1, true},  {185, 23, 244, 17, 0, false}, {187, 26, 254, 21, 0, false},
    {186, 24, 250, 15, 1, false}, {184, 23, 210, 0, 2, true},   {188, 25, 252, 19, 0, false},
};

// Only styles 0, 3 and 4 occur here. The round neck of style 3 has no lapels.
const Suit FEMALE_SUITS_TABLE[FEMALE_SUITS] = {
    {190, 30, 236, 14, 0, false}, {192, 34, 222, 0, 3, false}, {190, 28, 244, 18, 4, false},
    {191, 26, 240, 12, 0, true},  {192, 36, 226, 0, 3, false}, {190, 30, 246, 16, 4, false},
    {189, 27, 238, 15, 0, false}, {191, 32, 230, 10, 0, false},
};

// The variant counts from 1 and wraps as in ShapeOf. Jacket, Skin, Shirt and Tie of one number get
// the same row, which is what makes the neck opening, collar and knot line up.
const Suit& SuitOf(bool female, int variant)
{
    return female ? FEMALE_SUITS_TABLE[(variant - 1) % FEMALE_SUITS] : MALE_SUITS_TABLE[(variant - 1) % MALE_SUITS];
}

// The left half of the body's outline: from the bottom-left corner over the shoulder to the
// neck, then down the left edge of the opening to the middle.
void BodyLeft(cairo_t* cr, const Suit& s, bool female)
{
    // The shoulder point lies 80 from the middle for a man and 72 for a woman. Jacket repeats
    // these numbers for its seam.
    const double sx = female ? 56 : 48;
    cairo_move_to(cr, CX, 257);
    // The outline runs one pixel past the left and bottom borders, so that no soft edge of the
    // cloth shows there.
    cairo_line_to(cr, -1, 257);
    cairo_line_to(cr, -1, female ? 240 : 232);
    cairo_curve_to(cr, 6, 214, sx - 24, s.Shoulder + 12, sx, s.Shoulder + 7);
    // Ends at the top of the neck opening with the path still open. The caller has to continue
    // from this point to the middle and close it.
    cairo_curve_to(cr, sx + 24, s.Shoulder + 2, CX - s.Open - 14, s.Shoulder - 2, CX - s.Open, s.Shoulder);
}

// Paints the cloth first, then the stripes, seams, lapels or high collar, buttons and pocket on
// top of it. The Suit row decides which of these appear.
void Jacket(cairo_t* cr, bool female, int variant)
{
    const Suit& s = SuitOf(female, variant);
    // Completes BodyLeft in one of three ways: a curved neckline for style 3, a straight V down to
    // Depth for other open jackets, or a shallow closed neck. Closing the path then runs down the
    // middle line, where the mirrored half joins.
    auto outline = [&](cairo_t* c, bool open)
    {
        BodyLeft(c, s, female);
        if (open)
        {
            if (s.Style == 3)
                cairo_curve_to(c, CX - s.Open + 4, s.Depth - 8, CX - 14, s.Depth, CX, s.Depth);
            else
                cairo_line_to(c, CX, s.Depth);
        }
        else
            cairo_curve_to(c, CX - s.Open, s.Shoulder + 10, CX - 10, s.Shoulder + 12, CX, s.Shoulder + 12);
        cairo_close_path(c);
    };
    const bool open = s.Style != 2;
    Both(cr, [&](cairo_t* c) { outline(c, open); });
    // One path of both halves, shaded across.
    cairo_new_path(cr);
    Both(cr, [&](cairo_t* c) { outline(c, open); });
    // The gradient spans the whole picture, so the cloth is lightest at the middle and darkest at
    // both arms.
    SideShade(cr, 0, 256, 0.78, 0.98);
    cairo_new_path(cr);
    if (s.Stripes)
    {
        cairo_save(cr);
        Both(cr, [&](cairo_t* c) { outline(c, open); });
        cairo_clip(cr);
        // The lines start at y = 180, above the highest shoulder in the tables at 184, and the
        // clip trims them to the cloth. They are gathered into one path and stroked together.
        for (int x = 6; x < 256; x += 9)
        {
            cairo_move_to(cr, x, 180);
            cairo_line_to(cr, x, 256);
        }
        Stroke(cr, 0.7, 1, 0.5);
        cairo_restore(cr);
    }
    // The seam down from each shoulder.
    Both(cr,
         [&](cairo_t* c)
         {
             // The same shoulder point as in BodyLeft; change both or the seam no longer starts at
             // the shoulder.
             const double sx = female ? 56 : 48;
             cairo_move_to(c, sx + 6, s.Shoulder + 8);
             cairo_curve_to(c, sx + 2, 220, sx - 4, 240, sx - 8, 256);
             Stroke(c, 0.7, 1.4, 0.7);
         });
    if (s.Lapel > 0)
    {
        Both(cr,
             [&](cairo_t* c)
             {
                 const double x = CX - s.Open;
                 // For the first male suit the opening starts at x = 104 and y = 186. The lapel's
                 // outer edge then reaches x = 86 at the notch height of 204, and steps in to x =
                 // 93 at 208 to form the notch.
                 const double notchY = s.Shoulder + (s.Style == 4 ? 26 : 18);
                 cairo_move_to(c, x, s.Shoulder);
                 cairo_line_to(c, x - s.Lapel + 2, s.Shoulder + 6);
                 cairo_line_to(c, x - s.Lapel, notchY);
                 cairo_line_to(c, x - s.Lapel + 7, notchY + 4);
                 cairo_line_to(c, x - s.Lapel * 0.6, notchY + 10);
                 // A double-breasted lapel turns in earlier, 14 from the middle and 18 above the
                 // end of the opening. The others run on almost to the point.
                 cairo_line_to(c, CX - (s.Style == 1 ? 14 : 4), s.Depth - (s.Style == 1 ? 18 : 2));
                 cairo_line_to(c, CX - 1, s.Depth);
                 cairo_close_path(c);
                 Grey(c, 0.97);
                 cairo_fill_preserve(c);
                 Stroke(c, 0.55, 1.6);
             });
    }
    if (s.Style == 2)
    {
        // A high collar rolled round the neck.
        cairo_move_to(cr, CX - s.Open - 2, s.Shoulder + 2);
        cairo_curve_to(cr, CX - s.Open, s.Shoulder - 14, CX + s.Open, s.Shoulder - 14, CX + s.Open + 2,
                       s.Shoulder + 2);
        cairo_curve_to(cr, CX + s.Open - 2, s.Shoulder + 10, CX - s.Open + 2, s.Shoulder + 10, CX - s.Open - 2,
                       s.Shoulder + 2);
        cairo_close_path(cr);
        // The shade keeps the path, so the Stroke after it outlines the same collar.
        SideShade(cr, CX - s.Open, CX + s.Open, 0.8, 1.0);
        Stroke(cr, 0.6, 1.4);
        for (int i = -2; i <= 2; ++i)
        {
            // Five ribs spread evenly about the middle: an Open of 23 puts them at 0 and about 8.8
            // and 17.7 to either side.
            cairo_move_to(cr, CX + i * s.Open / 2.6, s.Shoulder - 8);
            cairo_line_to(cr, CX + i * s.Open / 2.6, s.Shoulder + 5);
        }
        Stroke(cr, 0.72, 1.2, 0.8);
    }
    // Buttons below the opening.
    if (s.Style == 0 || s.Style == 1)
    {
        const double y = s.Depth + 5;
        for (double x : s.Style == 1 ? std::vector<double>{CX - 10, CX + 10} : std::vector<double>{CX + 2})
        {
            // A button too near the lower border is left out, not drawn cut off. With a Depth of
            // 246 its centre is at 251 and it is drawn; with 250 it would be at 255 and is
            // skipped.
            if (y > 252)
                continue;
            cairo_arc(cr, x, y, 2.6, 0, 2 * Pi);
            Grey(cr, 0.45);
            cairo_fill(cr);
        }
    }
    // A breast pocket.
    cairo_move_to(cr, CX + 48, s.Shoulder + 38);
    // Drawn outside Both, so the pocket is on the right side of the picture alone.
    cairo_line_to(cr, CX + 72, s.Shoulder + 36);
    Stroke(cr, 0.6, 1.6, 0.8);
}

// The neck, and the chest the opening leaves bare where the shirt does not cover it.
void Skin(cairo_t* cr, bool female, int variant)
{
    const Suit& s = SuitOf(female, variant);
    const double half = female ? 17 : 20;
    // The neck begins at y = 128, well above the lowest chin in the face tables, which is at 160.
    // A face laid over this layer hides its straight upper edge. Below the shoulders the shape
    // follows the opening of the same Suit row.
    Paint::Polygon(cr, {{CX - half, 128},
                 {CX + half, 128},
                 {CX + half + 2, s.Shoulder + 2},
                 {CX + s.Open, s.Shoulder + 1},
                 {CX, std::min(s.Depth, 256.0)},
                 {CX - s.Open, s.Shoulder + 1},
                 {CX - half - 2, s.Shoulder + 2}});
    // Dark down to y = 150 and light from 176 on, which gives the shadow the chin casts on the
    // neck.
    Paint::FillLinear(cr, 0, 150, 0, 176, {0.74, 0.74, 0.74}, {0.97, 0.97, 0.97});
    // The line of the neck's muscles.
    Both(cr,
         [&](cairo_t* c)
         {
             cairo_move_to(c, CX - half + 4, 168);
             cairo_line_to(c, CX - 6, s.Shoulder + 2);
             Stroke(c, 0.85, 1.5, 0.7);
         });
}

// Chooses the shape by style and returns early for a woman's round neck and for a high collar.
// Other styles get a front filling the opening, then either the fold of a wrap top or a collar.
void Shirt(cairo_t* cr, bool female, int variant)
{
    const Suit& s = SuitOf(female, variant);
    if (female && s.Style == 3)
    {
        // A round-necked top: the skin shows above its neckline.
        cairo_move_to(cr, CX - s.Open, s.Shoulder + 1);
        cairo_curve_to(cr, CX - s.Open + 8, s.Shoulder + 26, CX + s.Open - 8, s.Shoulder + 26, CX + s.Open,
                       s.Shoulder + 1);
        cairo_line_to(cr, CX, s.Depth + 2);
        cairo_close_path(cr);
        Grey(cr, 0.97);
        cairo_fill(cr);
        cairo_move_to(cr, CX - s.Open + 1, s.Shoulder + 2);
        cairo_curve_to(cr, CX - s.Open + 8, s.Shoulder + 26, CX + s.Open - 8, s.Shoulder + 26, CX + s.Open - 1,
                       s.Shoulder + 2);
        Stroke(cr, 0.7, 2);
        return;
    }
    if (s.Style == 2)
    {
        // Under a high collar only a sliver of the shirt shows.
        cairo_move_to(cr, CX - s.Open, s.Shoulder + 8);
        cairo_curve_to(cr, CX - 8, s.Shoulder + 16, CX + 8, s.Shoulder + 16, CX + s.Open, s.Shoulder + 8);
        cairo_line_to(cr, CX + s.Open, s.Shoulder + 12);
        cairo_curve_to(cr, CX + 8, s.Shoulder + 20, CX - 8, s.Shoulder + 20, CX - s.Open, s.Shoulder + 12);
        cairo_close_path(cr);
        Grey(cr, 0.92);
        cairo_fill(cr);
        return;
    }
    const double neck = female ? 16 : 21;
    // A man's collar starts 16 above the shoulder line, up on the neck. A woman's starts 6 below
    // it and so lies open.
    const double top = female ? s.Shoulder + 6 : s.Shoulder - 16;
    // The front inside the opening.
    cairo_move_to(cr, CX - s.Open + 1, s.Shoulder);
    cairo_line_to(cr, CX - neck, top);
    cairo_curve_to(cr, CX - neck + 6, top + 8, CX + neck - 6, top + 8, CX + neck, top);
    cairo_line_to(cr, CX + s.Open - 1, s.Shoulder);
    // Goes 2 pixels past the end of the jacket's opening, so that no gap shows at its point.
    cairo_line_to(cr, CX, s.Depth + 2);
    cairo_close_path(cr);
    SideShade(cr, CX - s.Open, CX + s.Open, 0.88, 1.0);
    cairo_new_path(cr);
    if (female && s.Style == 4)
    {
        // A wrap top: its fold crosses the front.
        cairo_move_to(cr, CX - s.Open + 3, s.Shoulder + 2);
        cairo_line_to(cr, CX + 6, s.Depth - 4);
        Stroke(cr, 0.66, 1.8);
        // Leaves before the collar is drawn, since a wrap top has none.
        return;
    }
    // The collar's two wings.
    Both(cr,
         [&](cairo_t* c)
         {
             // For the first male suit the wing runs from (106, 169) at the neck out to (99, 194),
             // across to its tip at (123, 200) and back up to (125, 178).
             cairo_move_to(c, CX - neck - 1, top - 1);
             cairo_line_to(c, CX - s.Open - (female ? 8 : 5), s.Shoulder + (female ? 10 : 8));
             cairo_line_to(c, CX - 5, top + (female ? 24 : 30));
             cairo_line_to(c, CX - 3, top + 8);
             cairo_close_path(c);
             Grey(c, 1.0);
             cairo_fill_preserve(c);
             Stroke(c, 0.62, 1.5);
         });
}

// A man's tie; a woman's necklace (drawn in greys: the layer is not tinted).
void Tie(cairo_t* cr, bool female, int variant)
{
    const Suit& s = SuitOf(female, variant);
    if (female)
    {
        // With a round neck the necklace sits 8 pixels lower than with the other cuts.
        const double y0 = s.Style == 3 ? s.Shoulder + 4 : s.Shoulder - 4;
        // The kinds repeat every three variants: 1 has pearls, 2 a diamond-shaped pendant, 3 a
        // round one, and 4 pearls again.
        const int kind = (variant - 1) % 3;
        if (kind == 0)
        {
            // A string of pearls along the neckline.
            for (int i = -6; i <= 6; ++i)
            {
                const double t = i / 6.0;
                // Thirteen pearls hang on a parabola, lowest in the middle. At t = 0.5 a pearl is
                // 11 to the right and 10.5 below y0; at the ends it is 22 out and level with y0.
                const double x = CX + t * 22, y = y0 + 14 * (1 - t * t);
                cairo_arc(cr, x, y, 3.2, 0, 2 * Pi);
                RoundShade(cr, x - 1, y - 1, 0, 3.4, 1.0, 0.72);
                // Without this the next arc would be joined to the finished pearl by a line.
                cairo_new_path(cr);
            }
        }
        else
        {
            // A fine chain with a pendant.
            cairo_move_to(cr, CX - 20, y0 - 6);
            cairo_curve_to(cr, CX - 14, y0 + 16, CX + 14, y0 + 16, CX + 20, y0 - 6);
            Stroke(cr, 0.55, 1.4);
            const double py = y0 + 16;
            if (kind == 1)
            {
                Paint::Polygon(cr, {{CX, py - 2}, {CX + 5, py + 5}, {CX, py + 12}, {CX - 5, py + 5}});
            }
            else
                cairo_arc(cr, CX, py + 4, 5, 0, 2 * Pi);
            // Works on whichever pendant was added above. The shade keeps the path, and the Stroke
            // then draws its edge and clears it.
            RoundShade(cr, CX - 1, py + 3, 0, 7, 0.98, 0.6);
            Stroke(cr, 0.45, 1);
        }
        return;
    }
    if (s.Style == 2)
    {
        // No tie under a high collar: a small pin on the lapel instead.
        cairo_arc(cr, CX - 44, s.Shoulder + 34, 5, 0, 2 * Pi);
        RoundShade(cr, CX - 45, s.Shoulder + 33, 0, 6, 1.0, 0.6);
        Stroke(cr, 0.4, 1.2);
        return;
    }
    const double knotTop = s.Shoulder - 6, knotBottom = s.Shoulder + 10;
    auto knot = [&](cairo_t* c)
    {
        cairo_move_to(c, CX - 9, knotTop);
        cairo_line_to(c, CX + 9, knotTop);
        cairo_line_to(c, CX + 6, knotBottom);
        cairo_line_to(c, CX - 6, knotBottom);
        cairo_close_path(c);
    };
    // Kept as a function because the blade is laid twice, once to be filled and once to clip its
    // pattern. It starts 1 pixel above the lower edge of the knot to leave no gap, and its tip at
    // 262 falls below the picture.
    auto blade = [&](cairo_t* c)
    {
        cairo_move_to(c, CX - 6, knotBottom - 1);
        cairo_line_to(c, CX + 6, knotBottom - 1);
        cairo_line_to(c, CX + 12, 250);
        cairo_line_to(c, CX, 262);
        cairo_line_to(c, CX - 12, 250);
        cairo_close_path(c);
    };
    blade(cr);
    SideShade(cr, CX - 12, CX + 12, 0.82, 1.0);
    cairo_new_path(cr);
    // Variants 1, 2 and 3 give slanted stripes, dots and a plain tie, and then the cycle starts
    // again.
    const int pattern = (variant - 1) % 3;
    cairo_save(cr);
    blade(cr);
    cairo_clip(cr);
    if (pattern == 0)
    {
        // Each stripe falls 12 pixels from left to right, so the first ones start above the blade
        // to cover its top corners too. The clip removes the rest.
        for (double y = knotBottom - 20; y < 270; y += 11)
        {
            cairo_move_to(cr, CX - 14, y);
            cairo_line_to(cr, CX + 14, y + 12);
        }
        Stroke(cr, 0.6, 3);
    }
    else if (pattern == 1)
    {
        // Rows are 10 apart, and the test on y shifts each second row by 5. For variant 2, with a
        // shoulder at 188, the first row at y = 204 starts at x = 120 and the next at 214 starts
        // at x = 125.
        for (double y = knotBottom + 6; y < 262; y += 10)
            for (double x = CX - 8 + (int(y) % 20 < 10 ? 0 : 5); x < CX + 12; x += 10)
            {
                cairo_arc(cr, x, y, 1.6, 0, 2 * Pi);
                Grey(cr, 0.55);
                cairo_fill(cr);
            }
    }
    cairo_restore(cr);
    // The knot comes last, and outside the clip, to cover the top of the blade and any pattern on
    // it.
    knot(cr);
    SideShade(cr, CX - 9, CX + 9, 0.75, 0.95);
    Stroke(cr, 0.5, 1.2);
}

// ---- hair --------------------------------------------------------------------------------

struct Hair
{
    double Crown;    // how high above the head the hair stands
    double Line;     // the hairline in the middle of the forehead
    double Side;     // how far down the temples the hair reaches
    double Width;    // extra width beside the head
    int Style;       // 0 short, 1 parted, 2 swept back, 3 receding, 4 curly, 5 spiky, 6 bald with sides
    double Part;     // where a parting sits, from the middle (negative: left)
};

// Only the rows of style 1 have a Part other than 0, and that number makes Strands draw the
// parting.
const Hair MALE_HAIR_TABLE[MALE_HAIR] = {
    {7, 60, 100, 4, 1, -16}, {4, 58, 98, 3, 0, 0},    {9, 56, 102, 5, 2, 0},   {3, 70, 100, 3, 3, 0},
    {12, 58, 104, 8, 4, 0},  {10, 60, 98, 5, 5, 0},   {6, 60, 100, 4, 1, 14},  {2, 80, 104, 3, 6, 0},
    {8, 57, 102, 6, 1, -8},  {3, 62, 96, 2, 0, 0},    {11, 56, 100, 6, 2, 0},  {9, 58, 110, 7, 4, 0},
};

// Three more styles appear here: 8 gets a straight fringe in FemaleHair, 9 a bun in HairBehind,
// and 7 has no branch of its own, so it is plain hair shaped by its measurements. HAIR and
// HAIR_BEHIND of one number read the same row.
const Hair FEMALE_HAIR_TABLE[FEMALE_HAIR] = {
    {10, 58, 150, 7, 1, -14}, {8, 64, 170, 6, 7, 0},  {12, 56, 140, 9, 8, 0},  {9, 60, 160, 7, 1, 12},
    {14, 58, 132, 10, 4, 0},  {8, 66, 120, 5, 9, 0},  {10, 57, 176, 7, 7, 0},  {11, 59, 150, 8, 1, -4},
    {7, 62, 126, 5, 9, 0},    {13, 56, 164, 9, 8, 0},
};

// The variant counts from 1 and wraps at the size of the table, as in ShapeOf.
const Hair& HairOf(bool female, int variant)
{
    return female ? FEMALE_HAIR_TABLE[(variant - 1) % FEMALE_HAIR] : MALE_HAIR_TABLE[(variant - 1) % MALE_HAIR];
}

// The hair that covers the crown, with the hairline as its lower edge. rx is the head's width.
void CrownPath(cairo_t* cr, const Hair& h, double rx, double top)
{
    const double outer = rx + h.Width;
    // The crown piece ends at y = 118 at the latest. Longer hair is continued by the locks in
    // FemaleHair, which test for the same 118, so both numbers have to change together.
    const double side = std::min(h.Side, 118.0);
    cairo_move_to(cr, CX - outer + 2, side);
    // The outer edge goes up the left side, over the top and down the right. Its highest point is
    // h.Crown above the head: with a top of 38 and a Crown of 7 that is y = 31.
    cairo_curve_to(cr, CX - outer - 2, top + 30, CX - outer * 0.7, top - h.Crown, CX, top - h.Crown);
    cairo_curve_to(cr, CX + outer * 0.7, top - h.Crown, CX + outer + 2, top + 30, CX + outer - 2, side);
    cairo_line_to(cr, CX + rx - 6, side);
    // Back along the hairline from right to left. The sides end 6 pixels inside the head's edge so
    // that no skin shows between hair and temple, and h.Part moves the point where the two curves
    // meet.
    cairo_curve_to(cr, CX + rx - 4, 80, CX + rx * 0.6, h.Line - 2, CX + h.Part, h.Line);
    cairo_curve_to(cr, CX - rx * 0.6, h.Line - 2, CX - rx + 4, 80, CX - rx + 6, side);
    cairo_close_path(cr);
}

// Draws lines within the shape of CrownPath. The caller must have painted that shape already and
// left no path open, because anything left over would become part of the clip.
void Strands(cairo_t* cr, const Hair& h, double rx, double top)
{
    cairo_save(cr);
    CrownPath(cr, h, rx, top);
    cairo_clip(cr);
    for (int i = -6; i <= 6; ++i)
    {
        // Thirteen strands fan out from one point at the crown. They end 12 pixels apart just
        // below the hairline, up to 72 either side of the parting, and the clip cuts off what
        // passes the edge.
        const double x = CX + h.Part + i * 8;
        cairo_move_to(cr, CX + h.Part, top - h.Crown);
        cairo_curve_to(cr, x, top + 4, x + i * 3, h.Line - 18, x + i * 4, h.Line + 10);
    }
    Stroke(cr, 0.72, 1.3, 0.7);
    // A Part of 0 means no visible parting, so one exactly in the middle cannot be asked for; the
    // nearest in the tables is -4.
    if (h.Part != 0)
    {
        cairo_move_to(cr, CX + h.Part, h.Line);
        cairo_line_to(cr, CX + h.Part * 0.8, top + 2);
        Stroke(cr, 0.55, 2);
    }
    cairo_restore(cr);
}

void Curls(cairo_t* cr, const Hair& h, double rx, double top)
{
    const double outer = rx + h.Width;
    for (int i = 0; i <= 16; ++i)
    {
        // Seventeen curls sit on the upper half of an ellipse, from the left end over the top to
        // the right, since y grows downwards. A Crown of 12 with a top of 38 puts the ends at y =
        // 72 and the highest curl at 72 - 46 = 26.
        const double a = Pi * (1.0 + i / 16.0);
        const double x = CX + std::cos(a) * (outer - 2), y = (top + 34) + std::sin(a) * (34 + h.Crown);
        if (y > h.Side)
            continue;
        cairo_arc(cr, x, y, 8.5, 0, 2 * Pi);
        RoundShade(cr, x - 2, y - 2, 1, 9, 1.0, 0.78);
        cairo_new_path(cr);
    }
}

void MaleHair(cairo_t* cr, int variant)
{
    const Hair& h = HairOf(false, variant);
    // One head size serves the whole male table, whose half widths run from 50 to 55 and crowns
    // from 36 to 39. Hair of any number can therefore go with a face of any other.
    const double rx = 53, top = 38;
    // Style 6 returns before the crown is drawn and reads none of the row's other measurements.
    if (h.Style == 6)
    {
        // Bald on top: only the sides and the back remain.
        Both(cr,
             [&](cairo_t* c)
             {
                 cairo_move_to(c, CX - rx + 6, 110);
                 cairo_curve_to(c, CX - rx - 6, 100, CX - rx - 6, 70, CX - rx + 6, 62);
                 cairo_curve_to(c, CX - rx + 2, 76, CX - rx + 4, 96, CX - rx + 8, 110);
                 cairo_close_path(c);
                 SideShade(c, CX - rx - 6, CX - rx + 8, 0.82, 1.0);
                 cairo_new_path(c);
             });
        return;
    }
    CrownPath(cr, h, rx, top);
    RoundShade(cr, CX - 10, top + 6, 4, rx + 20, 1.0, 0.8);
    cairo_new_path(cr);
    if (h.Style == 4)
        Curls(cr, h, rx, top);
    else if (h.Style == 5)
    {
        for (int i = -4; i <= 4; ++i)
        {
            const double x = CX + i * 11;
            // Nine spikes stand 11 apart on bases 14 wide, so they overlap into one mass. With a
            // Crown of 10 the middle tip is at y = 22 and the outermost at 30, which rounds off
            // the outline.
            Paint::Polygon(cr, {{x - 7, top + 8}, {x + 2, top - h.Crown - 6 + std::abs(i) * 2}, {x + 7, top + 8}});
        }
        Grey(cr, 0.95);
        cairo_fill(cr);
        Strands(cr, h, rx, top);
    }
    else if (h.Style == 3)
    {
        // Receding: the temples bare, a thin tuft forward.
        Strands(cr, h, rx, top);
        cairo_move_to(cr, CX - 14, h.Line + 2);
        cairo_curve_to(cr, CX - 6, h.Line - 6, CX + 6, h.Line - 6, CX + 14, h.Line + 2);
        Stroke(cr, 0.7, 1.4, 0.8);
    }
    else
        Strands(cr, h, rx, top);
    // Swept-back hair got its strands from the last branch above, and the wave is drawn over them.
    if (h.Style == 2)
    {
        // Swept back: a wave over the forehead.
        cairo_move_to(cr, CX - 30, h.Line + 2);
        cairo_curve_to(cr, CX - 10, h.Line - 16, CX + 16, h.Line - 16, CX + 34, h.Line + 1);
        Stroke(cr, 0.74, 2.4, 0.8);
    }
}

void FemaleHair(cairo_t* cr, int variant)
{
    const Hair& h = HairOf(true, variant);
    // The width matches the female faces exactly, and the top of 40 is within 1 pixel of their
    // crowns.
    const double rx = FEMALE_RX, top = 40;
    // The crown with its fringe or parting.
    CrownPath(cr, h, rx, top);
    RoundShade(cr, CX - 8, top + 8, 4, rx + 22, 1.0, 0.8);
    cairo_new_path(cr);
    if (h.Style == 4)
        Curls(cr, h, rx, top);
    Strands(cr, h, rx, top);
    if (h.Style == 8)
    {
        // A straight fringe.
        cairo_move_to(cr, CX - rx + 6, 86);
        cairo_curve_to(cr, CX - rx + 8, 42, CX + rx - 8, 42, CX + rx - 6, 86);
        cairo_line_to(cr, CX + rx - 6, 86);
        // Steps leftwards along the lower edge to make it ragged: x = 168 gives y = 83, 160 gives
        // 86, and the two go on in turn.
        for (double x = CX + rx - 8; x > CX - rx + 8; x -= 8)
            cairo_line_to(cr, x, 84 + (int(x) % 16 < 8 ? 2 : -1));
        cairo_close_path(cr);
        SideShade(cr, CX - rx, CX + rx, 0.8, 0.94);
        cairo_new_path(cr);
        for (double x = CX - rx + 14; x < CX + rx - 8; x += 9)
        {
            cairo_move_to(cr, x - 2, 66);
            cairo_line_to(cr, x, 82);
        }
        Stroke(cr, 0.7, 1.2, 0.6);
    }
    // Takes over where CrownPath stops. A Side of 150 leaves the crown ending at 118 and adds
    // locks down to 150; they begin at y = 96, so the two pieces overlap without a gap.
    if (h.Side > 118)
    {
        // Locks falling beside the face to the length of the style.
        Both(cr,
             [&](cairo_t* c)
             {
                 const double outer = rx + h.Width;
                 cairo_move_to(c, CX - outer + 2, 96);
                 cairo_curve_to(c, CX - outer - 4, 130, CX - outer - 2, h.Side - 20, CX - outer + 6, h.Side);
                 cairo_curve_to(c, CX - rx + 6, h.Side - 6, CX - rx + 2, 130, CX - rx + 4, 96);
                 cairo_close_path(c);
                 SideShade(c, CX - outer - 4, CX - rx + 6, 0.8, 1.0);
                 cairo_new_path(c);
                 cairo_move_to(c, CX - outer + 1, 104);
                 cairo_curve_to(c, CX - outer - 2, 130, CX - outer, h.Side - 20, CX - outer + 8, h.Side - 4);
                 Stroke(c, 0.72, 1.2, 0.7);
             });
    }
}

// The hair behind a woman's head: the long part, a bob's back or a bun.
void HairBehind(cairo_t* cr, int variant)
{
    const Hair& h = HairOf(true, variant);
    // Six pixels wider than the hair in front, so that a rim of this darker layer shows round it.
    const double rx = FEMALE_RX + h.Width + 6;
    if (h.Style == 9)
    {
        // A bun high at the back of the head, and the hair drawn up to it.
        cairo_arc(cr, CX + 6, 30, 22, 0, 2 * Pi);
        RoundShade(cr, CX, 24, 2, 24, 1.0, 0.76);
        cairo_new_path(cr);
        // The dome of drawn-up hair is painted after the bun and covers its lower part. For
        // variant 6 the dome has a radius of 55 and its top at y = 41, while the bun reaches down
        // to 52.
        cairo_arc(cr, CX, 96, rx - 4, Pi, 2 * Pi);
        cairo_line_to(cr, CX + rx - 4, 120);
        cairo_line_to(cr, CX - rx + 4, 120);
        cairo_close_path(cr);
        SideShade(cr, CX - rx, CX + rx, 0.7, 0.92);
        cairo_new_path(cr);
        return;
    }
    // The back falls 24 below the locks in front, but never ends above y = 150. A Side of 150
    // gives 174.
    const double bottom = std::max(h.Side + 24, 150.0);
    // The outline is laid twice, first for the shade and then as the clip that holds the strands
    // inside it.
    auto outline = [&](cairo_t* c)
    {
        cairo_move_to(c, CX - rx, 96);
        cairo_curve_to(c, CX - rx, 24, CX + rx, 24, CX + rx, 96);
        cairo_curve_to(c, CX + rx + 6, bottom - 40, CX + rx + 10, bottom - 10, CX + rx - 6, bottom);
        cairo_curve_to(c, CX + 30, bottom + 8, CX - 30, bottom + 8, CX - rx + 6, bottom);
        cairo_curve_to(c, CX - rx - 10, bottom - 10, CX - rx - 6, bottom - 40, CX - rx, 96);
        cairo_close_path(c);
    };
    outline(cr);
    SideShade(cr, CX - rx - 10, CX + rx + 10, 0.66, 0.9);
    cairo_new_path(cr);
    cairo_save(cr);
    outline(cr);
    cairo_clip(cr);
    for (int i = -5; i <= 5; ++i)
    {
        cairo_move_to(cr, CX + i * 12, 60);
        cairo_curve_to(cr, CX + i * 14, 120, CX + i * 16, bottom - 30, CX + i * 15, bottom - 4);
    }
    Stroke(cr, 0.6, 1.2, 0.5);
    cairo_restore(cr);
}

// ---- glasses and earrings ----------------------------------------------------------------

void Lens(cairo_t* cr, int style, double x)
{
    // Adds the lens outline to the path without painting it, centred 1 pixel below the eye line.
    // Glasses calls it again for each fill or stroke, because painting uses the path up.
    const double y = EYE_Y + 1;
    switch (style)
    {
    case 0:
        cairo_arc(cr, x, y, 15, 0, 2 * Pi);
        break;
    case 1:
        Paint::RoundedRect(cr, x - 17, y - 11, 34, 22, 4);
        break;
    case 2:
        Paint::RoundedRect(cr, x - 17, y - 10, 34, 21, 9);
        break;
    default:
        cairo_move_to(cr, x - 18, y - 12);
        cairo_line_to(cr, x + 17, y - 10);
        cairo_curve_to(cr, x + 18, y + 4, x + 12, y + 11, x, y + 11);
        cairo_curve_to(cr, x - 12, y + 11, x - 18, y + 2, x - 18, y - 12);
        cairo_close_path(cr);
        break;
    }
}

// Variants 1 to 4 give round, rectangular, half-rimmed and heavy upswept frames, and then repeat.
// The left half is drawn through Both; the bridge crosses the middle and is drawn once at the end.
void Glasses(cairo_t* cr, int variant)
{
    const int style = (variant - 1) % 4;
    const double frame = style == 3 ? 4.5 : style == 2 ? 2.2 : 2.8;
    const double grey = style == 3 ? 0.12 : style == 0 ? 0.55 : 0.22;
    Both(cr,
         [&](cairo_t* c)
         {
             const double x = CX - EYE_DX;
             Lens(c, style, x);
             // The glass is a thin white veil at 16 per cent, so the eyes remain visible through
             // it.
             Grey(c, 1.0, 0.16);
             cairo_fill(c);
             if (style == 2)
             {
                 // Half rims: a strong brow bar, the lower edge barely there.
                 Lens(c, style, x);
                 Stroke(c, grey, 1.0, 0.6);
                 cairo_move_to(c, x - 17, EYE_Y - 6);
                 cairo_curve_to(c, x - 12, EYE_Y - 10, x + 12, EYE_Y - 10, x + 17, EYE_Y - 6);
                 Stroke(c, grey, 4.5);
             }
             else
             {
                 Lens(c, style, x);
                 Stroke(c, grey, frame);
             }
             // A glint on the lens.
             cairo_move_to(c, x - 8, EYE_Y - 5);
             cairo_line_to(c, x - 3, EYE_Y - 8);
             Stroke(c, 1.0, 1.6, 0.8);
             // The arm back to the ear.
             cairo_move_to(c, x - (style == 0 ? 15 : 17), EYE_Y - 3);
             cairo_line_to(c, CX - 53, EYE_Y - 1);
             Stroke(c, grey, 2.4);
         });
    // The ends at x = 120 and 136 lie exactly on the edge of the round lenses. The other lenses
    // reach 2 or more pixels further in, so the bridge starts within their outline.
    cairo_move_to(cr, CX - EYE_DX + 15, EYE_Y - 1);
    cairo_curve_to(cr, CX - 4, EYE_Y - 7, CX + 4, EYE_Y - 7, CX + EYE_DX - 15, EYE_Y - 1);
    Stroke(cr, grey, 2.4);
}

void Earrings(cairo_t* cr, int variant)
{
    const int style = (variant - 1) % 4;
    Both(cr,
         [&](cairo_t* c)
         {
             // Hangs the earring at x = 80 and y = 127, near the lower tip of the ear. This fits
             // any female face because they share the half width FEMALE_RX.
             const double x = CX - FEMALE_RX, y = EAR_Y + 15;
             switch (style)
             {
             case 0: // studs
                 cairo_arc(c, x, y, 3.6, 0, 2 * Pi);
                 RoundShade(c, x - 1, y - 1, 0, 4, 1.0, 0.62);
                 Stroke(c, 0.45, 0.8);
                 break;
             case 1: // hoops
                 cairo_arc(c, x, y + 7, 7.5, 0, 2 * Pi);
                 Stroke(c, 0.45, 3.2);
                 // A thinner light arc over the upper outer part of the hoop, as a highlight. It
                 // has to follow the dark ring or it would be covered.
                 cairo_arc(c, x, y + 7, 7.5, Pi * 0.9, Pi * 1.6);
                 Stroke(c, 0.95, 1.4);
                 break;
             case 2: // drops
                 cairo_arc(c, x, y, 2.5, 0, 2 * Pi);
                 Grey(c, 0.8);
                 cairo_fill(c);
                 cairo_move_to(c, x, y + 3);
                 cairo_curve_to(c, x + 6, y + 10, x + 5, y + 18, x, y + 18);
                 cairo_curve_to(c, x - 5, y + 18, x - 6, y + 10, x, y + 3);
                 cairo_close_path(c);
                 RoundShade(c, x - 1, y + 12, 0, 7, 1.0, 0.6);
                 Stroke(c, 0.45, 0.8);
                 break;
             default: // pearls
                 cairo_arc(c, x, y + 2, 5, 0, 2 * Pi);
                 RoundShade(c, x - 1.5, y, 0, 5.5, 1.0, 0.74);
                 cairo_new_path(c);
                 break;
             }
         });
}

// These words become part of the file names that Layers builds, so changing one renames the
// pictures of that kind.
const char* KindName(PortraitArt::Kind kind)
{
    switch (kind)
    {
    case PortraitArt::HAIR_BEHIND:
        return "hairback";
    case PortraitArt::JACKET:
        return "jacket";
    case PortraitArt::SKIN:
        return "skin";
    case PortraitArt::SHIRT:
        return "shirt";
    case PortraitArt::TIE:
        return "tie";
    case PortraitArt::FACE:
        return "face";
    case PortraitArt::WHITES:
        return "whites";
    case PortraitArt::EYES:
        return "eyes";
    case PortraitArt::HAIR:
        return "hair";
    case PortraitArt::GLASSES:
        return "glasses";
    case PortraitArt::EARRINGS:
        return "earrings";
    }
    return "";
}
} // namespace

// Lists the layers group by group, within a group kind by kind, and then by number from 1. The
// first is "bitmaps/ministers/male/suits/m_jacket_1.dds", and the counts above give 190 in total.
std::vector<PortraitArt::Layer> PortraitArt::Layers()
{
    struct Group
    {
        bool Female;
        const char* Folder;
        std::vector<Kind> Kinds;
        int Count;
    };
    // The kinds in a group share one count because they read the same table row. Earrings have a
    // group of their own since they have a different count, though they go into the same folder as
    // the female faces.
    const Group groups[] = {
        {false, "male/suits", {JACKET, SKIN, SHIRT, TIE}, MALE_SUITS},
        {false, "male/faces", {FACE, WHITES, EYES}, MALE_FACES},
        {false, "male/hair", {HAIR}, MALE_HAIR},
        {false, "male/glasses", {GLASSES}, MALE_GLASSES},
        {true, "female/suits", {JACKET, SKIN, SHIRT, TIE}, FEMALE_SUITS},
        {true, "female/faces", {FACE, WHITES, EYES}, FEMALE_FACES},
        {true, "female/faces", {EARRINGS}, FEMALE_EARRINGS},
        {true, "female/hair", {HAIR, HAIR_BEHIND}, FEMALE_HAIR},
        {true, "female/glasses", {GLASSES}, FEMALE_GLASSES},
    };
    std::vector<Layer> layers;
    for (const Group& group : groups)
        for (Kind kind : group.Kinds)
            for (int n = 1; n <= group.Count; ++n)
            {
                // The longest name the groups give, "f_hairback_10.dds", has 17 characters.
                char name[64];
                std::snprintf(name, sizeof name, "%s_%s_%d.dds", group.Female ? "f" : "m", KindName(kind), n);
                layers.push_back({std::string("bitmaps/ministers/") + group.Folder + "/" + name, group.Female, kind, n});
            }
    return layers;
}

// Draws one entry of Layers on a fresh canvas. A new kind needs a case here, a word in KindName
// and a place in one of the groups.
Canvas PortraitArt::Draw(const Layer& layer)
{
    CairoCanvas c(SIZE, SIZE);
    cairo_t* cr = *c;
    const bool f = layer.Female;
    const int v = layer.Variant;
    switch (layer.Type)
    {
    case HAIR_BEHIND:
        // Takes no sex and reads the female hair table, and Layers lists this kind for women only.
        // The same holds for earrings, which are placed by the female head width.
        HairBehind(cr, v);
        break;
    case JACKET:
        Jacket(cr, f, v);
        break;
    case SKIN:
        Skin(cr, f, v);
        break;
    case SHIRT:
        Shirt(cr, f, v);
        break;
    case TIE:
        Tie(cr, f, v);
        break;
    case FACE:
        Face(cr, f, v);
        break;
    case WHITES:
        Whites(cr, f, v);
        break;
    case EYES:
        Eyes(cr, f, v);
        break;
    case HAIR:
        if (f)
            FemaleHair(cr, v);
        else
            MaleHair(cr, v);
        break;
    case GLASSES:
        Glasses(cr, v);
        break;
    case EARRINGS:
        Earrings(cr, v);
        break;
    }
    return c.ToCanvas();
}

// Draws a finished picture in its own colours and returns it as RGB, since the background fills
// the whole square.
std::vector<uint8_t> PortraitArt::EmptyPost()
{
    CairoCanvas c(SIZE, SIZE);
    cairo_t* cr = *c;
    cairo_rectangle(cr, 0, 0, SIZE, SIZE);
    Paint::FillLinear(cr, 0, 0, 0, SIZE, {0.9, 0.91, 0.93}, {0.76, 0.78, 0.82});
    // The outline of a head and shoulders, dashed: the post waits for someone.
    cairo_arc(cr, CX, 100, 46, 0, 2 * Pi);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 30, 256);
    cairo_curve_to(cr, 34, 196, 80, 172, CX, 172);
    // The shoulders stay an open line: the fill closes them along the lower border, but the dashed
    // stroke leaves that side free.
    cairo_curve_to(cr, 176, 172, 222, 196, 226, 256);
    cairo_set_source_rgba(cr, 0.55, 0.58, 0.63, 0.35);
    cairo_fill_preserve(cr);
    const double dash[] = {9, 7};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_source_rgb(cr, 0.42, 0.45, 0.5);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Switches the dashes off again, as they would otherwise break up the ring and the plus sign
    // too.
    cairo_set_dash(cr, nullptr, 0, 0);
    // A plus sign in a ring: a post to fill.
    cairo_arc(cr, 196, 200, 26, 0, 2 * Pi);
    cairo_set_source_rgb(cr, 0.98, 0.98, 0.99);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.42, 0.45, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 196, 186);
    cairo_line_to(cr, 196, 214);
    cairo_move_to(cr, 182, 200);
    cairo_line_to(cr, 210, 200);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    return c.ToRGB();
}

// Draws a grey disc of radius 255 in a 512 x 512 picture, with rings and a darker rim.
Canvas PortraitArt::MoneyPie()
{
    const int size = 512;
    const double c0 = size / 2.0;
    CairoCanvas c(size, size);
    cairo_t* cr = *c;
    // The disc, lit from the upper left and darker at its rim.
    cairo_arc(cr, c0, c0, c0 - 1, 0, 2 * Pi);
    // The inner circle is moved to about (179, 159), up and to the left of the centre at 256,
    // which puts the light there. It lies wholly inside the outer circle, so the gradient covers
    // the entire disc.
    cairo_pattern_t* p = cairo_pattern_create_radial(c0 * 0.7, c0 * 0.62, 10, c0, c0, c0);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 1.0, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 0.75, 0.9, 0.9, 0.9);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.74, 0.74, 0.74);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Faint rings, as on a coin.
    for (double r : {c0 * 0.35, c0 * 0.62, c0 * 0.9})
    {
        cairo_arc(cr, c0, c0, r, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 0.6, 0.6, 0.6, 0.35);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // A 4-pixel line at radius 253 spans 251 to 255 and so ends exactly at the edge of the disc.
    cairo_arc(cr, c0, c0, c0 - 3, 0, 2 * Pi);
    cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, 0.6);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    return c.ToCanvas();
}

Canvas PortraitArt::ChartKey()
{
    const int size = 64;
    CairoCanvas c(size, size);
    cairo_t* cr = *c;
    // A light frame with a darker outer edge; the swatch shows through the open middle.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Paint::RoundedRect(cr, 0.5, 0.5, size - 1, size - 1, 6);
    // Under the even-odd rule this second rectangle cuts a hole in the first. What remains is a
    // frame about 5 pixels wide with a transparent middle.
    Paint::RoundedRect(cr, 5, 5, size - 10, size - 10, 2);
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
    cairo_fill(cr);
    // Set in by 1 so that the 2-pixel line reaches the border of the picture without being cut
    // off.
    Paint::RoundedRect(cr, 1, 1, size - 2, size - 2, 6);
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.38);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Paint::RoundedRect(cr, 5, 5, size - 10, size - 10, 2);
    cairo_set_source_rgba(cr, 0.35, 0.35, 0.38, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    return c.ToCanvas();
}

// Paints a small portrait in real colours from back to front. The coordinates are written for a
// 128 x 128 picture centred at 64 and do not follow ADVISOR_SIZE if that changes.
Canvas PortraitArt::Advisor()
{
    const int size = ADVISOR_SIZE;
    CairoCanvas c(size, size);
    cairo_t* cr = *c;
    // The backdrop: a pale disc with a soft rim.
    cairo_arc(cr, 64, 64, 62, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.80, 0.87, 0.95);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.45, 0.55, 0.70);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_save(cr);
    // Cuts the shoulders, which run down to y = 128, to the round backdrop. The clip stays on for
    // the whole figure until the last restore.
    cairo_arc(cr, 64, 64, 61, 0, 2 * M_PI);
    cairo_clip(cr);
    // Shoulders and jacket.
    cairo_move_to(cr, 14, 128);
    cairo_curve_to(cr, 16, 96, 36, 86, 64, 86);
    cairo_curve_to(cr, 92, 86, 112, 96, 114, 128);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.32, 0.34, 0.40);
    cairo_fill(cr);
    // Shirt collar and a plain tie.
    Paint::Polygon(cr, {{52, 88}, {64, 106}, {76, 88}});
    cairo_set_source_rgb(cr, 0.96, 0.96, 0.96);
    cairo_fill(cr);
    Paint::Polygon(cr, {{61, 96}, {67, 96}, {69, 124}, {64, 128}, {59, 124}});
    cairo_set_source_rgb(cr, 0.60, 0.18, 0.20);
    cairo_fill(cr);
    // Neck and head.
    cairo_rectangle(cr, 56, 70, 16, 18);
    cairo_set_source_rgb(cr, 0.86, 0.70, 0.58);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 64, 52);
    // Stretches the circle to a head 21 wide and about 24.8 high either side of its centre. It
    // ends near y = 77 and so covers the top of the neck, which starts at 70.
    cairo_scale(cr, 1.0, 1.18);
    cairo_arc(cr, 0, 0, 21, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.90, 0.74, 0.62);
    cairo_fill(cr);
    // Short grey hair over the crown.
    cairo_save(cr);
    cairo_translate(cr, 64, 44);
    cairo_scale(cr, 1.0, 0.75);
    // Running from 0 to pi in the negative direction takes the arc over the top, as y grows
    // downwards. It gives a cap from y = 44 up to about 27, level with the top of the head.
    cairo_arc_negative(cr, 0, 0, 23, 0, M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.55, 0.55, 0.57);
    cairo_fill(cr);
    // Eyes, brows and a calm mouth.
    cairo_set_source_rgb(cr, 0.18, 0.18, 0.22);
    // Eyes, brows and mouth share the dark colour set just before; it stays in force until another
    // source is set.
    cairo_arc(cr, 56, 54, 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, 72, 54, 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 51, 48);
    cairo_line_to(cr, 60, 47);
    cairo_move_to(cr, 68, 47);
    cairo_line_to(cr, 77, 48);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.8);
    cairo_move_to(cr, 57, 68);
    cairo_curve_to(cr, 61, 71, 67, 71, 71, 68);
    cairo_stroke(cr);
    cairo_restore(cr);
    return c.ToCanvas();
}
