#include "PictureArt.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstdlib>
#include <sstream>

// What each picture is and why it has its size (the screens' own numbers).
//
// Icons (128x128, mips): policies, simulated values, situations and voter groups, white glyphs
//   on transparency; the screens draw them between 24 and 126 pixels and tint them.
// ach_*.dds (128x128, mips): achievements' badges, drawn 1:1 untinted on the light panels, and
//   through the locked shader's faded grey, so each has a dark outline.
// effect_icon_*.dds (64x64, mips): drawn 24x24 from u, v 0..0.6875, so the glyph fills the
//   top-left 44x44.
// gui_arrow.dds (32x32, mips): drawn 10x10, pointing right unmirrored (a rise), tinted.
// circ_highlight.dds (128x128, mips): the ring round icons, drawn 70 to 126 pixels, tinted.
// loading_gear.dds (256x256, mips): drawn 224 and 128, black at alpha 32.
// ui_policy_slider.dds (128x64, mips): the knob, u 0..0.734375, v 0..0.96875 (94x62 texels),
//   drawn 57x41 and 93x62 and tinted by a gradient, so it is white with grey shading.
// slider_bar.dds (16x16, mips): the policy slider's bar, drawn 8 high from its 16 rows: left
//   cap u 0..0.25 and right cap u 0.75..1 drawn 4 wide (1:1), middle u 0.25..0.5 stretched.
// divider.bmp (64x4): the policy window's separators, drawn 2 thick and stretched along; opaque
//   grey that fades into the panels' white at both ends.
// ui_policy_*_button.dds and their "_h" (64x64, mips): the policy window's buttons' icons,
//   drawn 40x40 at 1:1 from u, v 0..0.625, untinted: the glyph in white on a coloured disc.
// ui_topstrip_bg.dds (128x64): left cap u 0..0.25 drawn 32 wide, middle u 0.25..0.5 stretched;
//   the strip is 62 (or 52) high.
// ui_topstrip_rightmost.dds (128x64): u 0.453125..1 drawn 70 wide.
// ui_topstrip_spacer.bmp (8x64): u 0..0.5 drawn 4 wide, the full height; opaque, so it carries
//   the strip's own shading.
// mainmenu_spacer.dds (4x256): drawn 4x156 from v 0..0.609375.
// mainmenu_atlas.dds (1024x1024, 8x8 cells of 128): the title art in the upper half (drawn
//   1:1; the menu's buttons stand on it at rows 224..352 and its spacers at rows 223..379; the
//   social-media link is the spot x 901..974, y 91..162), the
//   menu pictures in the cells of the picture list (captions are written over the lowest 20
//   rows), and the logo in cells 48 and 49 (u 0..0.25, v 0.75..0.875).
// ui_mainmenu_backdrop.jpg, cityscape.jpg (2048x2048): drawn 2048 square, or the screen width.
// Orvelle-Logo2013_1024.jpg (1024x512): the splash logo, drawn 600x300.
// Scene cards (256x256): event pictures (drawn 200x200) and report cards (80x80).
// Sectors (256x256, mips): tiled across the screen, so each is seamless.
// Flags (2048x2048): drawn screen-wide as a square; country pictures (512x512): drawn 260 and 90.

namespace
{
constexpr double Pi = 3.14159265358979;
using Paint::Polygon;
constexpr uint32_t Navy = 0x1B2A41;
constexpr uint32_t Slate = 0x4A5A70;
constexpr uint32_t SlateLight = 0x8796AB;
constexpr uint32_t Track = 0xD2D8E1;
constexpr uint32_t Mist = 0xEFF2F6;
constexpr uint32_t Accent = 0xD9822B;

// A small deterministic generator for the skyline and scattered shapes.
struct Lcg
{
    uint32_t State;
    double Next()
    {
        State = State * 1664525u + 1013904223u;
        return static_cast<double>(State >> 8) / 16777216.0;
    }
};

void VerticalGradient(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, ((top >> 16) & 0xFF) / 255.0, ((top >> 8) & 0xFF) / 255.0,
                                     (top & 0xFF) / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, ((bottom >> 16) & 0xFF) / 255.0, ((bottom >> 8) & 0xFF) / 255.0,
                                     (bottom & 0xFF) / 255.0);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// The game's mark: a debating chamber seen from above, rows of seats in a half ring.
void Mark(cairo_t* cr, double cx, double cy, double radius, uint32_t disc, uint32_t seats)
{
    Paint::Rgb(cr, disc);
    cairo_arc(cr, cx, cy, radius, 0, 2 * Pi);
    cairo_fill(cr);
    Paint::Rgb(cr, seats);
    const double base = cy + radius * 0.28;
    for (int row = 0; row < 4; ++row)
    {
        const double r = radius * (0.30 + 0.16 * row);
        const int count = 5 + 3 * row;
        for (int i = 0; i < count; ++i)
        {
            const double a = Pi + Pi * (i + 0.5) / count;
            cairo_arc(cr, cx + r * std::cos(a), base + r * std::sin(a), radius * 0.055, 0, 2 * Pi);
            cairo_fill(cr);
        }
    }
    // The speaker's chair facing the rows.
    Paint::RoundedRect(cr, cx - radius * 0.12, base + radius * 0.08, radius * 0.24, radius * 0.14,
                       radius * 0.04);
    cairo_fill(cr);
}

// The mark and the game's name side by side, ink centred on (cx, cy).
void Wordmark(cairo_t* cr, const Typography& type, double cx, double cy, double height, uint32_t colour)
{
    const double size = height * 0.72;
    const double textWidth = Paint::TextWidth(cr, type, Typography::ExtraBold, size, "palvane");
    const double markRadius = height * 0.5;
    const double gap = height * 0.18;
    const double left = cx - (2 * markRadius + gap + textWidth) / 2;
    Mark(cr, left + markRadius, cy, markRadius, colour, 0xFFFFFF);
    Paint::Rgb(cr, colour);
    Paint::Text(cr, type, Typography::ExtraBold, size, "palvane", left + 2 * markRadius + gap,
                cy + size * 0.36);
}

void WriteU32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void WriteU16(std::string& out, uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

// A 24-bit uncompressed BMP file of w x h; pixel(x, y) gives 0xRRGGBB, y counted from the top
// (the file stores its rows bottom first, each padded to four bytes).
std::string Bmp24(int w, int h, const std::function<uint32_t(int, int)>& pixel)
{
    const int rowBytes = (w * 3 + 3) & ~3;
    std::string out = "BM";
    WriteU32(out, static_cast<uint32_t>(54 + rowBytes * h));
    WriteU32(out, 0);
    WriteU32(out, 54);
    WriteU32(out, 40);
    WriteU32(out, static_cast<uint32_t>(w));
    WriteU32(out, static_cast<uint32_t>(h)); // positive: rows bottom first
    WriteU16(out, 1);
    WriteU16(out, 24);
    WriteU32(out, 0); // uncompressed
    WriteU32(out, static_cast<uint32_t>(rowBytes * h));
    WriteU32(out, 2835);
    WriteU32(out, 2835);
    WriteU32(out, 0);
    WriteU32(out, 0);
    for (int y = h - 1; y >= 0; --y)
    {
        std::string row;
        for (int x = 0; x < w; ++x)
        {
            const uint32_t rgb = pixel(x, y);
            row.push_back(static_cast<char>(rgb & 0xFF));
            row.push_back(static_cast<char>((rgb >> 8) & 0xFF));
            row.push_back(static_cast<char>((rgb >> 16) & 0xFF));
        }
        row.resize(static_cast<size_t>(rowBytes), '\0');
        out += row;
    }
    return out;
}

// The colours of the top strip from its top row to its bottom row.
uint32_t StripRow(int y, int height)
{
    const double t = (y + 0.5) / height;
    const uint32_t top = 0xFFFFFF, bottom = 0xE3E8EF;
    uint32_t out = 0;
    for (int shift : {16, 8, 0})
    {
        const double a = (top >> shift) & 0xFF, b = (bottom >> shift) & 0xFF;
        out |= static_cast<uint32_t>(std::lround(a + (b - a) * t)) << shift;
    }
    return out;
}

constexpr int StripHeight = 64;
constexpr int StripEdge = 2; // the darker line along the strip's lower edge
// The strip is drawn twice as tall as its pictures, from 20 pixels above the screen: the top
// 41 rows (82 of 128 drawn) are the strip itself, then a thin shadow over the screen below;
// the rest is clear, so that the icon web shows below the strip.
constexpr int StripBand = 41;
constexpr int StripShadowRows = 5;

void StripShadow(Canvas& out)
{
    for (int y = StripBand; y < StripHeight; ++y)
    {
        const float fade = std::max(0.0f, 1.0f - float(y - StripBand) / float(StripShadowRows));
        for (int x = 0; x < out.Width(); ++x)
            out.Set(x, y, {0.1f, 0.12f, 0.16f, 0.22f * fade * fade});
    }
}
} // namespace

std::string PictureArt::Bmp(int w, int h, const std::function<uint32_t(int, int)>& pixel)
{
    return Bmp24(w, h, pixel);
}

bool PictureArt::Icon(const std::string& glyph, Canvas& out) const
{
    CairoCanvas c(128, 128);
    Paint::Rgb(*c, 0xFFFFFF);
    if (!Paint::Icon(*c, Type, glyph, 64, 64, 104))
        return false;
    out = c.ToCanvas();
    return true;
}

bool PictureArt::EffectIcon(const std::string& glyph, Canvas& out) const
{
    CairoCanvas c(64, 64);
    Paint::Rgb(*c, 0xFFFFFF);
    if (!Paint::Icon(*c, Type, glyph, 22, 22, 40))
        return false;
    out = c.ToCanvas();
    return true;
}

Canvas PictureArt::Arrow() const
{
    CairoCanvas c(32, 32);
    cairo_t* cr = *c;
    Paint::Rgb(cr, 0xFFFFFF);
    Polygon(cr, {{3, 12}, {16, 12}, {16, 4}, {29, 16}, {16, 28}, {16, 20}, {3, 20}});
    cairo_fill(cr);
    return c.ToCanvas();
}

Canvas PictureArt::Ring() const
{
    CairoCanvas c(128, 128);
    cairo_t* cr = *c;
    Paint::Rgb(cr, 0xFFFFFF);
    cairo_set_line_width(cr, 7);
    cairo_arc(cr, 64, 64, 59, 0, 2 * Pi);
    cairo_stroke(cr);
    return c.ToCanvas();
}

Canvas PictureArt::Gear() const
{
    CairoCanvas c(256, 256);
    cairo_t* cr = *c;
    const int teeth = 12;
    const double outer = 122, inner = 100;
    cairo_new_path(cr);
    for (int i = 0; i < teeth; ++i)
    {
        const double a = 2 * Pi * i / teeth;
        const double step = 2 * Pi / teeth;
        // Each tooth: a flat top a little narrower than its root.
        const double points[4][2] = {{inner, a - step * 0.27},
                                     {outer, a - step * 0.17},
                                     {outer, a + step * 0.17},
                                     {inner, a + step * 0.27}};
        for (const auto& p : points)
            cairo_line_to(cr, 128 + p[0] * std::cos(p[1]), 128 + p[0] * std::sin(p[1]));
        cairo_arc(cr, 128, 128, inner, a + step * 0.27, a + step * 0.73);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 128, 128, 38, 2 * Pi, 0);
    cairo_close_path(cr);
    Paint::Rgb(cr, 0xFFFFFF);
    cairo_fill(cr);
    return c.ToCanvas();
}

Canvas PictureArt::PolicyKnob() const
{
    CairoCanvas c(128, 64);
    cairo_t* cr = *c;
    const double w = 94, h = 62;
    Paint::RoundedRect(cr, 1, 1, w - 2, h - 2, 14);
    Paint::Rgb(cr, 0x9AA3AF);
    cairo_fill(cr);
    Paint::RoundedRect(cr, 4, 4, w - 8, h - 8, 11);
    VerticalGradient(cr, 4, h - 4, 0xFFFFFF, 0xD5DAE1);
    cairo_fill(cr);
    // Three grip ridges across the middle.
    for (int i = -1; i <= 1; ++i)
    {
        Paint::RoundedRect(cr, w / 2 - 2.5 + i * 13, 17, 5, h - 34, 2.5);
        Paint::Rgb(cr, 0x8C96A3);
        cairo_fill(cr);
    }
    return c.ToCanvas();
}

Canvas PictureArt::SliderBar() const
{
    // A groove: a darker rim round a light track, rounded at the caps' outer ends.
    CairoCanvas c(16, 16);
    cairo_t* cr = *c;
    auto groove = [&](double x, double w)
    {
        Paint::RoundedRect(cr, x, 3, w, 10, 5);
        Paint::Rgb(cr, SlateLight);
        cairo_fill(cr);
        Paint::RoundedRect(cr, x + 1.5, 4.5, w - 3, 7, 3.5);
        VerticalGradient(cr, 4.5, 11.5, 0xC3CAD4, Mist);
        cairo_fill(cr);
    };
    // Left cap and middle from one long groove; the right cap mirrors the left.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 8, 16);
    cairo_clip(cr);
    groove(0, 40);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 12, 0, 4, 16);
    cairo_clip(cr);
    groove(-24, 40);
    cairo_restore(cr);
    return c.ToCanvas();
}

bool PictureArt::PolicyButton(const std::string& glyph, uint32_t colour, Canvas& out) const
{
    CairoCanvas c(64, 64);
    cairo_t* cr = *c;
    cairo_arc(cr, 20, 20, 19, 0, 2 * Pi);
    Paint::Rgb(cr, colour);
    cairo_fill(cr);
    Paint::Rgb(cr, 0xFFFFFF);
    if (!Paint::Icon(cr, Type, glyph, 20, 20, 24))
        return false;
    out = c.ToCanvas();
    return true;
}

bool PictureArt::AchievementBadge(const std::string& glyph, uint32_t colour, Canvas& out) const
{
    // Drawn point-filtered at 1:1 on the light panel, and also through the locked shader's grey:
    // a dark outline keeps the shape readable either way.
    constexpr uint32_t Gilt = 0xD4A635, GiltDark = 0x8A6A1C, Outline = 0x2A2A2A;
    CairoCanvas c(128, 128);
    cairo_t* cr = *c;
    // Two ribbon tails behind the rosette, each ending in a notch.
    for (int side : {-1, 1})
    {
        const double x0 = 64 + side * 8, x1 = 64 + side * 34;
        Polygon(cr, {{x0 - side * 10, 70},
                     {x0 + side * 12, 70},
                     {x1 + side * 4, 124},
                     {(x0 + x1) / 2 + side * 6, 112},
                     {x1 - side * 20, 124}});
        Paint::Rgb(cr, Paint::Shade(colour, -0.25));
        cairo_fill_preserve(cr);
        Paint::Rgb(cr, Outline);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // A scalloped rim: sixteen small lobes round the disc.
    constexpr int Lobes = 16;
    cairo_new_path(cr);
    for (int i = 0; i <= Lobes; ++i)
    {
        const double a = 2 * Pi * i / Lobes;
        const double r = 50;
        const double x = 64 + r * std::cos(a), y = 56 + r * std::sin(a);
        cairo_arc(cr, x, y, 7.5, 0, 2 * Pi);
        cairo_new_sub_path(cr);
    }
    cairo_arc(cr, 64, 56, 50, 0, 2 * Pi);
    Paint::Rgb(cr, Gilt);
    cairo_fill(cr);
    cairo_arc(cr, 64, 56, 47, 0, 2 * Pi);
    Paint::Rgb(cr, GiltDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The disc, lighter at the top.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 14, 0, 98);
    const uint32_t top = Paint::Shade(colour, 0.2), bottom = Paint::Shade(colour, -0.2);
    cairo_pattern_add_color_stop_rgb(p, 0, ((top >> 16) & 0xFF) / 255.0, ((top >> 8) & 0xFF) / 255.0,
                                     (top & 0xFF) / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, ((bottom >> 16) & 0xFF) / 255.0, ((bottom >> 8) & 0xFF) / 255.0,
                                     (bottom & 0xFF) / 255.0);
    cairo_arc(cr, 64, 56, 40, 0, 2 * Pi);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill_preserve(cr);
    Paint::Rgb(cr, Outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Paint::Rgb(cr, 0xFFFFFF);
    if (!Paint::Icon(cr, Type, glyph, 64, 56, 46))
        return false;
    out = c.ToCanvas();
    return true;
}

Canvas PictureArt::TopStrip() const
{
    Canvas out(128, StripHeight);
    for (int y = 0; y < StripBand; ++y)
    {
        const uint32_t row = y >= StripBand - StripEdge ? 0xA9B3C1 : StripRow(y, StripBand);
        for (int x = 0; x < 128; ++x)
        {
            uint32_t rgb = row;
            // The left cap ends in a slate line at the screen's edge.
            if (x < 3 && y < StripBand - StripEdge)
                rgb = Slate;
            out.Set(x, y,
                    {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1});
        }
    }
    StripShadow(out);
    return out;
}

Canvas PictureArt::TopStripEnd() const
{
    CairoCanvas c(128, StripHeight);
    cairo_t* cr = *c;
    const double band = StripBand;
    // Drawn from u 0.453125: the first 58 columns are never shown; they repeat the strip.
    cairo_rectangle(cr, 0, 0, 128, band);
    VerticalGradient(cr, 0, band, 0xFFFFFF, 0xE3E8EF);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, band - StripEdge, 128, StripEdge);
    Paint::Rgb(cr, 0xA9B3C1);
    cairo_fill(cr);
    // The end: an accent band slanting away, then the navy corner.
    Polygon(cr, {{84, 0}, {128, 0}, {128, band}, {104, band}});
    Paint::Rgb(cr, Accent);
    cairo_fill(cr);
    Polygon(cr, {{96, 0}, {128, 0}, {128, band}, {116, band}});
    Paint::Rgb(cr, Navy);
    cairo_fill(cr);
    Canvas out = c.ToCanvas(0);
    StripShadow(out);
    return out;
}

std::string PictureArt::TopStripSpacerBmp() const
{
    const int w = 8, h = StripHeight;
    return Bmp24(w, h,
                 [&](int x, int y)
                 {
                     // The shown half (columns 0..3): a groove, dark then light, fading at both ends.
                     if (y >= 10 && y < h - 10 && (x == 1 || x == 2))
                         return x == 1 ? 0xAEB7C4u : 0xFFFFFFu;
                     return y >= h - StripEdge ? 0xA9B3C1u : StripRow(y, h);
                 });
}

std::string PictureArt::DividerBmp() const
{
    const int w = 64;
    const uint32_t line = 0xB4BCC8; // blue-grey
    return Bmp24(w, 4,
                 [&](int x, int)
                 {
                     // Full strength in the middle, fading to white over the last 12 texels of each end.
                     const double t = std::min(1.0, std::min(x + 0.5, w - x - 0.5) / 12.0);
                     uint32_t rgb = 0;
                     for (int shift = 0; shift < 24; shift += 8)
                     {
                         const double c = double((line >> shift) & 0xFF);
                         rgb |= uint32_t(std::lround(255.0 - (255.0 - c) * t)) << shift;
                     }
                     return rgb;
                 });
}

Canvas PictureArt::MenuSpacer() const
{
    CairoCanvas c(4, 256);
    cairo_t* cr = *c;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 156);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.29, 0.35, 0.44, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0.29, 0.35, 0.44, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.29, 0.35, 0.44, 0);
    cairo_rectangle(cr, 1, 0, 2, 156);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    return c.ToCanvas();
}

bool PictureArt::MenuAtlas(const std::vector<PictureList::Entry>& cells, Canvas& out,
                           std::string& error) const
{
    CairoCanvas c(1024, 1024);
    cairo_t* cr = *c;

    // The title art: a card with the game's mark and name, and a band where the buttons stand.
    // The card spans the whole width: the outer buttons reach 7 pixels past its sides.
    Paint::RoundedRect(cr, 2, 24, 1020, 464, 28);
    Paint::Rgb(cr, 0xFFFFFF, 0.92);
    cairo_fill_preserve(cr);
    Paint::Rgb(cr, SlateLight, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Wordmark(cr, Type, 512, 112, 120, Navy);
    Paint::Rgb(cr, Slate);
    Paint::Text(cr, Type, Typography::Semibold, 26, "Lead a country, one quarter at a time", 512, 200, 1);
    // The social-media link is a spot of the title picture (x 901..974, y 91..162): its glyph
    // shows what a click there does.
    for (const PictureList::Entry& entry : cells)
    {
        if (entry.Key != "social")
            continue;
        cairo_arc(cr, 937.5, 126.5, 30, 0, 2 * Pi);
        Paint::Rgb(cr, Mist);
        cairo_fill(cr);
        Paint::Rgb(cr, Slate);
        if (!Paint::Icon(cr, Type, entry.Values[0], 937.5, 126.5, 30))
        {
            error = "unknown glyph " + entry.Values[0] + " for the social-media spot";
            return false;
        }
    }
    Paint::RoundedRect(cr, 10, 214, 1004, 176, 20);
    Paint::Rgb(cr, Mist);
    cairo_fill(cr);
    cairo_rectangle(cr, 200, 412, 624, 4);
    Paint::Rgb(cr, Accent);
    cairo_fill(cr);

    // The menu pictures: a disc with the glyph above the caption, and its hover form.
    for (const PictureList::Entry& entry : cells)
    {
        if (entry.Key == "social")
            continue;
        const int normal = std::atoi(entry.Key.c_str());
        if (normal < 32 || normal > 62 || normal % 2 != 0 || normal == 48)
        {
            error = "menu cell " + entry.Key + " is not a picture cell";
            return false;
        }
        for (int hover = 0; hover < 2; ++hover)
        {
            const int cell = normal + hover;
            const double x = (cell % 8) * 128, y = (cell / 8) * 128;
            cairo_arc(cr, x + 64, y + 50, 42, 0, 2 * Pi);
            Paint::Rgb(cr, hover ? Accent : 0xFFFFFF);
            cairo_fill_preserve(cr);
            Paint::Rgb(cr, hover ? Paint::Shade(Accent, -0.25) : SlateLight);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            Paint::Rgb(cr, hover ? 0xFFFFFF : Navy);
            if (!Paint::Icon(cr, Type, entry.Values[0], x + 64, y + 50, 44))
            {
                error = "unknown glyph " + entry.Values[0] + " for menu cell " + entry.Key;
                return false;
            }
        }
    }

    // The logo, cells 48 and 49.
    Wordmark(cr, Type, 128, 832, 56, Navy);
    out = c.ToCanvas();
    return true;
}

std::vector<uint8_t> PictureArt::Backdrop() const
{
    CairoCanvas c(2048, 2048);
    cairo_t* cr = *c;
    cairo_rectangle(cr, 0, 0, 2048, 2048);
    VerticalGradient(cr, 0, 2048, 0xEFF2F6, 0xD6DDE7);
    cairo_fill(cr);
    // Faint rings of a debating chamber seen from above. Nothing small stands near the corners:
    // the screen shows a different crop of the square at each size, and a mark cut by the
    // screen's edge reads as a stray dot.
    Paint::Rgb(cr, Navy, 0.045);
    cairo_set_line_width(cr, 20);
    for (int i = 0; i < 8; ++i)
    {
        cairo_arc(cr, 1640, 2360, 360 + 180 * i, 0, 2 * Pi);
        cairo_stroke(cr);
    }
    return c.ToRGB();
}

std::vector<uint8_t> PictureArt::Cityscape() const
{
    CairoCanvas c(2048, 2048);
    cairo_t* cr = *c;
    cairo_rectangle(cr, 0, 0, 2048, 2048);
    VerticalGradient(cr, 0, 2048, 0xF4F1EA, 0xDCE4EE);
    cairo_fill(cr);
    cairo_arc(cr, 1480, 700, 170, 0, 2 * Pi);
    Paint::Rgb(cr, 0xF6D9A8, 0.6);
    cairo_fill(cr);

    // Three rows of buildings, paler with distance; the nearest have rows of lit windows.
    const uint32_t rows[3] = {0xC9D2DE, 0xA9B6C7, 0x8394AB};
    const double ground[3] = {1300, 1480, 1700};
    Lcg random{20261214};
    for (int row = 0; row < 3; ++row)
    {
        double x = -40 + random.Next() * 60;
        while (x < 2048)
        {
            const double w = 70 + random.Next() * (110 - row * 10);
            const double h = 160 + random.Next() * (520 - row * 120);
            const double top = ground[row] - h;
            Paint::Rgb(cr, rows[row]);
            cairo_rectangle(cr, x, top, w, 2048 - top);
            cairo_fill(cr);
            // A few carry a spire, a dome or a stepped roof.
            const double kind = random.Next();
            if (kind < 0.15)
            {
                cairo_move_to(cr, x + w / 2 - 6, top);
                cairo_line_to(cr, x + w / 2, top - 90);
                cairo_line_to(cr, x + w / 2 + 6, top);
                cairo_fill(cr);
            }
            else if (kind < 0.25)
            {
                cairo_arc(cr, x + w / 2, top, w * 0.35, Pi, 2 * Pi);
                cairo_fill(cr);
            }
            else if (kind < 0.45)
            {
                cairo_rectangle(cr, x + w * 0.2, top - 40, w * 0.6, 40);
                cairo_fill(cr);
            }
            if (row == 2)
            {
                Paint::Rgb(cr, 0xE9EEF4, 0.55);
                for (double wy = top + 24; wy < ground[row] - 30; wy += 42)
                    for (double wx = x + 12; wx + 14 < x + w - 8; wx += 26)
                        if (random.Next() < 0.6)
                        {
                            cairo_rectangle(cr, wx, wy, 14, 20);
                            cairo_fill(cr);
                        }
            }
            x += w + 4 + random.Next() * 30;
        }
    }
    cairo_rectangle(cr, 0, 1700, 2048, 348);
    Paint::Rgb(cr, 0x6F8299);
    cairo_fill(cr);
    return c.ToRGB();
}

std::vector<uint8_t> PictureArt::Logo() const
{
    CairoCanvas c(1024, 512);
    cairo_t* cr = *c;
    // The splash writes its grey credit line over the picture's bottom edge, so the card
    // stops short of it and the line stands on the screen's black.
    cairo_rectangle(cr, 0, 0, 1024, 512);
    Paint::Rgb(cr, 0x000000);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, 1024, 456);
    Paint::Rgb(cr, 0xFFFFFF);
    cairo_fill(cr);
    Wordmark(cr, Type, 512, 220, 200, Navy);
    cairo_rectangle(cr, 312, 360, 400, 6);
    Paint::Rgb(cr, Accent);
    cairo_fill(cr);
    Paint::Rgb(cr, Slate);
    Paint::Text(cr, Type, Typography::Semibold, 34, "a game of government", 512, 420, 1);
    return c.ToRGB();
}

bool PictureArt::Scene(const std::string& glyph, uint32_t colour, CairoCanvas& out) const
{
    cairo_t* cr = *out;
    const double s = out.Width();
    cairo_rectangle(cr, 0, 0, s, s);
    VerticalGradient(cr, 0, s, Paint::Shade(colour, 0.35), Paint::Shade(colour, -0.3));
    cairo_fill(cr);
    // Soft rays from behind the subject.
    Paint::Rgb(cr, 0xFFFFFF, 0.08);
    for (int i = 0; i < 12; i += 2)
    {
        const double a0 = 2 * Pi * i / 12, a1 = 2 * Pi * (i + 1) / 12;
        Polygon(cr, {{s / 2, s * 0.46},
                     {s / 2 + s * std::cos(a0), s * 0.46 + s * std::sin(a0)},
                     {s / 2 + s * std::cos(a1), s * 0.46 + s * std::sin(a1)}});
        cairo_fill(cr);
    }
    cairo_arc(cr, s / 2, s * 0.46, s * 0.33, 0, 2 * Pi);
    Paint::Rgb(cr, 0xFFFFFF, 0.18);
    cairo_fill(cr);
    // The ground the subject stands on.
    cairo_rectangle(cr, 0, s * 0.82, s, s * 0.18);
    Paint::Rgb(cr, Paint::Shade(colour, -0.45), 0.6);
    cairo_fill(cr);
    Paint::Rgb(cr, 0x000000, 0.22);
    if (!Paint::Icon(cr, Type, glyph, s / 2 + s * 0.02, s * 0.48 + s * 0.02, s * 0.42))
        return false;
    Paint::Rgb(cr, 0xFFFFFF);
    Paint::Icon(cr, Type, glyph, s / 2, s * 0.46, s * 0.42);
    return true;
}

bool PictureArt::Sector(const std::string& glyph, uint32_t colour, Canvas& out) const
{
    CairoCanvas c(256, 256);
    cairo_t* cr = *c;
    cairo_rectangle(cr, 0, 0, 256, 256);
    Paint::Rgb(cr, Paint::Shade(colour, 0.86));
    cairo_fill(cr);
    // Diagonal hatching with a period of the tile, so the edges meet.
    Paint::Rgb(cr, colour, 0.07);
    cairo_set_line_width(cr, 3);
    for (int x = -256; x <= 256; x += 64)
    {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 256, 256);
        cairo_stroke(cr);
    }
    // Glyphs well inside the tile, so none is cut by its edge.
    Paint::Rgb(cr, colour, 0.13);
    if (!Paint::Icon(cr, Type, glyph, 64, 64, 64) || !Paint::Icon(cr, Type, glyph, 192, 192, 64))
        return false;
    cairo_new_path(cr);
    cairo_arc(cr, 192, 64, 6, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_arc(cr, 64, 192, 6, 0, 2 * Pi);
    cairo_fill(cr);
    out = c.ToCanvas(0);
    return true;
}

void PictureArt::DrawFlag(cairo_t* cr, const FlagDesign& d, double x, double y, double size, bool& ok) const
{
    const auto P = [&](double u, double v) { cairo_line_to(cr, x + u * size, y + v * size); };
    cairo_save(cr);
    cairo_rectangle(cr, x, y, size, size);
    cairo_clip(cr);
    Paint::Rgb(cr, d.Colours[0]);
    cairo_paint(cr);
    double ex = 0.5, ey = 0.5, er = 0.16;
    if (d.Pattern == "hills")
    {
        // Two rounded hills rising from the foot, each with a pale rim, the sky above them.
        for (int hill = 0; hill < 2; ++hill)
        {
            const double cx = hill == 0 ? 0.2 : 0.78, r = hill == 0 ? 0.62 : 0.5;
            cairo_new_path(cr);
            cairo_arc(cr, x + cx * size, y + (1.0 + r * 0.45) * size, r * size, 0, 2 * Pi);
            Paint::Rgb(cr, 0xF4EFE6);
            cairo_fill(cr);
            cairo_arc(cr, x + cx * size, y + (1.0 + r * 0.45) * size + 0.035 * size, r * size, 0, 2 * Pi);
            Paint::Rgb(cr, hill == 0 ? d.Colours[1] : Paint::Shade(d.Colours[1], -0.2));
            cairo_fill(cr);
        }
        ex = 0.5, ey = 0.36, er = 0.14;
    }
    else if (d.Pattern == "wave")
    {
        // Sea below a wavy line, a sand stripe along it.
        for (int layer = 0; layer < 2; ++layer)
        {
            const double base = 0.56 + layer * 0.08;
            cairo_new_path(cr);
            P(0, base);
            for (int i = 1; i <= 64; ++i)
                P(i / 64.0, base + 0.035 * std::sin(i / 64.0 * 4 * Pi));
            P(1, 1), P(0, 1);
            cairo_close_path(cr);
            Paint::Rgb(cr, layer == 0 ? d.Colours[1] : d.Colours[2]);
            cairo_fill(cr);
        }
        ex = 0.5, ey = 0.36, er = 0.14;
    }
    else if (d.Pattern == "chevron")
    {
        // A pale chevron hanging from the top edge, a band of the third colour at the foot.
        cairo_new_path(cr);
        P(0, 0), P(0.16, 0), P(0.5, 0.46), P(0.84, 0), P(1, 0), P(1, 0.1), P(0.5, 0.72), P(0, 0.1);
        cairo_close_path(cr);
        Paint::Rgb(cr, d.Colours[1]);
        cairo_fill(cr);
        cairo_new_path(cr);
        P(0, 0.86), P(1, 0.86), P(1, 1), P(0, 1);
        cairo_close_path(cr);
        Paint::Rgb(cr, d.Colours[2]);
        cairo_fill(cr);
        ex = 0.5, ey = 0.27, er = 0.1;
    }
    else if (d.Pattern == "bands")
    {
        // Three level bands, the middle one wider, with thin pale seams between them.
        const double edges[] = {0, 0.3, 0.7, 1};
        for (int band = 0; band < 3; ++band)
        {
            cairo_new_path(cr);
            P(0, edges[band]), P(1, edges[band]), P(1, edges[band + 1]), P(0, edges[band + 1]);
            cairo_close_path(cr);
            Paint::Rgb(cr, d.Colours[band]);
            cairo_fill(cr);
        }
        for (double seam : {0.3, 0.7})
        {
            cairo_new_path(cr);
            P(0, seam - 0.012), P(1, seam - 0.012), P(1, seam + 0.012), P(0, seam + 0.012);
            cairo_close_path(cr);
            Paint::Rgb(cr, 0xF4EFE6);
            cairo_fill(cr);
        }
        ex = 0.5, ey = 0.5, er = 0.15;
    }
    else if (d.Pattern == "cross")
    {
        // A pale cross set towards the hoist, edged in the third colour, on the first colour.
        const double arm = 0.09, edge = 0.035, cx = 0.36, cy = 0.5;
        for (int layer = 0; layer < 2; ++layer)
        {
            const double w = arm + (layer == 0 ? edge : 0);
            Paint::Rgb(cr, layer == 0 ? d.Colours[2] : d.Colours[1]);
            cairo_new_path(cr);
            P(cx - w, 0), P(cx + w, 0), P(cx + w, 1), P(cx - w, 1);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_new_path(cr);
            P(0, cy - w), P(1, cy - w), P(1, cy + w), P(0, cy + w);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        ex = cx, ey = cy, er = 0.15;
    }
    else
    {
        ok = false;
    }
    // The emblem on a disc.
    cairo_new_path(cr);
    cairo_arc(cr, x + ex * size, y + ey * size, er * size, 0, 2 * Pi);
    Paint::Rgb(cr, d.Pattern == "hills" ? d.Colours[2] : 0xF4EFE6);
    cairo_fill(cr);
    Paint::Rgb(cr, d.Pattern == "hills" ? 0xF4EFE6 : d.Colours[0]);
    if (!Paint::Icon(cr, Type, d.Emblem, x + ex * size, y + ey * size, er * size * 1.2))
        ok = false;
    cairo_restore(cr);
}

bool PictureArt::Flag(const FlagDesign& design, int size, CairoCanvas& out) const
{
    bool ok = true;
    DrawFlag(*out, design, 0, 0, size, ok);
    return ok;
}

bool PictureArt::Country(const FlagDesign& flag, uint32_t sky, uint32_t land, CairoCanvas& out) const
{
    cairo_t* cr = *out;
    const double s = out.Width();
    cairo_rectangle(cr, 0, 0, s, s);
    VerticalGradient(cr, 0, s * 0.7, Paint::Shade(sky, 0.2), Paint::Shade(sky, 0.75));
    cairo_fill(cr);
    cairo_arc(cr, s * 0.74, s * 0.26, s * 0.09, 0, 2 * Pi);
    Paint::Rgb(cr, 0xFFF4D6, 0.9);
    cairo_fill(cr);
    // Three ridges of land, darker towards the viewer.
    for (int i = 0; i < 3; ++i)
    {
        const double base = s * (0.55 + 0.12 * i);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, s);
        for (int k = 0; k <= 32; ++k)
        {
            const double u = k / 32.0;
            cairo_line_to(cr, u * s, base - s * 0.06 * std::sin(u * Pi * (2 + i) + i * 1.7));
        }
        cairo_line_to(cr, s, s);
        cairo_close_path(cr);
        Paint::Rgb(cr, Paint::Shade(land, 0.3 - 0.3 * i));
        cairo_fill(cr);
    }
    // The flag on a pole, bottom left.
    const double pole = s * 0.1, top = s * 0.56, fs = s * 0.22;
    cairo_rectangle(cr, pole - 4, top, 8, s * 0.34);
    Paint::Rgb(cr, 0x3A3A3A);
    cairo_fill(cr);
    bool ok = true;
    DrawFlag(cr, flag, pole + 4, top, fs, ok);
    cairo_rectangle(cr, pole + 4, top, fs, fs);
    Paint::Rgb(cr, 0x000000, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return ok;
}

std::string PictureArt::Manual(const std::string& text, std::string& error) const
{
    std::string pdf;
    const double pageW = 595, pageH = 842, margin = 64;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        [](void* closure, const unsigned char* data, unsigned int length)
        {
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &pdf, pageW, pageH);
    // A fixed date keeps the file the same on every build.
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "palvane: how to play");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "palvane");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "2026-01-01T00:00:00Z");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, "2026-01-01T00:00:00Z");
    cairo_t* cr = cairo_create(surface);

    double y = margin;
    const auto newPageIfNeeded = [&](double needed)
    {
        if (y + needed > pageH - margin)
        {
            cairo_show_page(cr);
            y = margin;
        }
    };
    // Title block.
    Wordmark(cr, Type, pageW / 2, y + 30, 56, Navy);
    y += 100;

    std::stringstream lines(text);
    std::string line, paragraph;
    const auto flush = [&]()
    {
        if (paragraph.empty())
            return;
        const double size = 11, leading = 16;
        std::stringstream words(paragraph);
        std::string word, current;
        Paint::Rgb(cr, 0x222222);
        while (words >> word)
        {
            const std::string tried = current.empty() ? word : current + " " + word;
            if (!current.empty() &&
                Paint::TextWidth(cr, Type, Typography::Regular, size, tried) > pageW - 2 * margin)
            {
                newPageIfNeeded(leading);
                Paint::Rgb(cr, 0x222222);
                Paint::Text(cr, Type, Typography::Regular, size, current, margin, y + size);
                y += leading;
                current = word;
            }
            else
                current = tried;
        }
        if (!current.empty())
        {
            newPageIfNeeded(leading);
            Paint::Rgb(cr, 0x222222);
            Paint::Text(cr, Type, Typography::Regular, size, current, margin, y + size);
            y += leading;
        }
        y += 8;
        paragraph.clear();
    };
    while (std::getline(lines, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("# ", 0) == 0)
        {
            flush();
            newPageIfNeeded(60);
            y += 10;
            Paint::Rgb(cr, Navy);
            Paint::Text(cr, Type, Typography::Bold, 17, line.substr(2), margin, y + 17);
            y += 30;
        }
        else if (line.empty())
            flush();
        else
            paragraph += (paragraph.empty() ? "" : " ") + line;
    }
    flush();
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
    {
        error = std::string("the manual could not be written: ") + cairo_status_to_string(status);
        return {};
    }
    return pdf;
}

bool PictureArt::CompassBadge(const FlagDesign& flag, CairoCanvas& out) const
{
    cairo_t* cr = *out;
    const double s = out.Width(), c = s / 2, rim = s * 0.06, r = c - rim - 2;
    // A soft shadow below the badge.
    cairo_new_path(cr);
    cairo_arc(cr, c + 2, c + 3, r + rim, 0, 2 * Pi);
    Paint::Rgb(cr, 0x000000, 0.3);
    cairo_fill(cr);
    // The dark rim, then the flag inside it, its emblem in the middle.
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r + rim, 0, 2 * Pi);
    Paint::Rgb(cr, 0x2B2B30);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r, 0, 2 * Pi);
    cairo_clip(cr);
    bool ok = true;
    const double fs = r * 2.1;
    DrawFlag(cr, flag, c - fs / 2, c - fs / 2, fs, ok);
    cairo_restore(cr);
    // A light edge between the rim and the flag.
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r, 0, 2 * Pi);
    Paint::Rgb(cr, 0xF4EFE6, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    return ok;
}
