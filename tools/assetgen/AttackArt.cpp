#include "AttackArt.h"

#include "CairoCanvas.h"
#include "FigureShapes.h"
#include "PictureArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace
{
using FigureShapes::Channel;
using FigureShapes::Pi;
using FigureShapes::Polyline;
using FigureShapes::Pt;

// The figure's frame is the voter figures' own: the head's centre at (128, 86), the shoulders
// at 150, the waist at 300, the soles at 490.
constexpr double GROUND = 490;
const uint32_t Ink = 0x0C0B10; // the silhouette, a shade off black so that its rim shows
// The bomber's parcel, held out wider than the body.
constexpr double PARCEL_X0 = 66, PARCEL_Y0 = 206, PARCEL_X1 = 190, PARCEL_Y1 = 282;

// The silhouette's shapes are filled as they are drawn.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    FigureShapes::Ellipse(cr, cx, cy, rx, ry);
    cairo_fill(cr);
}

void Polygon(cairo_t* cr, std::initializer_list<Pt> points)
{
    FigureShapes::Polygon(cr, points);
    cairo_fill(cr);
}

// A limb or a pole: a thick round-ended line through the points.
void Limb(cairo_t* cr, std::initializer_list<Pt> points, double width)
{
    Polyline(cr, points);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// ---- the body's parts, each filled with the current source ------------------------------

void Head(cairo_t* cr)
{
    Ellipse(cr, 128, 86, 29, 35);
    cairo_rectangle(cr, 114, 104, 28, 46);
    cairo_fill(cr);
}

// Shoulders to the hem of a coat: wider at the hem the longer it is.
void Coat(cairo_t* cr, double hem, double shoulders = 60)
{
    const double flare = std::max(0.0, hem - 300) * 0.16;
    cairo_move_to(cr, 128 - shoulders * 0.45, 138);
    cairo_line_to(cr, 128 + shoulders * 0.45, 138);
    cairo_curve_to(cr, 128 + shoulders, 140, 128 + shoulders + 4, 156, 128 + shoulders, 180);
    cairo_line_to(cr, 172 + flare, hem);
    cairo_line_to(cr, 84 - flare, hem);
    cairo_line_to(cr, 128 - shoulders, 180);
    cairo_curve_to(cr, 128 - shoulders - 4, 156, 128 - shoulders, 140, 128 - shoulders * 0.45, 138);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Legs apart, braced, with boots.
void Legs(cairo_t* cr, double spread = 1.0)
{
    Polygon(cr, {{92, 300}, {164, 300}, {166 + 14 * spread, GROUND - 12}, {136 + 8 * spread, GROUND - 12},
                 {128, 350}, {120 - 8 * spread, GROUND - 12}, {90 - 14 * spread, GROUND - 12}});
    Ellipse(cr, 98 - 14 * spread, GROUND - 8, 26, 12);
    Ellipse(cr, 158 + 14 * spread, GROUND - 8, 26, 12);
}

void Hood(cairo_t* cr)
{
    cairo_move_to(cr, 88, 128);
    cairo_curve_to(cr, 84, 70, 100, 40, 130, 36);
    cairo_curve_to(cr, 158, 40, 172, 70, 168, 128);
    cairo_curve_to(cr, 160, 150, 96, 150, 88, 128);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A pair of eyes glinting in the shadow of a hood or a brim: drawn after the silhouette.
void Eyes(cairo_t* cr, uint32_t glow, double y)
{
    for (double x : {117.0, 139.0})
    {
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, 7);
        cairo_pattern_add_color_stop_rgba(p, 0, Channel(glow, 16), Channel(glow, 8), Channel(glow, 0), 0.95);
        cairo_pattern_add_color_stop_rgba(p, 1, Channel(glow, 16), Channel(glow, 8), Channel(glow, 0), 0);
        cairo_set_source(cr, p);
        cairo_rectangle(cr, x - 8, y - 8, 16, 16);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        Paint::Rgb(cr, Paint::Shade(glow, 0.5));
        cairo_move_to(cr, x - 4, y);
        cairo_line_to(cr, x + 4, y - 1);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

struct Figure
{
    std::function<void(cairo_t*)> Shape;                      // filled with the current source
    std::function<void(cairo_t*, uint32_t glow)> Highlights; // drawn over the silhouette
};

const std::map<std::string, Figure>& Book()
{
    static const std::map<std::string, Figure> figures = {
        // The marksman: a watch cap, a long coat, a scoped rifle held across the body with its
        // barrel rising past the right shoulder.
        {"marksman",
         {[](cairo_t* cr)
          {
              Legs(cr, 0.6);
              Coat(cr, 392, 58);
              Head(cr);
              cairo_save(cr);
              cairo_translate(cr, 128, 62);
              cairo_scale(cr, 32, 26);
              cairo_arc(cr, 0, 0, 1, Pi, 2 * Pi);
              cairo_restore(cr);
              cairo_fill(cr);
              cairo_rectangle(cr, 96, 58, 64, 12);
              cairo_fill(cr);
              // The rifle: stock low on the left, barrel high on the right.
              Limb(cr, {{58, 330}, {236, 40}}, 9);
              Polygon(cr, {{40, 318}, {70, 296}, {96, 330}, {62, 350}});
              cairo_save(cr); // the scope along the barrel
              cairo_translate(cr, 150, 176);
              cairo_rotate(cr, -1.02);
              cairo_rectangle(cr, -34, -13, 68, 12);
              cairo_restore(cr);
              cairo_fill(cr);
              // Arms: the left hand under the fore-end, the right at the grip.
              // Both elbows out, so that the arms read against the sky.
              Limb(cr, {{76, 172}, {42, 246}, {119, 230}}, 26);
              Limb(cr, {{178, 172}, {204, 268}, {84, 292}}, 26);
          },
          [](cairo_t* cr, uint32_t glow)
          {
              // A glint on the scope's lens.
              cairo_pattern_t* p = cairo_pattern_create_radial(172, 142, 0, 172, 142, 10);
              cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.9);
              cairo_pattern_add_color_stop_rgba(p, 1, Channel(glow, 16), Channel(glow, 8), Channel(glow, 0), 0);
              cairo_set_source(cr, p);
              cairo_rectangle(cr, 160, 130, 24, 24);
              cairo_fill(cr);
              cairo_pattern_destroy(p);
          }}},
        // The bomber: hooded, holding a tied parcel before the chest, a wire curling out of it.
        {"bomber",
         {[](cairo_t* cr)
          {
              Legs(cr, 0.3);
              Coat(cr, 370, 54);
              Hood(cr);
              Limb(cr, {{80, 172}, {62, 226}, {72, 252}}, 26);
              Limb(cr, {{176, 172}, {194, 226}, {184, 252}}, 26);
              cairo_rectangle(cr, PARCEL_X0, PARCEL_Y0, PARCEL_X1 - PARCEL_X0, PARCEL_Y1 - PARCEL_Y0);
              cairo_fill(cr);
              cairo_move_to(cr, 160, 214);
              cairo_curve_to(cr, 170, 180, 200, 200, 190, 170);
              cairo_curve_to(cr, 184, 150, 206, 140, 214, 150);
              cairo_set_line_width(cr, 3);
              cairo_stroke(cr);
          },
          [](cairo_t* cr, uint32_t glow)
          {
              Eyes(cr, glow, 92);
              // The parcel's lit edges and its string, so that it stands out of the body.
              Paint::Rgb(cr, glow, 0.8);
              cairo_set_line_width(cr, 3);
              cairo_move_to(cr, PARCEL_X0, PARCEL_Y1);
              cairo_line_to(cr, PARCEL_X0, PARCEL_Y0);
              cairo_line_to(cr, PARCEL_X1, PARCEL_Y0);
              cairo_stroke(cr);
              Paint::Rgb(cr, glow, 0.55);
              cairo_set_line_width(cr, 2.5);
              cairo_move_to(cr, 128, PARCEL_Y0);
              cairo_line_to(cr, 128, PARCEL_Y1);
              cairo_move_to(cr, PARCEL_X0, (PARCEL_Y0 + PARCEL_Y1) / 2);
              cairo_line_to(cr, PARCEL_X1, (PARCEL_Y0 + PARCEL_Y1) / 2);
              cairo_stroke(cr);
              cairo_arc(cr, 214, 150, 3, 0, 2 * Pi);
              Paint::Rgb(cr, 0xFF5A3A);
              cairo_fill(cr);
          }}},
        // The archer of the woods: a cloak to the ankles, a hood, a tall bow held upright.
        {"archer",
         {[](cairo_t* cr)
          {
              Legs(cr, 0.9);
              Coat(cr, 440, 64);
              Hood(cr);
              // The bow in the left hand, its string straight.
              cairo_move_to(cr, 56, 90);
              cairo_curve_to(cr, 14, 180, 14, 340, 56, 430);
              cairo_set_line_width(cr, 8);
              cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
              cairo_stroke(cr);
              cairo_move_to(cr, 56, 90);
              cairo_line_to(cr, 56, 430);
              cairo_set_line_width(cr, 1.5);
              cairo_stroke(cr);
              Limb(cr, {{74, 172}, {44, 220}, {28, 262}}, 24);
              // Arrows over the right shoulder, the right hand lowered.
              for (double dx : {0.0, 9.0, 18.0})
                  Limb(cr, {{150 + dx, 230}, {178 + dx, 96}}, 4);
              Limb(cr, {{184, 176}, {196, 250}, {192, 320}}, 24);
          },
          [](cairo_t* cr, uint32_t glow) { Eyes(cr, glow, 92); }}},
        // The gunman: a wide-brimmed hat, a belted coat with its collar up, a pistol lowered
        // at the side.
        {"gunman",
         {[](cairo_t* cr)
          {
              Legs(cr, 0.5);
              Coat(cr, 400, 62);
              Head(cr);
              Polygon(cr, {{90, 140}, {104, 104}, {112, 150}});
              Polygon(cr, {{166, 140}, {152, 104}, {144, 150}});
              Ellipse(cr, 128, 66, 60, 10);
              cairo_save(cr);
              cairo_translate(cr, 128, 62);
              cairo_scale(cr, 30, 30);
              cairo_arc(cr, 0, 0, 1, Pi, 2 * Pi);
              cairo_restore(cr);
              cairo_fill(cr);
              Limb(cr, {{74, 172}, {70, 250}, {76, 318}}, 26);
              Limb(cr, {{182, 172}, {192, 250}, {200, 314}}, 26);
              // The pistol: grip in the hand, barrel forward and down.
              Polygon(cr, {{192, 306}, {214, 306}, {236, 326}, {228, 336}, {204, 322}, {200, 336}, {190, 334}});
          },
          [](cairo_t* cr, uint32_t glow)
          {
              Eyes(cr, glow, 94);
              // The belt buckle.
              Paint::Rgb(cr, glow, 0.6);
              cairo_set_line_width(cr, 2.5);
              cairo_rectangle(cr, 120, 292, 16, 12);
              cairo_stroke(cr);
          }}},
    };
    return figures;
}

// The sky from a dark top to the glow at the horizon, the ground below it, and something of
// the place: trees for the archer, steps for the gunman, a far skyline for the others.
void Backdrop(cairo_t* cr, const AttackArt::Scene& scene)
{
    const double horizon = 420;
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizon);
    const uint32_t top = Paint::Shade(scene.Sky, -0.55);
    cairo_pattern_add_color_stop_rgb(sky, 0, Channel(top, 16), Channel(top, 8), Channel(top, 0));
    cairo_pattern_add_color_stop_rgb(sky, 0.55, Channel(scene.Sky, 16), Channel(scene.Sky, 8), Channel(scene.Sky, 0));
    cairo_pattern_add_color_stop_rgb(sky, 1, Channel(scene.Glow, 16), Channel(scene.Glow, 8), Channel(scene.Glow, 0));
    cairo_set_source(cr, sky);
    cairo_rectangle(cr, 0, 0, AttackArt::PROTAGONIST_W, horizon);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);

    const uint32_t far = Paint::Shade(scene.Sky, -0.45);
    Paint::Rgb(cr, far);
    if (scene.Figure == "archer")
    {
        // Trunks fading into the dusk, a few branches.
        const double trunks[][2] = {{14, 16}, {70, 10}, {196, 14}, {238, 20}, {120, 7}};
        for (const auto& t : trunks)
        {
            cairo_rectangle(cr, t[0] - t[1] / 2, 0, t[1], horizon + 10);
            cairo_fill(cr);
            Limb(cr, {{t[0], 160 + t[0] / 3}, {t[0] + (t[0] < 128 ? 30 : -30), 120 + t[0] / 4}}, t[1] / 3);
        }
    }
    else if (scene.Figure == "gunman")
    {
        // Broad steps rising behind, each edge catching the glow.
        for (int s = 0; s < 6; ++s)
        {
            const double y = horizon - 40 - s * 26;
            Paint::Rgb(cr, Paint::Shade(far, 0.06 * (5 - s)));
            cairo_rectangle(cr, 0, y, AttackArt::PROTAGONIST_W, 26);
            cairo_fill(cr);
            Paint::Rgb(cr, scene.Glow, 0.35);
            cairo_rectangle(cr, 0, y, AttackArt::PROTAGONIST_W, 2);
            cairo_fill(cr);
        }
        // Two columns of the building the steps lead to.
        Paint::Rgb(cr, far);
        for (double x : {40.0, 216.0})
        {
            cairo_rectangle(cr, x - 14, 0, 28, horizon - 196);
            cairo_fill(cr);
        }
    }
    else
    {
        // A far skyline of roofs and a chimney.
        uint32_t state = static_cast<uint32_t>(scene.Figure.size() * 7919 + scene.Sky);
        auto next = [&]
        {
            state = state * 1664525u + 1013904223u;
            return double(state >> 8) / 16777216.0;
        };
        double x = -10;
        while (x < AttackArt::PROTAGONIST_W)
        {
            const double w = 22 + next() * 40, h = 20 + next() * 60;
            cairo_rectangle(cr, x, horizon - h, w, h + 2);
            cairo_fill(cr);
            if (next() < 0.25)
            {
                cairo_rectangle(cr, x + w * 0.3, horizon - h - 30, 6, 30);
                cairo_fill(cr);
            }
            x += w;
        }
    }
    // The ground, darkest at the bottom.
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, horizon, 0, AttackArt::PROTAGONIST_H);
    const uint32_t near = Paint::Shade(scene.Sky, -0.7), deep = Paint::Shade(scene.Sky, -0.88);
    cairo_pattern_add_color_stop_rgb(ground, 0, Channel(near, 16), Channel(near, 8), Channel(near, 0));
    cairo_pattern_add_color_stop_rgb(ground, 1, Channel(deep, 16), Channel(deep, 8), Channel(deep, 0));
    cairo_set_source(cr, ground);
    cairo_rectangle(cr, 0, horizon, AttackArt::PROTAGONIST_W, AttackArt::PROTAGONIST_H - horizon);
    cairo_fill(cr);
    cairo_pattern_destroy(ground);
    // The figure's shadow, long towards the viewer's right, away from the glow.
    Paint::Rgb(cr, 0x000000, 0.45);
    Ellipse(cr, 150, GROUND - 4, 96, 12);
}
} // namespace

namespace AttackArt
{
std::string ResultsBar()
{
    return PictureArt::Bmp(BAR_W, BAR_H,
                           [](int x, int y)
                           {
                               // Across: a highlight a third of the way in, falling off to the
                               // sides as on a rounded rod; down: a faint fade to the foot.
                               const double u = (x + 0.5) / BAR_W, v = (y + 0.5) / BAR_H;
                               const double sheen = std::exp(-std::pow((u - 0.35) / 0.22, 2));
                               const double edge = std::pow(std::abs(2 * u - 1), 6);
                               const double level =
                                   std::clamp(0.9 + 0.1 * sheen - 0.1 * edge - 0.04 * v, 0.0, 1.0);
                               const uint32_t c = static_cast<uint32_t>(std::lround(255 * level));
                               // A breath of blue in the shade keeps the white from looking flat.
                               const uint32_t b = std::min<uint32_t>(255, c + 3);
                               return (c << 16) | (c << 8) | b;
                           });
}

const std::vector<std::string>& Figures()
{
    static const std::vector<std::string> names = FigureShapes::NamesOf(Book());
    return names;
}

bool Protagonist(const Scene& scene, std::vector<uint8_t>& rgb)
{
    const auto figure = Book().find(scene.Figure);
    if (figure == Book().end())
        return false;
    CairoCanvas c(PROTAGONIST_W, PROTAGONIST_H);
    cairo_t* cr = *c;
    Backdrop(cr, scene);
    // The rim: the same shape in the glow's colour, a little towards the light, then the
    // silhouette over it.
    cairo_save(cr);
    cairo_translate(cr, -3, -2);
    Paint::Rgb(cr, Paint::Shade(scene.Glow, 0.15));
    figure->second.Shape(cr);
    cairo_restore(cr);
    Paint::Rgb(cr, Ink);
    figure->second.Shape(cr);
    figure->second.Highlights(cr, scene.Glow);
    // Darker corners, so that the picture sits in the window without a hard frame.
    cairo_pattern_t* v = cairo_pattern_create_radial(128, 260, 120, 128, 260, 330);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    rgb = c.ToRGB(0, 0, 0);
    return true;
}
} // namespace AttackArt
