#include "InterfaceArt.h"

#include "Sdf.h"

#include <algorithm>
#include <cmath>

// The shared interface textures, where the widgets take their parts from, and why each is the
// size it is. All are 32-bit BGRA DDS files in the bitmap folder, except the backdrop; which of
// them carry a mip chain is listed in DrawTextures.
//
// window_background.dds (128x128): dialog frames (border 32), panels, check box groups (20).
//   4x4 cells of 32: corners 0 3 12 15, edges 1 4 7 13, centre 5 (edges and centre stretched);
//   the mips blur the 8-pixel shadow copy.
// ui_general_textbutton.dds (32x32): text buttons, cache id 2.
//   4x4 cells of 8 (text buttons use border 8); near white so that the hover (44,158,255) and
//   selected tints show.
// ui_strip_highlight.dds (32x32): the lit frame of a hovered voter-group strip, cell grid of 8
//   drawn at 1:1 (border 8) over the strip's grid cell, which is the strip grown by 2. A solid
//   rounded plate whose corner radius of 3 keeps the strip's square corners inside it, so a
//   2-pixel ring shows around the strip and nothing reaches the neighbouring cells.
// 19px_highlight.dds (32x32): check box labels, cache id 0. 4x4 cells of 8, light panel.
// 19px_grey.dds (32x32): cache id 1. 4x4 cells of 8, grey panel.
// ui_atlas1.dds (512x256): 4 rows x 8 columns of 64 (cell n: column n%8, row n/8).
//   0/1 achievements, 2/3 cabinet (also "ministry vacant"), 4/5 dilemma (also the "dilemma
//   decided" timeline marker), 6/7 finance, 8/9 security, 10/11 next turn, 12/13 options,
//   14/15 rosette (parties, manifesto, pledge marker), 16/17 policies, 18/19 polls, 20/21 report:
//   the control panel, normal and under the mouse.
//   22 political capital, white (tinted), drawn within u .75-.859375, v .5-.7421875 (56x62) so
//   that the whole cell also works.
//   24 split: value bar track u 0-.0625 v .75-.8125 and fill v .8125-.875 (32x16 each: cap
//   u 0-.25, middle .25-.5, cap .7-1; the value bars take caps of 8x16 from u 0-.25 and .7-1);
//   the election timeline icon u .0625-.125 v .75-.875; the line strip u 0-.03125 v .9375-1
//   (white) of sprite lines and effect lines.
//   25/26/30 arrows up, red, green and grey (policy effect links); 27/28 close button, normal and
//   under the mouse (64x64 at 1:1); 29 round dot (white, tinted: sprite line points);
//   23 and 31 free.
// circular_wipe.dds (512x512): the circular screen transition. Whole: opaque outside the
//   inscribed circle, clear inside.
// ui_scrollbar.dds (128x32): scroll bar track. Quarters along u: start 0-.25, middle .25-.5,
//   end .75-1.
// ui_scrollbar_slider.dds (128x32): scroll bar thumb, the same quarters.
// ui_scroll_left.dds, ui_scroll_left_h.dds (32x32): scroll bar arrows. Whole: an arrow pointing
//   left (mirrored and turned by the bar).
// gui_square.dds (64x64): check box, whole, drawn 34x34.
// gui_checkbox_fill.dds (64x64): check box tick, whole, drawn 34x34 over the box.
// ui_large_progbar_bg.dds (64x32): rounded value bar. Caps of 16 = a u quarter, rows 0-26 =
//   v 0-.8125.
// ui_large_progbar.dds (64x32): rounded value bar fill, the same, white (tinted by the caller's
//   gradient).
// ui_effect_bar_bg.dds (128x32): plus/minus bar. Caps of 32 = a u quarter at 1:1, rows 0-26.
// ui_effect_bar.dds (128x32): plus/minus bar fill (drawn 3 pixels lower than its track). Inner
//   cap u 0-.25 drawn 8 wide, outer end u .5-1 drawn 16 wide (both squeezed 4:1, so drawn 4x
//   wide here), white.
// ui_icon_base.dds (64x64): the disc under icons and timeline markers. Whole: white at the
//   centre to light grey at the rim, since every user tints it with a gradient.
// ui_popup_event.dds (64x64): timeline event markers. Whole: event glyph, white (tinted black).

namespace
{
using P = Sdf::Point;

const Colour Navy = Colour::Rgb(27, 42, 65);
const Colour Slate = Colour::Rgb(74, 90, 112);
const Colour SlateLight = Colour::Rgb(135, 150, 171);
const Colour Track = Colour::Rgb(210, 216, 225);
const Colour OffWhite = Colour::Rgb(247, 245, 240);
const Colour White = Colour::Rgb(255, 255, 255);
const Colour Accent = Colour::Rgb(217, 130, 43);
const Colour AccentBright = Colour::Rgb(240, 160, 66);

constexpr float Pi = 3.14159265f;

// A nine-cell frame: a rounded panel filling the whole texture with a border of its own.
Canvas Frame(int size, float radius, float border, const Colour& edge, const Colour& fill,
             const Colour* bottom)
{
    Canvas c(size, size, fill.WithAlpha(0));
    const float s = static_cast<float>(size);
    c.Draw([=](float x, float y) { return Sdf::Box(x, y, 0, 0, s, s, radius); }, edge, 0, 0, size, size);
    if (bottom)
    {
        // A slightly darker lip along the bottom edge gives the panel some depth.
        c.Draw([=](float x, float y)
               { return Sdf::Box(x, y, border, border, s - border, s - border, radius - border); },
               *bottom, 0, 0, size, size);
        c.Draw([=](float x, float y)
               { return Sdf::Box(x, y, border, border, s - border, s - border - 1.0f, radius - border); },
               fill, 0, 0, size, size);
    }
    else if (border > 0.0f)
    {
        c.Draw([=](float x, float y)
               { return Sdf::Box(x, y, border, border, s - border, s - border, radius - border); },
               fill, 0, 0, size, size);
    }
    c.BleedEdges(2);
    return c;
}

// An arrow head as a triangle: tip, pointing along (dx, dy), with the given length and half-width.
std::vector<P> ArrowHead(float tipX, float tipY, float dx, float dy, float length, float halfWidth)
{
    const float len = std::hypot(dx, dy);
    dx /= len;
    dy /= len;
    const float bx = tipX - dx * length;
    const float by = tipY - dy * length;
    return {
        {tipX, tipY}, {bx - dy * halfWidth, by + dx * halfWidth}, {bx + dy * halfWidth, by - dx * halfWidth}};
}

// Paints a shape given in the 64 × 64 coordinates of one atlas cell.
void Icon(Canvas& atlas, int cell, const Colour& colour, const std::function<float(float, float)>& shape)
{
    const float ox = static_cast<float>((cell % 8) * 64);
    const float oy = static_cast<float>((cell / 8) * 64);
    atlas.Draw([&](float x, float y) { return shape(x - ox, y - oy); }, colour, static_cast<int>(ox),
               static_cast<int>(oy), static_cast<int>(ox) + 64, static_cast<int>(oy) + 64);
}

float Trophy(float x, float y)
{
    const float bowl =
        Sdf::Union(Sdf::Box(x, y, 18, 11, 46, 26, 2.5f),
                   Sdf::Intersect(Sdf::Circle(x, y, 32, 24, 14), Sdf::Box(x, y, 16, 24, 48, 40)));
    const float leftHandle =
        Sdf::Intersect(std::fabs(Sdf::Circle(x, y, 18.5f, 21, 7)) - 2.2f, Sdf::Box(x, y, 6, 8, 19, 34));
    const float rightHandle =
        Sdf::Intersect(std::fabs(Sdf::Circle(x, y, 45.5f, 21, 7)) - 2.2f, Sdf::Box(x, y, 45, 8, 58, 34));
    const float stem = Sdf::Box(x, y, 29, 36, 35, 46);
    const float base = Sdf::Box(x, y, 21, 45, 43, 52, 2);
    return Sdf::Union(Sdf::Union(bowl, Sdf::Union(leftHandle, rightHandle)), Sdf::Union(stem, base));
}

float People(float x, float y)
{
    const float cut = Sdf::Box(x, y, 0, 0, 64, 52);
    const float centre =
        Sdf::Union(Sdf::Circle(x, y, 32, 19, 7.5f), Sdf::Intersect(Sdf::Box(x, y, 20, 30, 44, 66, 11), cut));
    float sides = Sdf::Union(Sdf::Circle(x, y, 15.5f, 24, 6), Sdf::Circle(x, y, 48.5f, 24, 6));
    sides = Sdf::Union(sides, Sdf::Intersect(Sdf::Box(x, y, 6, 33, 26, 66, 9), cut));
    sides = Sdf::Union(sides, Sdf::Intersect(Sdf::Box(x, y, 38, 33, 58, 66, 9), cut));
    sides = Sdf::Subtract(sides, centre - 2.5f);
    return Sdf::Union(centre, sides);
}

float Decision(float x, float y)
{
    float d = Sdf::Segment(x, y, 32, 54, 32, 34, 3.2f);
    d = Sdf::Union(d, Sdf::Segment(x, y, 32, 35, 19, 20, 3.2f));
    d = Sdf::Union(d, Sdf::Segment(x, y, 32, 35, 45, 20, 3.2f));
    d = Sdf::Union(d, Sdf::Polygon(x, y, ArrowHead(12, 12, -13, -15, 13, 8)));
    d = Sdf::Union(d, Sdf::Polygon(x, y, ArrowHead(52, 12, 13, -15, 13, 8)));
    return d;
}

float Coins(float x, float y)
{
    const float coin = Sdf::Circle(x, y, 43, 39, 12);
    float bars = Sdf::Box(x, y, 11, 41, 39, 49, 4);
    bars = Sdf::Union(bars, Sdf::Box(x, y, 14, 31, 42, 39, 4));
    bars = Sdf::Union(bars, Sdf::Box(x, y, 11, 21, 39, 29, 4));
    bars = Sdf::Union(bars, Sdf::Box(x, y, 15, 11, 43, 19, 4));
    bars = Sdf::Subtract(bars, coin - 2.5f);
    const float face = Sdf::Subtract(coin, std::fabs(Sdf::Circle(x, y, 43, 39, 7)) - 1.4f);
    return Sdf::Union(bars, face);
}

float Shield(float x, float y)
{
    const float shield =
        Sdf::Polygon(x, y, {{32, 10}, {49, 16}, {48, 33}, {32, 53}, {16, 33}, {15, 16}}) - 2.0f;
    const float keyhole = Sdf::Union(Sdf::Circle(x, y, 32, 27, 5),
                                     Sdf::Polygon(x, y, {{30, 28}, {34, 28}, {36, 41}, {28, 41}}));
    return Sdf::Subtract(shield, keyhole);
}

float Gear(float x, float y)
{
    const float dx = x - 32, dy = y - 32;
    const float step = 2 * Pi / 8;
    const float angle = std::atan2(dy, dx);
    const float sector = std::round(angle / step) * step;
    const float r = std::hypot(dx, dy);
    const float lx = r * std::cos(angle - sector);
    const float ly = r * std::sin(angle - sector);
    const float teeth = Sdf::Box(lx, ly, 12, -5, 23, 5, 1.5f);
    const float body = Sdf::Union(Sdf::Circle(x, y, 32, 32, 16), teeth);
    return Sdf::Subtract(body, Sdf::Circle(x, y, 32, 32, 7));
}

float Rosette(float x, float y)
{
    const float angle = std::atan2(y - 25, x - 32);
    const float medal = std::hypot(x - 32, y - 25) - (15.0f + 1.4f * std::cos(12 * angle));
    float ribbons = Sdf::Polygon(x, y, {{22, 34}, {31, 38}, {27, 57}, {23, 51}, {16, 53}});
    ribbons = Sdf::Union(ribbons, Sdf::Polygon(x, y, {{42, 34}, {48, 53}, {41, 51}, {37, 57}, {33, 38}}));
    ribbons = Sdf::Subtract(ribbons, medal - 2.5f);
    const float face = Sdf::Subtract(medal, std::fabs(Sdf::Circle(x, y, 32, 25, 9)) - 1.4f);
    return Sdf::Union(face, ribbons);
}

float Document(float x, float y)
{
    float page = Sdf::Box(x, y, 16, 9, 48, 55, 3);
    page = Sdf::Subtract(page, Sdf::Polygon(x, y, {{36, 6}, {51, 6}, {51, 21}}) - 1.5f);
    page = Sdf::Union(page, Sdf::Polygon(x, y, {{38.5f, 9}, {38.5f, 18.5f}, {48, 18.5f}}) - 0.5f);
    for (float ly : {27.0f, 35.0f, 43.0f})
        page = Sdf::Subtract(page, Sdf::Box(x, y, 22, ly, ly == 43.0f ? 34 : 42, ly + 3, 1));
    return page;
}

float Chart(float x, float y)
{
    float d = Sdf::Box(x, y, 12, 34, 22, 50, 1.5f);
    d = Sdf::Union(d, Sdf::Box(x, y, 27, 16, 37, 50, 1.5f));
    d = Sdf::Union(d, Sdf::Box(x, y, 42, 26, 52, 50, 1.5f));
    return Sdf::Union(d, Sdf::Box(x, y, 8, 52.5f, 56, 56, 1.5f));
}

float Newspaper(float x, float y)
{
    float d = Sdf::Subtract(Sdf::Box(x, y, 11, 12, 53, 52, 4), Sdf::Box(x, y, 15, 16, 49, 48, 1.5f));
    d = Sdf::Union(d, Sdf::Box(x, y, 19, 20, 45, 25.5f, 1));
    d = Sdf::Union(d, Sdf::Box(x, y, 19, 29, 30, 40, 1));
    for (float ly : {29.0f, 33.5f, 38.0f})
        d = Sdf::Union(d, Sdf::Box(x, y, 33, ly, 45, ly + 2.5f, 0.8f));
    return Sdf::Union(d, Sdf::Box(x, y, 19, 42.5f, 45, 45, 0.8f));
}

// A public building: drawn inside the 56 × 62 corner of its cell that some screens use.
float Capitol(float x, float y)
{
    float d = Sdf::Polygon(x, y, {{4, 16}, {28, 3}, {52, 16}}) - 0.8f;
    d = Sdf::Union(d, Sdf::Box(x, y, 5, 18, 51, 23, 1));
    for (float cx : {13.5f, 28.0f, 42.5f})
        d = Sdf::Union(d, Sdf::Box(x, y, cx - 4, 26, cx + 4, 48));
    d = Sdf::Union(d, Sdf::Box(x, y, 6, 50, 50, 55, 1));
    return Sdf::Union(d, Sdf::Box(x, y, 2, 57, 54, 61.5f, 1));
}

float BallotBox(float x, float y)
{
    const float body = Sdf::Subtract(Sdf::Box(x, y, 4, 12, 28, 29, 2.5f), Sdf::Box(x, y, 8, 12.5f, 24, 16));
    const float paper = Sdf::Box(x, y, 11, 2, 21, 14.5f, 1);
    return Sdf::Union(body, paper);
}

float Chevron(float x, float y)
{
    return Sdf::Union(Sdf::Segment(x, y, 13, 44, 32, 20, 6), Sdf::Segment(x, y, 32, 20, 51, 44, 6));
}

float Cross(float x, float y)
{
    return Sdf::Union(Sdf::Segment(x, y, 23, 23, 41, 41, 3.2f), Sdf::Segment(x, y, 41, 23, 23, 41, 3.2f));
}

float RightArrow(float x, float y)
{
    return Sdf::Union(Sdf::Box(x, y, 17, 28.5f, 38, 35.5f, 1.5f),
                      Sdf::Polygon(x, y, {{35, 19}, {49, 32}, {35, 45}}) - 1.0f);
}
} // namespace

Canvas InterfaceArt::WindowBackground()
{
    return Frame(128, 12.0f, 2.0f, Slate, OffWhite, nullptr);
}

Canvas InterfaceArt::StripHighlight()
{
    return Frame(32, 3.0f, 0.0f, Accent, Accent, nullptr);
}

Canvas InterfaceArt::TextButton()
{
    const Colour lip = Colour::Rgb(214, 220, 229);
    return Frame(32, 6.0f, 1.0f, SlateLight, White, &lip);
}

Canvas InterfaceArt::LabelPanel(int r, int g, int b)
{
    const Colour fill = Colour::Rgb(r, g, b);
    return Frame(32, 6.0f, 0.0f, fill, fill, nullptr);
}

Canvas InterfaceArt::Atlas()
{
    Canvas atlas(512, 256, Navy.WithAlpha(0));
    struct Glyph
    {
        int Cell;
        float (*Shape)(float, float);
    };
    const Glyph glyphs[] = {{0, Trophy}, {2, People},   {4, Decision},  {6, Coins},  {8, Shield},
                            {12, Gear},  {14, Rosette}, {16, Document}, {18, Chart}, {20, Newspaper}};
    for (const Glyph& g : glyphs)
    {
        Icon(atlas, g.Cell, Navy, g.Shape);
        Icon(atlas, g.Cell + 1, Accent, g.Shape);
    }

    // Next turn: the one control that should stand out.
    Icon(atlas, 10, Accent, [](float x, float y) { return Sdf::Circle(x, y, 32, 32, 25); });
    Icon(atlas, 10, White, RightArrow);
    Icon(atlas, 11, AccentBright, [](float x, float y) { return Sdf::Circle(x, y, 32, 32, 26); });
    Icon(atlas, 11, White, RightArrow);

    Icon(atlas, 22, White, Capitol);

    // Cell 24: value bar track and fill, the timeline icon and the line strip.
    atlas.Draw([](float x, float y) { return Sdf::Box(x, y, 0, 192, 32, 208, 8); }, Track, 0, 192, 32, 208);
    atlas.Draw([](float x, float y) { return Sdf::Box(x, y, 0, 209, 32, 223, 7); }, White, 0, 208, 32, 224);
    atlas.Draw([](float x, float y) { return BallotBox(x - 32, y - 192); }, White, 32, 192, 64, 224);
    atlas.Draw([](float x, float y) { return Sdf::Box(x, y, 1.5f, 236, 14.5f, 260); }, White, 0, 240, 16,
               256);

    Icon(atlas, 25, Colour::Rgb(197, 34, 3), Chevron);
    Icon(atlas, 26, Colour::Rgb(78, 181, 6), Chevron);
    Icon(atlas, 30, Colour::Rgb(110, 110, 110), Chevron);

    Icon(atlas, 27, Slate, [](float x, float y) { return Sdf::Circle(x, y, 32, 32, 26); });
    Icon(atlas, 27, White, Cross);
    Icon(atlas, 28, Accent, [](float x, float y) { return Sdf::Circle(x, y, 32, 32, 27); });
    Icon(atlas, 28, White, Cross);

    Icon(atlas, 29, White, [](float x, float y) { return Sdf::Circle(x, y, 32, 32, 28); });

    atlas.BleedEdges(3);
    return atlas;
}

Canvas InterfaceArt::CircularWipe()
{
    Canvas c(512, 512, White.WithAlpha(0));
    c.Draw([](float x, float y) { return -Sdf::Circle(x, y, 256, 256, 255); }, White, 0, 0, 512, 512);
    c.BleedEdges(2);
    return c;
}

Canvas InterfaceArt::ScrollTrack()
{
    Canvas c(128, 32, Track.WithAlpha(0));
    c.Draw([](float x, float y) { return Sdf::Box(x, y, 6, 11, 122, 21, 5); }, Track, 0, 0, 128, 32);
    c.BleedEdges(3);
    return c;
}

Canvas InterfaceArt::ScrollThumb()
{
    const Colour thumb = Colour::Rgb(104, 120, 142);
    Canvas c(128, 32, thumb.WithAlpha(0));
    c.Draw([](float x, float y) { return Sdf::Box(x, y, 3, 6, 125, 26, 10); }, thumb, 0, 0, 128, 32);
    c.BleedEdges(3);
    return c;
}

Canvas InterfaceArt::ScrollArrow(bool highlighted)
{
    Canvas c(32, 32, Slate.WithAlpha(0));
    if (highlighted)
        c.Draw([](float x, float y) { return Sdf::Circle(x, y, 16, 16, 14); }, Track, 0, 0, 32, 32);
    c.Draw(
        [](float x, float y)
        {
            return Sdf::Union(Sdf::Segment(x, y, 19, 8.5f, 11.5f, 16, 2.6f),
                              Sdf::Segment(x, y, 11.5f, 16, 19, 23.5f, 2.6f));
        },
        highlighted ? Accent : Slate, 0, 0, 32, 32);
    c.BleedEdges(3);
    return c;
}

Canvas InterfaceArt::CheckSquare()
{
    Canvas c(64, 64, Slate.WithAlpha(0));
    c.Draw([](float x, float y) { return Sdf::Box(x, y, 3, 3, 61, 61, 10); }, Slate, 0, 0, 64, 64);
    c.Draw([](float x, float y) { return Sdf::Box(x, y, 7.5f, 7.5f, 56.5f, 56.5f, 6.5f); }, White, 0, 0, 64,
           64);
    c.BleedEdges(3);
    return c;
}

Canvas InterfaceArt::CheckTick()
{
    Canvas c(64, 64, Navy.WithAlpha(0));
    c.Draw(
        [](float x, float y)
        { return Sdf::Union(Sdf::Segment(x, y, 17, 33, 28, 44, 5), Sdf::Segment(x, y, 28, 44, 48, 20, 5)); },
        Navy, 0, 0, 64, 64);
    c.BleedEdges(3);
    return c;
}

Canvas InterfaceArt::LargeProgressBar(bool fill)
{
    // Rows 0..26 are the picture (v 0 to 0.8125); caps are the outer u quarters, 16 texels each.
    Canvas c(64, 32, (fill ? White : Track).WithAlpha(0));
    if (fill)
        c.Draw([](float x, float y) { return Sdf::Box(x, y, 2, 2, 62, 24, 11); }, White, 0, 0, 64, 26);
    else
        c.Draw([](float x, float y) { return Sdf::Box(x, y, 0, 0, 64, 26, 13); }, Track, 0, 0, 64, 26);
    c.BleedEdges(3);
    return c;
}

Canvas InterfaceArt::EffectBar(bool fill)
{
    Canvas c(128, 32, (fill ? White : Track).WithAlpha(0));
    if (fill)
    {
        // Drawn squeezed 4:1 across, so the shape is laid out in screen pixels: a flat inner
        // end at the bar's centre and a round outer end. The bar places it 3 pixels lower than
        // its track, so it sits in rows 1..19 to come out centred.
        c.Draw([](float x, float y) { return Sdf::Box(x / 4.0f, y, -12, 1, 31, 19, 9); }, White, 0, 0, 128,
               26);
    }
    else
    {
        c.Draw([](float x, float y) { return Sdf::Box(x, y, 0, 0, 128, 26, 13); }, Track, 0, 0, 128, 26);
    }
    c.BleedEdges(3);
    return c;
}

Canvas InterfaceArt::IconBase()
{
    Canvas c(64, 64, SlateLight.WithAlpha(0));
    c.Draw([](float x, float y) { return Sdf::Circle(x, y, 32, 32, 30.5f); }, Colour::Rgb(180, 187, 198), 0,
           0, 64, 64);
    // Lit from the upper left: white there, a light grey towards the rim.
    c.Draw([](float x, float y) { return Sdf::Circle(x, y, 32, 32, 28.5f); },
           [](float x, float y)
           {
               const float t = std::min(1.0f, std::hypot(x - 26.0f, y - 22.0f) / 38.0f);
               return White.Mix(Colour::Rgb(219, 222, 227), t);
           },
           0, 0, 64, 64);
    c.BleedEdges(3);
    return c;
}

Canvas InterfaceArt::EventIcon()
{
    Canvas c(64, 64, White.WithAlpha(0));
    c.Draw(
        [](float x, float y) {
            return Sdf::Polygon(x, y, {{37, 5}, {15, 36}, {29, 36}, {24, 59}, {49, 26}, {35, 26}, {42, 5}}) -
                   0.6f;
        },
        White, 0, 0, 64, 64);
    c.BleedEdges(3);
    return c;
}

std::vector<InterfaceArt::Picture> InterfaceArt::DrawTextures()
{
    std::vector<Picture> out;
    out.push_back({"window_background.dds", WindowBackground(), true});
    out.push_back({"ui_general_textbutton.dds", TextButton(), true});
    out.push_back({"ui_strip_highlight.dds", StripHighlight(), true});
    out.push_back({"19px_highlight.dds", LabelPanel(234, 239, 245), true});
    out.push_back({"19px_grey.dds", LabelPanel(212, 218, 226), true});
    out.push_back({"ui_atlas1.dds", Atlas(), true});
    out.push_back({"circular_wipe.dds", CircularWipe(), false});
    out.push_back({"ui_scrollbar.dds", ScrollTrack(), true});
    out.push_back({"ui_scrollbar_slider.dds", ScrollThumb(), true});
    out.push_back({"ui_scroll_left.dds", ScrollArrow(false), true});
    out.push_back({"ui_scroll_left_h.dds", ScrollArrow(true), true});
    out.push_back({"gui_square.dds", CheckSquare(), true});
    out.push_back({"gui_checkbox_fill.dds", CheckTick(), true});
    out.push_back({"ui_large_progbar_bg.dds", LargeProgressBar(false), false});
    out.push_back({"ui_large_progbar.dds", LargeProgressBar(true), false});
    out.push_back({"ui_effect_bar_bg.dds", EffectBar(false), false});
    out.push_back({"ui_effect_bar.dds", EffectBar(true), false});
    out.push_back({"ui_icon_base.dds", IconBase(), true});
    out.push_back({"ui_popup_event.dds", EventIcon(), true});
    return out;
}
