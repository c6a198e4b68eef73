/*
 * Paints each picture back to front on a CairoCanvas, where later shapes cover earlier ones, so
 * the order of the steps is part of the drawing. Portrait reduces the index to 0..7 and derives
 * its choices from that and the gender, so the same arguments give the same picture, returned as a
 * PNG. Backdrop takes no input and returns plain RGB bytes. Positions are fractions of the canvas,
 * with y growing downwards.
 */
#include "DonorArt.h"

#include "CairoCanvas.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr uint32_t Skins[] = {0xF1C9A5, 0xD9A47C, 0xB97A56, 0x8D5A3B, 0xE8B894, 0x6E4630, 0xC68D64, 0xF3D2B8};
constexpr uint32_t Hairs[] = {0x2B1E16, 0x6A4A2F, 0xA8A29A, 0x1A1A1A, 0xB5803F, 0x4A3426, 0xD9CFC2, 0x7A2E1E};
constexpr uint32_t Clothes[] = {0x2F3E5C, 0x4B2F4F, 0x2E4E3F, 0x5A5A62, 0x6B3A2A, 0x1F2F3F, 0x3F5A7A, 0x7A6A4A};
constexpr uint32_t Discs[] = {0xCFE0EC, 0xE8DCC8, 0xD8E6D0, 0xE6D3DC, 0xD6D6E8, 0xECE2C6, 0xCDE3E0, 0xE4D8CC};

using Paint::Ellipse;
using Paint::Polygon;
} // namespace

std::string DonorArt::PortraitPath(bool female, int index)
{
    // The index goes into the name unwrapped, unlike in Portrait: 8 names a file of its own,
    // though Portrait draws picture 0 for it.
    return std::string("mods/campaigncraft/data/bitmaps/donors/") + (female ? "female/don_f_" : "male/don_m_") +
           std::to_string(index) + ".png";
}

std::string DonorArt::Portrait(bool female, int index)
{
    const int n = PORTRAITS;
    // Wraps negative indices too: -1 % 8 is -1 in C++, and adding 8 brings it to 7.
    const int k = ((index % n) + n) % n;
    // The tables are walked at different strides so that the same index differs by gender.
    const uint32_t skin = Skins[(k * 3 + (female ? 1 : 0)) % n];
    const uint32_t hair = Hairs[(k * 5 + (female ? 2 : 0)) % n];
    const uint32_t cloth = Clothes[(k * 7 + (female ? 3 : 0)) % n];
    const uint32_t disc = Discs[k];
    const double s = PORTRAIT_SIZE;

    CairoCanvas canvas(PORTRAIT_SIZE, PORTRAIT_SIZE);
    cairo_t* cr = *canvas;
    Paint::Rgb(cr, Paint::Shade(disc, -0.08));
    cairo_rectangle(cr, 0, 0, s, s);
    cairo_fill(cr);
    Paint::Rgb(cr, disc);
    cairo_arc(cr, s / 2, s * 0.46, s * 0.44, 0, 2 * M_PI);
    cairo_fill(cr);

    const double headW = s * (female ? 0.17 : 0.18 + 0.01 * (k % 3));
    const double headH = s * (female ? 0.22 : 0.23);
    const double headY = s * 0.42;

    // Long hair falls behind the shoulders.
    if (female && k % 3 != 1)
    {
        // Indices 1, 4 and 7 skip this and keep short hair. At 1.45 head widths the ellipse still
        // shows on both sides once the head covers its middle.
        Paint::Rgb(cr, Paint::Shade(hair, -0.1));
        Ellipse(cr, s / 2, headY + s * 0.08, headW * 1.45, headH * 1.25);
        cairo_fill(cr);
    }

    // Shoulders and the neck.
    Paint::Rgb(cr, cloth);
    cairo_move_to(cr, s * 0.08, s);
    cairo_curve_to(cr, s * 0.1, s * 0.76, s * 0.3, s * 0.7, s * 0.5, s * 0.7);
    cairo_curve_to(cr, s * 0.7, s * 0.7, s * 0.9, s * 0.76, s * 0.92, s);
    cairo_close_path(cr);
    cairo_fill(cr);
    Paint::Rgb(cr, Paint::Shade(skin, -0.12));
    cairo_rectangle(cr, s * 0.44, headY + headH * 0.6, s * 0.12, s * 0.14);
    cairo_fill(cr);
    // A collar: a shirt's V for some, a round neckline for others.
    Paint::Rgb(cr, k % 2 ? 0xF4F4F0 : Paint::Shade(cloth, 0.35));
    Polygon(cr, {{s * 0.42, s * 0.71}, {s * 0.5, s * (k % 2 ? 0.84 : 0.77)}, {s * 0.58, s * 0.71}});
    cairo_fill(cr);

    // Ears, then the head.
    Paint::Rgb(cr, Paint::Shade(skin, -0.06));
    // The ears are centred on the head's side edges, so the head drawn after them hides their
    // inner halves.
    Ellipse(cr, s / 2 - headW, headY + s * 0.01, s * 0.03, s * 0.045);
    cairo_fill(cr);
    Ellipse(cr, s / 2 + headW, headY + s * 0.01, s * 0.03, s * 0.045);
    cairo_fill(cr);
    Paint::Rgb(cr, skin);
    Ellipse(cr, s / 2, headY, headW, headH);
    cairo_fill(cr);

    // Hair on top: a cap cut by the brow line, its parting moved by the index.
    Paint::Rgb(cr, hair);
    // The clip holds the fill below to the cap's ellipse. It lasts until cairo_restore, without
    // which every later shape would be confined to it too.
    cairo_save(cr);
    Ellipse(cr, s / 2, headY - headH * 0.18, headW * 1.08, headH * 0.95);
    cairo_clip(cr);
    const double brow = headY - headH * (0.32 + 0.04 * (k % 2));
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, s, 0);
    cairo_line_to(cr, s, brow);
    cairo_curve_to(cr, s * 0.62, brow - s * 0.02 * (k % 4), s * (0.4 + 0.03 * (k % 3)), brow + s * 0.03, 0, brow);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // Some men are bald on top and keep the sides.
    if (!female && k == 5)
    {
        Paint::Rgb(cr, skin);
        Ellipse(cr, s / 2, headY - headH * 0.62, headW * 0.8, headH * 0.35);
        cairo_fill(cr);
    }

    // Eyes, brows and the mouth.
    const double eyeY = headY - headH * 0.05;
    const double eyeX = headW * 0.42;
    Paint::Rgb(cr, 0x2A2420);
    for (int side : {-1, 1})
    {
        Ellipse(cr, s / 2 + side * eyeX, eyeY, s * 0.014, s * 0.018);
        cairo_fill(cr);
        cairo_set_line_width(cr, s * 0.012);
        Paint::Rgb(cr, Paint::Shade(hair, -0.2));
        cairo_move_to(cr, s / 2 + side * eyeX - s * 0.03, eyeY - s * 0.04);
        // Only the right end moves, by side, so on both brows the inner end sits lower than the
        // outer one: about one pixel (0.008 × 128) when k % 3 is 2, and level when it is 0.
        cairo_line_to(cr, s / 2 + side * eyeX + s * 0.03, eyeY - s * 0.04 - side * s * 0.004 * (k % 3));
        cairo_stroke(cr);
        // The brow changed the source colour, and the second eye needs the dark one back.
        Paint::Rgb(cr, 0x2A2420);
    }
    cairo_set_line_width(cr, s * 0.013);
    Paint::Rgb(cr, female ? 0xA8475A : Paint::Shade(skin, -0.35));
    const double mouthY = headY + headH * 0.5;
    cairo_move_to(cr, s / 2 - headW * 0.35, mouthY);
    // Control points below the corners bend the mouth into a smile; an odd k doubles their depth
    // from 0.015 to 0.03 of the side.
    cairo_curve_to(cr, s / 2 - headW * 0.1, mouthY + s * 0.015 * (1 + k % 2), s / 2 + headW * 0.1,
                   mouthY + s * 0.015 * (1 + k % 2), s / 2 + headW * 0.35, mouthY);
    cairo_stroke(cr);
    // A few wear glasses.
    if (k % 4 == 2)
    {
        cairo_set_line_width(cr, s * 0.01);
        Paint::Rgb(cr, 0x303030);
        for (int side : {-1, 1})
        {
            cairo_arc(cr, s / 2 + side * eyeX, eyeY, s * 0.035, 0, 2 * M_PI);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, s / 2 - eyeX + s * 0.035, eyeY);
        cairo_line_to(cr, s / 2 + eyeX - s * 0.035, eyeY);
        cairo_stroke(cr);
    }
    return canvas.ToPng();
}

std::vector<uint8_t> DonorArt::Backdrop()
{
    CairoCanvas canvas(BACKDROP_W, BACKDROP_H);
    cairo_t* cr = *canvas;
    const double w = BACKDROP_W, h = BACKDROP_H;
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.93, 0.95, 0.90);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.80, 0.86, 0.78);
    cairo_set_source(cr, sky);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only the one taken at
    // creation.
    cairo_pattern_destroy(sky);

    // Stacks of coins, each taller than the one before.
    const int stacks = 7;
    const double coinW = w / (stacks * 1.6), coinH = h * 0.045;
    for (int i = 0; i < stacks; ++i)
    {
        // Spreads the centres from 0.1 to 0.9 of the width, about 68 pixels apart for coins about
        // 46 wide. Dividing by stacks - 1 needs at least two stacks.
        const double cx = w * 0.1 + i * (w * 0.8) / (stacks - 1);
        const int coins = 2 + i * 2;
        for (int c = 0; c < coins; ++c)
        {
            // Coins go from the bottom up, each 0.8 of a coin's height above the last and
            // overlapping it; the darker ellipse a quarter lower shows as the rim.
            const double cy = h * 0.92 - c * coinH * 0.8;
            Paint::Rgb(cr, 0x9C7A2A);
            Ellipse(cr, cx, cy + coinH * 0.25, coinW / 2, coinH / 2);
            cairo_fill(cr);
            Paint::Rgb(cr, c % 2 ? 0xD8B24A : 0xCBA23E);
            Ellipse(cr, cx, cy, coinW / 2, coinH / 2);
            cairo_fill(cr);
        }
    }
    // A rising line over the stacks.
    cairo_set_line_width(cr, h * 0.025);
    Paint::Rgb(cr, 0x3A7A3A);
    cairo_move_to(cr, w * 0.06, h * 0.78);
    cairo_curve_to(cr, w * 0.35, h * 0.7, w * 0.6, h * 0.45, w * 0.94, h * 0.12);
    cairo_stroke(cr);
    return canvas.ToRGB();
}
