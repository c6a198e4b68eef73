/*
 * Paints the speech pictures with cairo and returns each as a Canvas. Soundbyte and Speech are
 * fixed scenes that share the Microphone helper at different scales, while Headshot builds a
 * portrait from a Face's colours and the choices it splits out of the variant number, which
 * VariantOf can derive from a name. Each picture is painted back to front on its own CairoCanvas,
 * so the order of the calls decides what covers what. No state is kept from one picture to the
 * next.
 */
#include "SpeechArt.h"

#include <cmath>

namespace SpeechArt
{
namespace
{
const double Pi = 3.14159265358979323846;

void Fill(cairo_t* cr, uint32_t rgb, double alpha = 1.0)
{
    // cairo_fill consumes the path, so a shape that is needed twice, such as a backdrop that is
    // also a clip, has to be built again.
    Paint::Rgb(cr, rgb, alpha);
    cairo_fill(cr);
}

using Paint::Ellipse;
using Paint::Polygon;

// A standing microphone: the head a rounded capsule with a grille, on a short neck.
void Microphone(cairo_t* cr, double cx, double top, double scale, uint32_t body, uint32_t grille)
{
    const double w = 26 * scale, h = 46 * scale;
    Paint::RoundedRect(cr, cx - w / 2, top, w, h, w / 2);
    Fill(cr, body);
    cairo_set_line_width(cr, 2.0 * scale);
    Paint::Rgb(cr, grille);
    for (int i = 1; i < 5; ++i)
    {
        const double y = top + h * 0.12 * i + 4 * scale;
        cairo_move_to(cr, cx - w * 0.32, y);
        cairo_line_to(cr, cx + w * 0.32, y);
    }
    cairo_stroke(cr);
    // The cradle and the stand.
    cairo_set_line_width(cr, 4.0 * scale);
    Paint::Rgb(cr, body);
    // Angles grow clockwise on screen because y points down. Going backwards from Pi to 0
    // therefore passes through the bottom and gives a U-shaped cradle; cairo_arc would go over the
    // top.
    cairo_arc_negative(cr, cx, top + h * 0.55, w * 0.85, Pi, 0);
    cairo_stroke(cr);
    // The stand starts at the lowest point of the cradle: at scale 1 that is 25.3 + 22.1 = 47.4
    // below the top, and it ends at 76.
    cairo_move_to(cr, cx, top + h * 0.55 + w * 0.85);
    cairo_line_to(cr, cx, top + h + 30 * scale);
    cairo_stroke(cr);
}
} // namespace

Canvas Soundbyte()
{
    CairoCanvas c(SOUNDBYTE_W, SOUNDBYTE_H);
    cairo_t* cr = *c;
    const double cx = SOUNDBYTE_W / 2.0, cy = SOUNDBYTE_H / 2.0;
    // Waves: arcs of falling weight on both sides, fading outward.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 7; ++i)
    {
        const double r = 34 + i * 30;
        const double alpha = 1.0 - i * 0.12;
        cairo_set_line_width(cr, 7.0 - i * 0.6);
        Paint::Rgb(cr, 0xFFFFFF, alpha);
        // Each arc is stroked by itself, since cairo_arc would otherwise join it to the previous
        // one with a straight line.
        cairo_arc(cr, cx, cy, r, -0.42, 0.42);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, r, Pi - 0.42, Pi + 0.42);
        cairo_stroke(cr);
    }
    // A level meter of bars under the waves.
    for (int i = -6; i <= 6; ++i)
    {
        // The three middle places stay empty for the microphone. The bars stand from 72 to 216
        // pixels out, and fabs gives i and -i the same height, so both sides mirror each other.
        if (std::abs(i) < 2)
            continue;
        const double h = 10 + 30 * std::fabs(std::sin(i * 1.3));
        Paint::RoundedRect(cr, cx + i * 36 - 4, cy - h / 2, 8, h, 4);
        Fill(cr, 0xD8D8D8, 0.55);
    }
    // At scale 1.5 the foot lands at 14 + 69 + 45 = 128, exactly the picture's lower edge.
    Microphone(cr, cx, 14, 1.5, 0xFFFFFF, 0x9A9A9A);
    return c.ToCanvas();
}

Canvas Speech()
{
    CairoCanvas c(SPEECH_W, SPEECH_H);
    cairo_t* cr = *c;
    // An evening sky over a hall.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, SPEECH_H);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.16, 0.23, 0.42);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.55, 0.42, 0.52);
    Paint::RoundedRect(cr, 0, 0, SPEECH_W, SPEECH_H, 10);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // Spotlights.
    for (int i = 0; i < 2; ++i)
    {
        const double x = i ? 200 : 56;
        Polygon(cr, {{x, 0}, {128 - 40, SPEECH_H}, {128 + 40, SPEECH_H}});
        Fill(cr, 0xFFF2C0, 0.16);
    }
    // Bunting.
    static const uint32_t flags[] = {0xD04040, 0xF0F0F0, 0x3A6AD0};
    for (int i = 0; i < 12; ++i)
    {
        const double x = 6 + i * 21.0;
        Polygon(cr, {{x, 8}, {x + 18, 8}, {x + 9, 22}});
        Fill(cr, flags[i % 3]);
    }
    // The speaker behind the lectern.
    Ellipse(cr, 128, 52, 13, 15);
    Fill(cr, 0xE0AC80);
    Ellipse(cr, 128, 43, 14, 8);
    Fill(cr, 0x3A2A1E);
    Paint::RoundedRect(cr, 104, 66, 48, 40, 12);
    Fill(cr, 0x2D3E6A);
    // The lectern with its badge, and the microphone.
    Polygon(cr, {{96, 78}, {160, 78}, {152, 120}, {104, 120}});
    Fill(cr, 0x7A4A2A);
    cairo_arc(cr, 128, 96, 9, 0, 2 * Pi);
    Fill(cr, 0xF0D060);
    // Drawn after the lectern because its foot, at 58 + 14.7 + 9.6 = 82.3, reaches below the
    // lectern's top edge at 78.
    Microphone(cr, 128, 58, 0.32, 0x202020, 0x808080);
    // The crowd's heads along the bottom, in silhouette.
    for (int i = 0; i < 14; ++i)
    {
        const double x = 4 + i * 19.0 + (i % 2) * 4;
        const double y = SPEECH_H - 8 + (i % 3) * 2;
        Ellipse(cr, x, y - 10, 9, 10);
        Fill(cr, 0x1A1A26);
        Ellipse(cr, x, y + 8, 14, 10);
        Fill(cr, 0x1A1A26);
    }
    return c.ToCanvas();
}

unsigned VariantOf(const std::string& name)
{
    // Mixes in one byte at a time; unsigned arithmetic wraps at 32 bits. Reading the bytes as
    // unsigned char keeps those above 127 from being sign-extended on some platforms. An empty
    // name returns this starting value.
    unsigned h = 2166136261u;
    for (unsigned char ch : name)
        h = (h ^ ch) * 16777619u;
    return h;
}

Canvas Headshot(const Face& face)
{
    const int s = HEADSHOT_SIZE;
    CairoCanvas c(s, s);
    cairo_t* cr = *c;
    // Splits the variant like digits of mixed base, giving 5 x 3 x 3 = 45 faces before they
    // repeat. Variant 38 gives hair 3, eyes 7 % 3 = 1 and mouth 2.
    const unsigned hair = face.Variant % 5, eyes = (face.Variant / 5) % 3, mouth = (face.Variant / 15) % 3;
    // Backdrop: a rounded square in a pale shade of the clothes.
    Paint::RoundedRect(cr, 2, 2, s - 4, s - 4, 16);
    Fill(cr, Paint::Shade(face.Top, 0.72));
    cairo_save(cr);
    // The same square again, now as a clip: the shoulders' ellipse reaches down to 166 and would
    // spill past the rounded corners. The clip holds until the cairo_restore at the end.
    Paint::RoundedRect(cr, 2, 2, s - 4, s - 4, 16);
    cairo_clip(cr);
    // Long hair falls behind the shoulders.
    if (hair == 2)
    {
        Paint::RoundedRect(cr, 34, 34, 60, 70, 24);
        Fill(cr, face.Hair);
    }
    // Shoulders and neck.
    Ellipse(cr, 64, 132, 52, 34);
    Fill(cr, face.Top);
    cairo_rectangle(cr, 55, 78, 18, 24);
    Fill(cr, Paint::Shade(face.Skin, -0.12));
    // A collar.
    cairo_move_to(cr, 50, 100);
    cairo_line_to(cr, 64, 112);
    cairo_line_to(cr, 78, 100);
    cairo_set_line_width(cr, 4);
    Paint::Rgb(cr, Paint::Shade(face.Top, 0.4));
    cairo_stroke(cr);
    // Ears and head.
    Ellipse(cr, 40, 60, 6, 9);
    Fill(cr, face.Skin);
    Ellipse(cr, 88, 60, 6, 9);
    Fill(cr, face.Skin);
    Ellipse(cr, 64, 56, 24, 30);
    Fill(cr, face.Skin);
    // Hair on top.
    switch (hair)
    {
    case 0: // short
        // Pi to 2 Pi is the upper half of the circle; closing the path draws the straight
        // hairline.
        cairo_arc(cr, 64, 52, 25, Pi * 1.02, Pi * 1.98);
        cairo_close_path(cr);
        Fill(cr, face.Hair);
        break;
    case 1: // a side parting
        cairo_arc(cr, 64, 50, 26, Pi, 2 * Pi);
        cairo_line_to(cr, 84, 44);
        cairo_curve_to(cr, 70, 36, 54, 46, 40, 50);
        cairo_close_path(cr);
        Fill(cr, face.Hair);
        break;
    case 2: // long, framing the face
        cairo_arc(cr, 64, 50, 27, Pi * 0.98, Pi * 2.02);
        cairo_curve_to(cr, 80, 38, 48, 38, 38, 52);
        cairo_close_path(cr);
        Fill(cr, face.Hair);
        break;
    case 3: // receding, with grey sides
        Ellipse(cr, 41, 46, 5, 10);
        Fill(cr, face.Hair);
        Ellipse(cr, 87, 46, 5, 10);
        Fill(cr, face.Hair);
        break;
    default: // a bun on top
        cairo_arc(cr, 64, 24, 11, 0, 2 * Pi);
        Fill(cr, face.Hair);
        cairo_arc(cr, 64, 50, 25, Pi * 1.05, Pi * 1.95);
        cairo_close_path(cr);
        Fill(cr, face.Hair);
        break;
    }
    // Brows, eyes, nose and mouth.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.5);
    Paint::Rgb(cr, Paint::Shade(face.Hair, -0.2));
    cairo_move_to(cr, 50, 48);
    // The comparison counts as 1 or 0, so eyes 1 lifts the inner ends of the brows by a pixel.
    cairo_line_to(cr, 59, 47 - (eyes == 1));
    cairo_move_to(cr, 69, 47 - (eyes == 1));
    cairo_line_to(cr, 78, 48);
    cairo_stroke(cr);
    for (int side : {-1, 1})
    {
        const double ex = 64 + side * 10.0;
        if (eyes == 2)
        {
            cairo_move_to(cr, ex - 4, 56);
            cairo_curve_to(cr, ex - 2, 53, ex + 2, 53, ex + 4, 56);
            cairo_set_line_width(cr, 2);
            Paint::Rgb(cr, 0x2A2A2A);
            cairo_stroke(cr);
        }
        else
        {
            Ellipse(cr, ex, 55, 3.2, 3.8);
            Fill(cr, 0x2A2A2A);
        }
    }
    cairo_move_to(cr, 64, 58);
    cairo_line_to(cr, 61, 67);
    cairo_line_to(cr, 65, 68);
    cairo_set_line_width(cr, 1.6);
    Paint::Rgb(cr, Paint::Shade(face.Skin, -0.3));
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.4);
    Paint::Rgb(cr, 0x8A3A34);
    // Each branch just lays a path for the shared stroke below. Both arcs pass through the bottom
    // of their circle and so smile, with the lowest point at 77 in either case.
    if (mouth == 0)
        cairo_arc(cr, 64, 68, 9, Pi * 0.2, Pi * 0.8);
    else if (mouth == 1)
    {
        cairo_move_to(cr, 57, 75);
        cairo_line_to(cr, 71, 75);
    }
    else
        cairo_arc(cr, 64, 66, 11, Pi * 0.25, Pi * 0.75);
    cairo_stroke(cr);
    cairo_restore(cr);
    return c.ToCanvas();
}
} // namespace SpeechArt
