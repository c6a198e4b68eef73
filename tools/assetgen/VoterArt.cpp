/*
 * Draws the voter groups' standing figures, the small arrows, swatch, badge and gauge of the
 * screens, and a large night-time backdrop. For a figure, the Look's recipe name is found in Book,
 * Base copies the colours into a Person, and the recipe then changes the pose and stores drawing
 * callbacks that DrawPerson runs at fixed places between the body's parts. The recipe "with_child"
 * goes through ParentAndChild instead, which draws two people. Recipes and Figure read the same
 * table, built once on first use. Shapes cover what was painted before them, so the order of the
 * calls matters throughout.
 */
#include "VoterArt.h"

#include "FigureShapes.h"
#include "PictureArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace
{
using FigureShapes::Channel;
using FigureShapes::Ellipse;
using FigureShapes::Pi;
using FigureShapes::Polygon;
using FigureShapes::Polyline;
using FigureShapes::Pt;

// The outline every shape of a figure gets: a dark shade of its own colour.
uint32_t Outline(uint32_t rgb)
{
    return Paint::Shade(rgb, -0.62);
}

// Fills the current path lit from the left, then outlines it; the path is consumed.
void Solid(cairo_t* cr, uint32_t rgb, double outline = 3.5)
{
    double x0, y0, x1, y1;
    // The gradient spans the path's own extents, so a narrow shape and a wide one go through the
    // same range from light to dark. The y values are not needed, as the light comes from the
    // side.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    // The extra 1 keeps the two ends of the gradient apart even for a path without width.
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1 + 1, 0);
    const uint32_t light = Paint::Shade(rgb, 0.14), dark = Paint::Shade(rgb, -0.16);
    cairo_pattern_add_color_stop_rgb(p, 0, Channel(light, 16), Channel(light, 8), Channel(light, 0));
    cairo_pattern_add_color_stop_rgb(p, 1, Channel(dark, 16), Channel(dark, 8), Channel(dark, 0));
    cairo_set_source(cr, p);
    // Preserving the path lets the same shape be stroked below; a plain cairo_fill would clear it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    // An outline of 0 leaves the shape without a border, which suits a coloured panel laid over a
    // shape that already has one.
    if (outline > 0)
    {
        Paint::Rgb(cr, Outline(rgb));
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // The stroke has already cleared the path, but with no outline it is still there and would
    // become part of the next shape drawn.
    cairo_new_path(cr);
}

// A limb, pole or strap: a round-ended thick line through the points, outlined.
void Limb(cairo_t* cr, std::initializer_list<Pt> points, double width, uint32_t rgb, bool outlined = true)
{
    // The round cap and join remain set on the context after the call. Caps also reach half the
    // width past the end points, so a sleeve 25 wide ends 12.5 beyond its last point.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (outlined)
    {
        Polyline(cr, points);
        Paint::Rgb(cr, Outline(rgb));
        cairo_set_line_width(cr, width + 5);
        cairo_stroke(cr);
    }
    Polyline(cr, points);
    Paint::Rgb(cr, rgb);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Line(cairo_t* cr, Pt a, Pt b, double width, uint32_t rgb, double alpha = 1.0)
{
    // A plain stroke for seams, stripes and cords: unlike Limb it has no darker rim, and it takes
    // an alpha so that the colour below can show through.
    cairo_move_to(cr, a.X, a.Y);
    cairo_line_to(cr, b.X, b.Y);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Paint::Rgb(cr, rgb, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// ---- the figure -------------------------------------------------------------------------
// Drawn in a 256 x 512 frame: the head's centre at (128, 86), shoulders at 150, the waist at
// 300, the soles at 490. Left and right are as the picture shows them.

enum class HairStyle
{
    // Short, Long and Bun share one front shape in HairFront; Long and Bun add a second one behind
    // the head in HairBack.
    Short,
    Long,
    Bun,
    Thin,   // grey at the sides, little on top
    Covered // under a hat or shawl that draws its own
};

// One figure's colours, pose and extras. The defaults make a person standing with both arms
// hanging, so a recipe sets just what differs. The callbacks are stored first and run later by
// DrawPerson, which skips empty ones; they should therefore hold copies of the colours they need.
struct Person
{
    uint32_t Top = 0, Bottom = 0, Skin = 0, Hair = 0;
    uint32_t Shoes = 0x2E2A2C;
    HairStyle Style = HairStyle::Short;
    bool Skirt = false;
    // A value above 300 also widens the hem; see the flare in TorsoPath.
    double CoatTo = 300; // where the top garment ends
    bool Glasses = false;
    bool Moustache = false;
    // Splits each arm at the elbow into a sleeve and a bare forearm.
    bool BareForearms = false;
    // Joints in the figure's own 256 x 512 frame. The shoulders are fixed, so a pose is described
    // completely by these four points.
    Pt LElbow{74, 228}, LHand{68, 296}, RElbow{182, 228}, RHand{188, 296};
    std::function<void(cairo_t*)> Behind; // drawn before the body (packs, hoods, long hair)
    std::function<void(cairo_t*)> Pattern; // on the top garment, kept inside it (checks, tweed)
    std::function<void(cairo_t*)> Dress;  // over the body before the arms (vests, aprons, ties)
    std::function<void(cairo_t*)> InHand; // held: drawn before the hands, after the arms
    std::function<void(cairo_t*)> OnTop;  // hats and what is raised overhead
};

// Both points lie inside the torso, which spans 70 to 186 at its widest, so the round upper end of
// a sleeve overlaps the body instead of leaving a gap.
constexpr Pt L_SHOULDER{90, 166}, R_SHOULDER{166, 166};

void Legs(cairo_t* cr, const Person& p)
{
    if (p.Skirt)
    {
        // The legs start at 380, above the hem at 404, and are drawn first so that the skirt hides
        // their upper ends.
        Limb(cr, {{112, 380}, {110, 466}}, 19, p.Skin);
        Limb(cr, {{144, 380}, {146, 466}}, 19, p.Skin);
        Polygon(cr, {{90, 292}, {166, 292}, {186, 404}, {70, 404}});
        Solid(cr, p.Bottom);
    }
    else
    {
        // One outline for both trouser legs, parting at (128, 336). It begins at 290, above the
        // shortest hem at 300, so the torso drawn afterwards hides the waist.
        Polygon(cr, {{90, 290}, {166, 290}, {170, 470}, {134, 470}, {128, 336}, {122, 470}, {86, 470}});
        Solid(cr, p.Bottom);
    }
    // Centred at 478 with a half-height of 12, the shoes end at the ground line of 490.
    Ellipse(cr, 102, 478, 24, 12);
    Solid(cr, p.Shoes, 3);
    Ellipse(cr, 154, 478, 24, 12);
    Solid(cr, p.Shoes, 3);
}

// Lays the path without painting it, because Torso needs the same outline for filling, for
// clipping and for a second stroke.
void TorsoPath(cairo_t* cr, const Person& p)
{
    // Each side of the hem moves out by 0.12 for every pixel below 300: a coat to 400 gets 12, so
    // it runs from 72 to 184 instead of 84 to 172. The maximum keeps a shorter garment from
    // narrowing.
    const double flare = std::max(0.0, p.CoatTo - 300) * 0.12;
    cairo_move_to(cr, 100, 142);
    cairo_line_to(cr, 156, 142);
    cairo_curve_to(cr, 176, 144, 186, 154, 186, 176);
    cairo_line_to(cr, 172 + flare, p.CoatTo);
    cairo_line_to(cr, 84 - flare, p.CoatTo);
    cairo_line_to(cr, 70, 176);
    cairo_curve_to(cr, 70, 154, 80, 144, 100, 142);
    cairo_close_path(cr);
}

void Torso(cairo_t* cr, const Person& p)
{
    // Neck first, under the collar.
    cairo_rectangle(cr, 116, 106, 24, 44);
    Solid(cr, Paint::Shade(p.Skin, -0.08), 3);
    TorsoPath(cr, p);
    Solid(cr, p.Top);
    // A pattern is painted over the finished garment and so runs across the inner half of its
    // outline; that is why the outline is stroked once more afterwards.
    if (p.Pattern)
    {
        // The save and restore limit the clip to the pattern. Without them the arms, head and
        // everything else drawn later would be cut off at the torso's edge.
        cairo_save(cr);
        TorsoPath(cr, p);
        cairo_clip(cr);
        p.Pattern(cr);
        cairo_restore(cr);
        // cairo_clip consumed the path, so it has to be laid again.
        TorsoPath(cr, p);
        Paint::Rgb(cr, Outline(p.Top));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    // A collar line.
    cairo_move_to(cr, 110, 143);
    cairo_curve_to(cr, 118, 156, 138, 156, 146, 143);
    Paint::Rgb(cr, Outline(p.Top));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void Arm(cairo_t* cr, const Person& p, Pt shoulder, Pt elbow, Pt hand)
{
    if (p.BareForearms)
    {
        // The forearm comes first so that the end of the sleeve covers it at the elbow.
        Limb(cr, {elbow, hand}, 19, p.Skin);
        Limb(cr, {shoulder, elbow}, 25, p.Top);
    }
    else
        Limb(cr, {shoulder, elbow, hand}, 25, p.Top);
}

// Kept apart from Arm because DrawPerson paints the held object between the two: the sleeve goes
// behind the object and the hand in front, which makes it look gripped.
void Hand(cairo_t* cr, const Person& p, Pt at)
{
    Ellipse(cr, at.X, at.Y, 12, 12);
    Solid(cr, p.Skin, 3);
}

void HairBack(cairo_t* cr, const Person& p)
{
    // This runs before Torso, so the garment covers the lower part of the hair, which reaches down
    // to 168 while the shoulders begin at 142.
    if (p.Style == HairStyle::Long)
    {
        cairo_move_to(cr, 94, 80);
        cairo_curve_to(cr, 90, 120, 88, 150, 92, 168);
        cairo_line_to(cr, 164, 168);
        cairo_curve_to(cr, 168, 150, 166, 120, 162, 80);
        cairo_close_path(cr);
        Solid(cr, p.Hair);
    }
    if (p.Style == HairStyle::Bun)
    {
        // The bun spans 30 to 58 and the head begins at 50, so its lower part disappears behind
        // the head and the front hair.
        Ellipse(cr, 128, 44, 16, 14);
        Solid(cr, p.Hair);
    }
}

void Head(cairo_t* cr, const Person& p)
{
    // The ears are centred on the left and right edges of the head's ellipse, 98 and 158. Painting
    // the head afterwards hides their inner halves.
    Ellipse(cr, 98, 90, 7, 11);
    Solid(cr, p.Skin, 3);
    Ellipse(cr, 158, 90, 7, 11);
    Solid(cr, p.Skin, 3);
    Ellipse(cr, 128, 86, 30, 36);
    Solid(cr, p.Skin);
    // The face: eyes, brows, nose and a mouth.
    for (double x : {116.0, 140.0})
    {
        Ellipse(cr, x, 86, 3.6, 4.2);
        Paint::Rgb(cr, 0x24201E);
        cairo_fill(cr);
        // The highlight is shifted to the right in both eyes, not mirrored, as a single light
        // would show it.
        Ellipse(cr, x + 1, 84.5, 1.2, 1.2);
        Paint::Rgb(cr, 0xFFFFFF);
        cairo_fill(cr);
        Line(cr, {x - 7, 76}, {x + 7, 75}, 3, Paint::Shade(p.Hair, -0.1));
    }
    cairo_move_to(cr, 128, 88);
    cairo_curve_to(cr, 126, 96, 124, 99, 129, 100);
    Paint::Rgb(cr, Paint::Shade(p.Skin, -0.3));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 118, 108);
    cairo_curve_to(cr, 123, 113, 133, 113, 138, 108);
    Paint::Rgb(cr, 0x7A3B34);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    for (double x : {108.0, 148.0})
    {
        Ellipse(cr, x, 100, 6, 4);
        // A mostly transparent red tints whatever skin colour lies below, so no separate cheek
        // colour is needed for each skin.
        Paint::Rgb(cr, 0xE0707A, 0.22);
        cairo_fill(cr);
    }
    if (p.Moustache)
    {
        // Two curves that share their end points enclose a crescent. It ends at 106, just above
        // the corners of the mouth at 108.
        cairo_move_to(cr, 116, 106);
        cairo_curve_to(cr, 122, 100, 134, 100, 140, 106);
        cairo_curve_to(cr, 134, 104, 122, 104, 116, 106);
        Solid(cr, p.Hair, 1.5);
    }
    if (p.Glasses)
    {
        for (double x : {116.0, 140.0})
        {
            // The lenses are stroked but not filled, so the eyes stay visible. Their inner edges
            // are at 116 + 9 = 125 and 140 - 9 = 131, which is where the bridge runs.
            Ellipse(cr, x, 86, 9, 8);
            Paint::Rgb(cr, 0x2A2A30);
            cairo_set_line_width(cr, 2.4);
            cairo_stroke(cr);
        }
        Line(cr, {125, 85}, {131, 85}, 2.4, 0x2A2A30);
    }
}

void HairFront(cairo_t* cr, const Person& p)
{
    switch (p.Style)
    {
    case HairStyle::Short:
    case HairStyle::Long:
    case HairStyle::Bun:
        // The outline goes over the crown from one ear to the other and returns along the fringe,
        // leaving the face free.
        cairo_move_to(cr, 97, 90);
        cairo_curve_to(cr, 92, 56, 110, 46, 128, 46);
        cairo_curve_to(cr, 146, 46, 164, 56, 159, 90);
        cairo_curve_to(cr, 156, 76, 150, 68, 140, 66);
        cairo_curve_to(cr, 128, 72, 112, 70, 104, 66);
        cairo_curve_to(cr, 100, 72, 98, 80, 97, 90);
        cairo_close_path(cr);
        Solid(cr, p.Hair, 3);
        break;
    case HairStyle::Thin:
        // One side is described and mirrored about x = 128 by the sign. Each half is finished by
        // its own Solid and so gets its own light and outline.
        for (double side : {-1.0, 1.0})
        {
            cairo_move_to(cr, 128 + side * 31, 96);
            cairo_curve_to(cr, 128 + side * 33, 80, 128 + side * 30, 66, 128 + side * 22, 58);
            cairo_line_to(cr, 128 + side * 24, 76);
            cairo_close_path(cr);
            Solid(cr, p.Hair, 2);
        }
        break;
    case HairStyle::Covered:
        break;
    }
}

// Paints a whole figure from back to front. The order carries meaning: Dress lies under the arms,
// InHand comes after the head so that a telephone or loud hailer can cover part of the face, the
// hands then close over what they hold, and OnTop covers the hair. Moving a step changes what
// hides what in every recipe.
void DrawPerson(cairo_t* cr, const Person& p)
{
    // The test is needed for each callback, since calling an empty std::function throws.
    if (p.Behind)
        p.Behind(cr);
    HairBack(cr, p);
    Legs(cr, p);
    Torso(cr, p);
    if (p.Dress)
        p.Dress(cr);
    Arm(cr, p, L_SHOULDER, p.LElbow, p.LHand);
    Arm(cr, p, R_SHOULDER, p.RElbow, p.RHand);
    Head(cr, p);
    HairFront(cr, p);
    if (p.InHand)
        p.InHand(cr);
    Hand(cr, p, p.LHand);
    Hand(cr, p, p.RHand);
    if (p.OnTop)
        p.OnTop(cr);
}

// ---- hats and props ---------------------------------------------------------------------

void Dome(cairo_t* cr, double cy, double rx, double ry, uint32_t rgb)
{
    // The scaling applies only while the half circle is laid. It is undone before Solid, otherwise
    // the outline would be stretched into uneven thickness along with the shape.
    cairo_save(cr);
    cairo_translate(cr, 128, cy);
    cairo_scale(cr, rx, ry);
    // Pi to 2 Pi is the upper half, so cy is the flat lower edge and the top is at cy - ry: a dome
    // at 74 with ry 32 reaches up to 42.
    cairo_arc(cr, 0, 0, 1, Pi, 2 * Pi);
    cairo_close_path(cr);
    cairo_restore(cr);
    Solid(cr, rgb);
}

void Brim(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t rgb)
{
    Ellipse(cr, cx, cy, rx, ry);
    Solid(cr, rgb, 3);
}

void Box(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t rgb, double outline = 3.5)
{
    // Box and RoundBox are given two opposite corners, while cairo_rectangle and
    // Paint::RoundedRect take a width and a height.
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    Solid(cr, rgb, outline);
}

void RoundBox(cairo_t* cr, double x0, double y0, double x1, double y1, double r, uint32_t rgb)
{
    Paint::RoundedRect(cr, x0, y0, x1 - x0, y1 - y0, r);
    Solid(cr, rgb);
}

// A shirt opening in a V under the collar, with a tie when the colour is given.
void ShirtFront(cairo_t* cr, uint32_t shirt, uint32_t tie, double to)
{
    Polygon(cr, {{110, 143}, {146, 143}, {128, to}});
    Solid(cr, shirt, 2);
    // Zero stands for no tie, so a tie in pure black cannot be asked for. The tie's tip hangs 10
    // below the point of the V and overlaps the garment.
    if (tie)
    {
        Polygon(cr, {{124, 150}, {132, 150}, {136, to - 4}, {128, to + 10}, {120, to - 4}});
        Solid(cr, tie, 2);
    }
}

// At namespace scope, so the recipes' callbacks can use these colours without capturing them.
const uint32_t Wood = 0x9A7048, Steel = 0x9AA2AE, Dark = 0x2C2C34, Gold = 0xD4A83A, Paper = 0xF4F0E6;

// Only the four colours come from the Look; pose, hair style and the rest keep Person's defaults
// until a recipe changes them.
Person Base(const VoterArt::Look& look)
{
    Person p;
    p.Top = look.Top;
    p.Bottom = look.Bottom;
    p.Skin = look.Skin;
    p.Hair = look.Hair;
    return p;
}

using Recipe = std::function<void(Person&, const VoterArt::Look&)>;

// The table of recipes by name, built on the first call and kept for the rest of the program. A
// recipe paints nothing itself: it edits the Person it is given and leaves callbacks behind. To
// add a figure, add an entry here; Figure finds it by its key.
const std::map<std::string, Recipe>& Book()
{
    static const std::map<std::string, Recipe> book = {
        // Everyone: arms open wide, in plain everyday clothes.
        {"open_arms",
         [](Person& p, const VoterArt::Look&)
         {
             // Hands almost level with the shoulders at 166 and elbows lower at 206 give arms
             // spread in a shallow curve.
             p.LElbow = {52, 206};
             p.LHand = {30, 168};
             p.RElbow = {204, 206};
             p.RHand = {226, 168};
             // The callback carries its own copy of the colour, taken when the recipe runs, so it
             // does not depend on the Person it is stored in. The other recipes do the same.
             p.Dress = [c = p.Top](cairo_t* cr)
             {
                 for (double y : {200.0, 236.0})
                     Line(cr, {80, y}, {176, y}, 5, Paint::Shade(c, 0.35));
             };
         }},
        // A worn, patched coat, a knitted hat and a thin carrier bag.
        {"patched_coat",
         [](Person& p, const VoterArt::Look&)
         {
             p.CoatTo = 350;
             p.Style = HairStyle::Covered;
             p.RElbow = {184, 230};
             p.RHand = {190, 300};
             p.Dress = [c = p.Top, b = p.Bottom](cairo_t* cr)
             {
                 Box(cr, 94, 236, 116, 256, Paint::Shade(c, -0.3), 2);
                 // This patch lies at 300 to 318 and is on the coat only because CoatTo is 350;
                 // with the usual hem it would sit on the trousers. The next one, at 410, is meant
                 // for the trouser leg.
                 Box(cr, 142, 300, 160, 318, Paint::Shade(c, 0.25), 2);
                 Box(cr, 146, 410, 162, 428, Paint::Shade(b, 0.3), 2);
                 for (double y : {190.0, 230.0, 270.0})
                 {
                     Ellipse(cr, 130, y, 4, 4);
                     Solid(cr, 0x6A5A48, 1.5);
                 }
             };
             p.InHand = [](cairo_t* cr)
             {
                 cairo_move_to(cr, 182, 300);
                 cairo_curve_to(cr, 180, 290, 200, 290, 198, 300);
                 Paint::Rgb(cr, 0x8A8A84);
                 cairo_set_line_width(cr, 3);
                 cairo_stroke(cr);
                 // The bag hangs directly below its handle, whose ends are at y = 300. The right
                 // hand at (190, 300) is painted later and closes over the handle.
                 Polygon(cr, {{176, 302}, {204, 302}, {214, 372}, {168, 372}});
                 Solid(cr, 0xE6E2D6, 3);
             };
             p.OnTop = [c = p.Top](cairo_t* cr)
             {
                 const uint32_t knit = Paint::Shade(c, 0.3);
                 Dome(cr, 74, 34, 32, knit);
                 // The cuff from 64 to 80 hides the dome's flat edge at 74.
                 Box(cr, 93, 64, 163, 80, Paint::Shade(knit, -0.15), 3);
                 Ellipse(cr, 128, 38, 9, 9);
                 Solid(cr, knit, 3);
             };
         }},
        // A cardigan over a shirt, a shoulder bag and a cup of coffee.
        {"cardigan_cup",
         [](Person& p, const VoterArt::Look&)
         {
             p.RElbow = {190, 244};
             p.RHand = {174, 236};
             // The bag is painted before the body, so the garment covers its inner side and it
             // seems to hang at the hip. Its strap crosses the chest and therefore belongs to
             // Dress, ending at (92, 272) on the bag.
             p.Behind = [](cairo_t* cr) { RoundBox(cr, 52, 262, 96, 312, 6, 0x7A5A3A); };
             p.Dress = [c = p.Top](cairo_t* cr)
             {
                 Box(cr, 118, 146, 138, 300, 0xF2F0EA, 2.5);
                 for (double y : {180.0, 220.0, 260.0})
                 {
                     Ellipse(cr, 143, y, 3.5, 3.5);
                     Solid(cr, Paint::Shade(c, -0.4), 1);
                 }
                 Limb(cr, {{160, 148}, {92, 272}}, 6, 0x5A4028, false);
             };
             p.InHand = [](cairo_t* cr)
             {
                 Polygon(cr, {{160, 204}, {184, 204}, {180, 240}, {164, 240}});
                 Solid(cr, 0xF4F4F0, 2.5);
                 Box(cr, 158, 198, 186, 206, 0x6A4A34, 2);
                 Line(cr, {168, 190}, {166, 182}, 2, 0xBFBFBF, 0.8);
                 Line(cr, {176, 190}, {178, 180}, 2, 0xBFBFBF, 0.8);
             };
         }},
        // A long dark coat, a golden scarf, a tall hat and gloves.
        {"top_hat",
         [](Person& p, const VoterArt::Look& l)
         {
             p.CoatTo = 400;
             p.Style = HairStyle::Covered;
             // The coat is dark whatever the group's colour is. That colour serves for the scarf,
             // buttons and hat band instead, and is read from the Look because p.Top no longer
             // holds it.
             p.Top = Dark;
             p.Moustache = true;
             p.Dress = [g = l.Top](cairo_t* cr)
             {
                 Polygon(cr, {{110, 143}, {146, 143}, {128, 200}});
                 Solid(cr, 0xF4F2EC, 2);
                 Limb(cr, {{112, 146}, {144, 146}, {150, 226}}, 14, g);
                 for (double y : {240.0, 290.0, 340.0})
                 {
                     Ellipse(cr, 128, y, 4, 4);
                     Solid(cr, g, 1.5);
                 }
                 cairo_move_to(cr, 96, 260);
                 cairo_curve_to(cr, 104, 276, 118, 276, 124, 264);
                 Paint::Rgb(cr, g);
                 cairo_set_line_width(cr, 2.5);
                 cairo_stroke(cr);
             };
             p.OnTop = [g = l.Top](cairo_t* cr)
             {
                 // The brim comes first so that the crown stands on it; the band then covers the
                 // crown a little above the brim.
                 Brim(cr, 128, 58, 46, 9, Dark);
                 Polygon(cr, {{100, 58}, {104, 6}, {152, 6}, {156, 58}});
                 Solid(cr, Dark);
                 Box(cr, 101, 40, 155, 52, g, 2.5);
             };
             p.InHand = [](cairo_t* cr)
             {
                 Limb(cr, {{194, 296}, {206, 478}}, 7, Dark);
                 Ellipse(cr, 194, 292, 7, 7);
                 Solid(cr, Gold, 2);
             };
         }},
        // A raised placard on a pole.
        {"placard",
         [](Person& p, const VoterArt::Look&)
         {
             p.RElbow = {204, 230};
             // The raised hand shares x = 200 with the pole. The pole is painted in Behind, so
             // sleeve and hand pass in front of it and seem to hold it.
             p.RHand = {200, 176};
             p.LElbow = {64, 240};
             p.LHand = {84, 210};
             p.Behind = [c = p.Top](cairo_t* cr)
             {
                 Limb(cr, {{200, 290}, {200, 60}}, 8, Wood);
                 Box(cr, 148, 8, 252, 96, Paper);
                 Box(cr, 148, 8, 252, 28, c, 3);
                 // A slogan, as bold strokes.
                 for (const auto& [y, w] : {std::pair<double, double>{46, 76}, {64, 60}, {82, 70}})
                     Limb(cr, {{200 - w / 2, y}, {200 + w / 2, y}}, 8, c, false);
             };
         }},
        // A suit and tie, a briefcase, a telephone at the ear.
        {"suit_phone",
         [](Person& p, const VoterArt::Look&)
         {
             p.LElbow = {68, 196};
             // The hand is beside the left ear at (98, 90). The telephone spans 78 to 114 and is
             // painted over the head as an InHand object, then the hand covers its lower end.
             p.LHand = {100, 112};
             p.Dress = [c = p.Top](cairo_t* cr)
             {
                 ShirtFront(cr, 0xF4F4F8, 0xB8323A, 210);
                 Line(cr, {112, 146}, {128, 214}, 3, Paint::Shade(c, -0.35));
                 Line(cr, {144, 146}, {128, 214}, 3, Paint::Shade(c, -0.35));
             };
             p.InHand = [](cairo_t* cr)
             {
                 RoundBox(cr, 92, 78, 106, 114, 3, 0x202028);
                 // The briefcase handle arches round the default right hand at (188, 296), so no
                 // other pose is needed on that side.
                 cairo_move_to(cr, 180, 302);
                 cairo_curve_to(cr, 180, 288, 198, 288, 198, 302);
                 Paint::Rgb(cr, 0x3A2618);
                 cairo_set_line_width(cr, 4);
                 cairo_stroke(cr);
                 RoundBox(cr, 162, 302, 216, 352, 4, 0x5A3A24);
                 Box(cr, 184, 318, 194, 326, Gold, 1.5);
             };
         }},
        // A kite flown from a raised hand.
        {"kite",
         [](Person& p, const VoterArt::Look&)
         {
             p.RElbow = {206, 200};
             p.RHand = {210, 150};
             p.Dress = [](cairo_t* cr) { Box(cr, 120, 148, 136, 298, 0xECECEC, 2); };
             p.Behind = [c = p.Top](cairo_t* cr)
             {
                 // The string starts at the raised hand's position, (210, 150), and ends at the
                 // lowest corner of the kite. Both must move together if the pose changes.
                 Line(cr, {210, 150}, {212, 98}, 1.5, 0x404040);
                 Polygon(cr, {{212, 6}, {246, 50}, {212, 98}, {178, 50}});
                 Solid(cr, c);
                 Polygon(cr, {{212, 6}, {246, 50}, {212, 50}});
                 // The upper right and lower left quarters get a second colour without an outline;
                 // the two spars drawn afterwards cover the seams.
                 Solid(cr, 0x3A8ED0, 0);
                 Polygon(cr, {{212, 50}, {178, 50}, {212, 98}});
                 Solid(cr, 0x3A8ED0, 0);
                 Line(cr, {212, 6}, {212, 98}, 2, 0x3A3A3A);
                 Line(cr, {178, 50}, {246, 50}, 2, 0x3A3A3A);
                 cairo_move_to(cr, 212, 98);
                 cairo_curve_to(cr, 236, 120, 218, 150, 240, 176);
                 Paint::Rgb(cr, 0x404040);
                 cairo_set_line_width(cr, 2);
                 cairo_stroke(cr);
                 for (Pt bow : {Pt{226, 122}, Pt{226, 150}, Pt{238, 172}})
                 {
                     // The corners are listed crosswise, so the outline crosses itself in the
                     // middle and fills as two triangles that meet there: a bow.
                     Polygon(cr, {{bow.X - 7, bow.Y - 5}, {bow.X + 7, bow.Y + 5}, {bow.X + 7, bow.Y - 5},
                                  {bow.X - 7, bow.Y + 5}});
                     Solid(cr, 0xE04848, 1.5);
                 }
             };
         }},
        // A tweed jacket, a flat cap, a moustache and a furled umbrella.
        {"flat_cap",
         [](Person& p, const VoterArt::Look&)
         {
             p.Style = HairStyle::Short;
             p.Moustache = true;
             p.Pattern = [c = p.Top](cairo_t* cr)
             {
                 // The grid runs from 66 to 190 and is wider than the garment on purpose; Torso's
                 // clip trims it to the outline, whatever the shape.
                 for (double x = 66; x < 190; x += 14)
                     Line(cr, {x, 140}, {x, 300}, 1.5, Paint::Shade(c, 0.25), 0.7);
                 for (double y = 150; y < 300; y += 14)
                     Line(cr, {66, y}, {190, y}, 1.5, Paint::Shade(c, 0.25), 0.7);
             };
             p.Dress = [](cairo_t* cr) { ShirtFront(cr, 0xF0EDE4, 0x6A2A2A, 200); };
             p.InHand = [](cairo_t* cr)
             {
                 // The crook's arc ends at 180 + 9 = 189, exactly where the shaft begins, and the
                 // default right hand covers the join.
                 cairo_arc(cr, 180, 296, 9, Pi, 2 * Pi);
                 Paint::Rgb(cr, 0x3A2A1C);
                 cairo_set_line_width(cr, 6);
                 cairo_stroke(cr);
                 Polygon(cr, {{186, 320}, {202, 320}, {198, 462}});
                 Solid(cr, 0x1E2A44);
                 Limb(cr, {{189, 296}, {198, 480}}, 5, 0x3A2A1C);
             };
             p.OnTop = [c = p.Top](cairo_t* cr)
             {
                 const uint32_t cap = Paint::Shade(c, 0.15);
                 // Here the dome goes first and the brim over it, the reverse of the top hat, so
                 // that the brim hides the dome's flat edge.
                 Dome(cr, 66, 35, 22, cap);
                 Brim(cr, 128, 66, 38, 7, Paint::Shade(cap, -0.2));
             };
         }},
        // A hoodie, headphones and a skateboard under the arm.
        {"hoodie",
         [](Person& p, const VoterArt::Look&)
         {
             p.Shoes = 0xEDEDED;
             p.LElbow = {60, 232};
             p.LHand = {56, 300};
             p.Behind = [c = p.Top](cairo_t* cr)
             {
                 // The lowered hood is an ellipse 88 wide behind a head 60 wide, so a rim of it
                 // remains visible around the face and hair.
                 Ellipse(cr, 128, 98, 44, 46);
                 Solid(cr, Paint::Shade(c, -0.12));
             };
             p.Dress = [c = p.Top](cairo_t* cr)
             {
                 Line(cr, {118, 150}, {116, 200}, 3, 0xF4F4F4);
                 Line(cr, {138, 150}, {140, 200}, 3, 0xF4F4F4);
                 Box(cr, 96, 240, 160, 280, Paint::Shade(c, -0.1), 2.5);
             };
             p.InHand = [](cairo_t* cr)
             {
                 RoundBox(cr, 30, 170, 54, 430, 11, 0x303848);
                 for (double y : {196.0, 404.0})
                 {
                     // The wheels are centred just outside the board's left edge at 30 and painted
                     // after it, so they overlap the edge and show the board from its side.
                     Ellipse(cr, 28, y, 6, 9);
                     Solid(cr, 0xF0C040, 2);
                 }
             };
             p.OnTop = [](cairo_t* cr)
             {
                 // The band's ends come down to about 86 on either side, where the two ear cups
                 // cover them.
                 cairo_arc(cr, 128, 88, 37, Pi * 1.02, Pi * 1.98);
                 Paint::Rgb(cr, 0x26262C);
                 cairo_set_line_width(cr, 7);
                 cairo_stroke(cr);
                 Ellipse(cr, 94, 92, 10, 15);
                 Solid(cr, 0x26262C, 2);
                 Ellipse(cr, 162, 92, 10, 15);
                 Solid(cr, 0x26262C, 2);
             };
         }},
        // A cardigan and skirt, grey hair in a bun, glasses, a walking stick and a handbag.
        {"walking_stick",
         [](Person& p, const VoterArt::Look&)
         {
             p.Style = HairStyle::Bun;
             p.Skirt = true;
             p.Glasses = true;
             p.LElbow = {70, 236};
             p.LHand = {60, 300};
             p.RElbow = {190, 234};
             p.RHand = {176, 262};
             p.Dress = [c = p.Top](cairo_t* cr)
             {
                 for (double y : {180.0, 220.0, 260.0})
                 {
                     Ellipse(cr, 128, y, 4, 4);
                     Solid(cr, Paint::Shade(c, 0.5), 1.5);
                 }
             };
             p.InHand = [](cairo_t* cr)
             {
                 Limb(cr, {{58, 300}, {54, 480}}, 7, Wood);
                 // The crook's left end is at 66 - 9 = 57, next to the top of the stick at 58. The
                 // left hand at (60, 300) covers the join.
                 cairo_arc(cr, 66, 296, 9, Pi, 2 * Pi);
                 Paint::Rgb(cr, Paint::Shade(Wood, -0.3));
                 cairo_set_line_width(cr, 7);
                 cairo_stroke(cr);
                 cairo_move_to(cr, 180, 264);
                 cairo_curve_to(cr, 184, 250, 204, 250, 206, 270);
                 Paint::Rgb(cr, 0x5A2A40);
                 cairo_set_line_width(cr, 4);
                 cairo_stroke(cr);
                 Polygon(cr, {{180, 270}, {214, 270}, {220, 316}, {176, 316}});
                 Solid(cr, 0x7A3A58);
             };
         }},
        // A parent holding a child's hand.
        {"with_child", [](Person&, const VoterArt::Look&) {}},
        // A backpack, books held to the chest and glasses.
        {"backpack_books",
         [](Person& p, const VoterArt::Look&)
         {
             p.Glasses = true;
             p.Shoes = 0xE8E8E8;
             p.LElbow = {76, 256};
             p.LHand = {118, 236};
             // The torso hides most of the pack; what shows is its top, which begins at 124, above
             // the shoulders at 142. The straps are painted in Dress because they run over the
             // chest.
             p.Behind = [](cairo_t* cr) { RoundBox(cr, 76, 124, 180, 292, 22, 0x3C4E68); };
             p.Dress = [](cairo_t* cr)
             {
                 Limb(cr, {{102, 146}, {96, 264}}, 9, 0x2C3A50);
                 Limb(cr, {{154, 146}, {160, 264}}, 9, 0x2C3A50);
             };
             p.InHand = [](cairo_t* cr)
             {
                 // The three books share their horizontal edges at 214 and 228, but each has
                 // slightly different ends, which makes an untidy stack.
                 Box(cr, 88, 200, 152, 214, 0xC84A3A, 2.5);
                 Box(cr, 92, 214, 150, 228, 0x3A7AC8, 2.5);
                 Box(cr, 86, 228, 148, 244, 0xE0B040, 2.5);
             };
         }},
        // A peaked cap and a steering wheel held in both hands.
        {"steering_wheel",
         [](Person& p, const VoterArt::Look&)
         {
             p.LElbow = {56, 236};
             // Both hands lie on the rim: the wheel's centre is (128, 252) with radius 54, so the
             // rim passes x = 74 and 182 close to the hands at 78 and 178.
             p.LHand = {78, 250};
             p.RElbow = {200, 236};
             p.RHand = {178, 250};
             p.Style = HairStyle::Short;
             p.InHand = [](cairo_t* cr)
             {
                 // Solid would fill the middle of the wheel, so the ring is stroked twice instead:
                 // 15 wide in a dark colour, then 10 wide on top, leaving a 2.5 outline inside and
                 // outside.
                 Ellipse(cr, 128, 252, 54, 54);
                 Paint::Rgb(cr, 0x111116);
                 cairo_set_line_width(cr, 15);
                 cairo_stroke(cr);
                 Ellipse(cr, 128, 252, 54, 54);
                 Paint::Rgb(cr, 0x3A3A44);
                 cairo_set_line_width(cr, 10);
                 cairo_stroke(cr);
                 Limb(cr, {{78, 252}, {178, 252}}, 8, 0x3A3A44);
                 Limb(cr, {{128, 252}, {128, 302}}, 8, 0x3A3A44);
                 // Painted last, the hub hides the point where the spokes meet.
                 Ellipse(cr, 128, 252, 13, 13);
                 Solid(cr, 0xB0B4BC, 3);
             };
             p.OnTop = [c = p.Top](cairo_t* cr)
             {
                 const uint32_t cap = Paint::Shade(c, -0.3);
                 Dome(cr, 70, 33, 26, cap);
                 // The peak is longer on the right than on the left, so the cap points that way.
                 Polygon(cr, {{110, 66}, {176, 62}, {182, 72}, {112, 76}});
                 Solid(cr, Paint::Shade(cap, -0.25), 3);
             };
         }},
        // A sun hat and a young tree in a pot held in both hands.
        {"sapling",
         [](Person& p, const VoterArt::Look&)
         {
             p.LElbow = {70, 250};
             p.LHand = {104, 282};
             p.RElbow = {186, 250};
             p.RHand = {152, 282};
             p.Style = HairStyle::Long;
             p.InHand = [](cairo_t* cr)
             {
                 // The trunk goes in before the pot, whose front then hides its foot at 270.
                 Limb(cr, {{128, 270}, {128, 176}}, 5, 0x6A4A2A);
                 const struct
                 {
                     double X, Y, Angle;
                 } leaves[] = {{106, 232, -0.5}, {150, 222, 0.5}, {110, 196, -0.7}, {146, 186, 0.6}, {128, 166, 0}};
                 for (const auto& leaf : leaves)
                 {
                     // The rotation applies only while the ellipse is laid. The finished path
                     // survives cairo_restore, so Solid still shades the leaf from left to right
                     // in the picture, not along the leaf.
                     cairo_save(cr);
                     cairo_translate(cr, leaf.X, leaf.Y);
                     cairo_rotate(cr, leaf.Angle);
                     Ellipse(cr, 0, 0, 22, 10);
                     cairo_restore(cr);
                     Solid(cr, 0x4CAF50, 2.5);
                 }
                 Polygon(cr, {{98, 266}, {158, 266}, {150, 312}, {106, 312}});
                 Solid(cr, 0xC0643A);
                 Box(cr, 94, 262, 162, 274, 0xD07448, 2.5);
             };
             p.OnTop = [](cairo_t* cr)
             {
                 Brim(cr, 128, 62, 58, 12, 0xD8C690);
                 Dome(cr, 62, 32, 24, 0xD8C690);
                 Box(cr, 97, 52, 159, 60, 0x4A8A3A, 2);
             };
         }},
        // A long coat to the ankles, a shawl over the hair, a candle held in both hands.
        {"candle",
         [](Person& p, const VoterArt::Look&)
         {
             // Such a long coat flares by 140 x 0.12 = 16.8 on each side, so its hem runs from
             // about 67 to 189.
             p.CoatTo = 440;
             p.Style = HairStyle::Long;
             p.LElbow = {80, 262};
             p.LHand = {116, 250};
             p.RElbow = {176, 262};
             p.RHand = {140, 250};
             p.Dress = [c = p.Top](cairo_t* cr)
             {
                 // A shawl over the shoulders, its ends hanging in front.
                 const uint32_t shawl = Paint::Shade(c, 0.55);
                 // The first limb bends round both shoulders and the next two hang from it. All
                 // are in Dress, so the sleeves are painted over the shawl.
                 Limb(cr, {{92, 200}, {84, 160}, {110, 146}, {146, 146}, {172, 160}, {164, 200}}, 22, shawl);
                 Limb(cr, {{94, 170}, {100, 300}}, 18, shawl);
                 Limb(cr, {{162, 170}, {156, 300}}, 18, shawl);
             };
             p.InHand = [](cairo_t* cr)
             {
                 // The glow is painted before the candle and flame. Its alpha falls to 0 at the
                 // radius of 42, where the circle ends, so no edge is visible against the coat.
                 cairo_pattern_t* glow = cairo_pattern_create_radial(128, 196, 2, 128, 196, 42);
                 cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.85, 0.4, 0.55);
                 cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.4, 0);
                 cairo_set_source(cr, glow);
                 cairo_arc(cr, 128, 196, 42, 0, 2 * Pi);
                 cairo_fill(cr);
                 cairo_pattern_destroy(glow);
                 Box(cr, 120, 204, 136, 252, 0xF6EED8, 2.5);
                 // The flame starts and ends at the same point, (128, 178), which closes the drop
                 // shape without a straight side.
                 cairo_move_to(cr, 128, 178);
                 cairo_curve_to(cr, 138, 192, 134, 202, 128, 202);
                 cairo_curve_to(cr, 122, 202, 118, 192, 128, 178);
                 Solid(cr, 0xF6A830, 1.5);
                 Ellipse(cr, 128, 254, 22, 6);
                 Solid(cr, Gold, 2.5);
             };
         }},
        // Dungarees over a checked shirt, a straw hat, boots and a pitchfork.
        {"pitchfork",
         [](Person& p, const VoterArt::Look&)
         {
             // The same colour as the boot shafts painted in Dress, so shaft and shoe look like
             // one boot. Change them together.
             p.Shoes = 0x2F4A2A;
             p.RElbow = {196, 236};
             p.RHand = {204, 250};
             p.Pattern = [c = p.Top](cairo_t* cr)
             {
                 for (double x = 66; x < 190; x += 16)
                     Line(cr, {x, 140}, {x, 300}, 3, Paint::Shade(c, -0.3), 0.6);
                 for (double y = 150; y < 300; y += 16)
                     Line(cr, {66, y}, {190, y}, 3, Paint::Shade(c, -0.3), 0.6);
             };
             p.Dress = [b = p.Bottom](cairo_t* cr)
             {
                 // The bib reaches 302, just past the hem at 300, and has the trousers' colour, so
                 // bib and trousers read as one garment.
                 Box(cr, 100, 200, 156, 302, b);
                 Limb(cr, {{104, 204}, {100, 150}}, 7, b);
                 Limb(cr, {{152, 204}, {156, 150}}, 7, b);
                 Box(cr, 116, 222, 140, 244, Paint::Shade(b, -0.15), 2);
                 Box(cr, 86, 400, 124, 472, 0x2F4A2A);
                 Box(cr, 132, 400, 170, 472, 0x2F4A2A);
             };
             p.Behind = [](cairo_t* cr)
             {
                 // The fork stands behind the figure at x = 206 and the right hand at (204, 250)
                 // closes in front of it.
                 Limb(cr, {{206, 476}, {206, 56}}, 8, Wood);
                 Limb(cr, {{188, 56}, {224, 56}}, 6, Steel);
                 for (double x : {188.0, 206.0, 224.0})
                     Limb(cr, {{x, 58}, {x, 8}}, 5, Steel);
             };
             p.OnTop = [](cairo_t* cr)
             {
                 Brim(cr, 128, 62, 60, 12, 0xE0C478);
                 Dome(cr, 62, 32, 26, 0xE0C478);
                 Box(cr, 97, 50, 159, 58, 0xA83A2A, 2);
             };
         }},
        // A hard hat, a high-visibility vest and a loud hailer.
        {"hard_hat",
         [](Person& p, const VoterArt::Look&)
         {
             p.LElbow = {58, 196};
             p.LHand = {84, 130};
             p.Style = HairStyle::Short;
             p.Dress = [](cairo_t* cr)
             {
                 // The notch down to (128, 200) leaves the garment visible as a V between the two
                 // halves of the vest.
                 Polygon(cr, {{86, 150}, {114, 144}, {128, 200}, {142, 144}, {170, 150}, {176, 300}, {80, 300}});
                 Solid(cr, 0xD8E236);
                 for (double y : {236.0, 272.0})
                     Box(cr, 80, y, 176, y + 10, 0xD0D4D8, 1.5);
             };
             p.InHand = [](cairo_t* cr)
             {
                 // The narrow end is at the mouth's height and the wide one faces left. The left
                 // hand at (84, 130) covers the middle of the grip, which is painted last here.
                 Polygon(cr, {{100, 106}, {100, 124}, {40, 152}, {40, 78}});
                 Solid(cr, 0xF4F4F4);
                 Ellipse(cr, 40, 115, 8, 37);
                 Solid(cr, 0xC83A3A, 3);
                 Box(cr, 78, 122, 90, 146, 0x3A3A40, 2);
             };
             p.OnTop = [](cairo_t* cr)
             {
                 Dome(cr, 70, 36, 32, 0xF2C230);
                 Brim(cr, 128, 70, 44, 6, 0xE0B020);
                 Limb(cr, {{128, 40}, {128, 64}}, 6, 0xF8D460, false);
             };
         }},
        // Sleeves rolled up, an apron and a crate of produce.
        {"apron_crate",
         [](Person& p, const VoterArt::Look&)
         {
             p.BareForearms = true;
             p.LElbow = {66, 240};
             p.LHand = {76, 290};
             p.RElbow = {190, 240};
             p.RHand = {180, 290};
             p.Dress = [](cairo_t* cr)
             {
                 // The apron hangs to 370, well past the hem at 300; Dress runs after the legs, so
                 // it covers them too.
                 Polygon(cr, {{100, 176}, {156, 176}, {162, 370}, {94, 370}});
                 Solid(cr, 0xEDE3CF);
                 Limb(cr, {{104, 178}, {110, 144}}, 5, 0xCDBFA2);
                 Limb(cr, {{152, 178}, {146, 144}}, 5, 0xCDBFA2);
             };
             p.InHand = [](cairo_t* cr)
             {
                 const uint32_t fruit[] = {0xD0342C, 0x7CB342, 0xF09A2A, 0xD0342C, 0x7CB342};
                 for (int i = 0; i < 5; ++i)
                 {
                     // Circles 22 wide stand 18 apart and so overlap slightly. They are centred at
                     // 270 and the crate, painted next from 274 down, hides their lower parts.
                     Ellipse(cr, 92 + i * 18, 270, 11, 11);
                     Solid(cr, fruit[i], 2.5);
                 }
                 Box(cr, 76, 274, 180, 330, 0xB9874A);
                 for (double y : {292.0, 310.0})
                     Line(cr, {78, y}, {178, y}, 2.5, 0x7A5630);
             };
         }},
        // A rosette on the jacket and a flag on a pole.
        {"flag",
         [](Person& p, const VoterArt::Look&)
         {
             p.RElbow = {204, 236};
             p.RHand = {200, 190};
             p.Behind = [c = p.Top](cairo_t* cr)
             {
                 Limb(cr, {{200, 300}, {200, 10}}, 7, Steel);
                 // The cloth is drawn from the pole to the left; its upper and lower edges bend in
                 // similar waves. Being in Behind, it passes behind the head.
                 cairo_move_to(cr, 197, 16);
                 cairo_curve_to(cr, 170, 8, 150, 26, 104, 14);
                 cairo_line_to(cr, 104, 78);
                 cairo_curve_to(cr, 150, 90, 170, 70, 197, 80);
                 cairo_close_path(cr);
                 Solid(cr, 0xF2E6C8);
                 // The lower half in the group's colour. Its upper edge repeats the wave of the
                 // flag's top about 32 lower, and it has no outline, so no dark line divides the
                 // two halves.
                 cairo_move_to(cr, 197, 48);
                 cairo_curve_to(cr, 170, 39, 150, 58, 104, 46);
                 cairo_line_to(cr, 104, 78);
                 cairo_curve_to(cr, 150, 90, 170, 70, 197, 80);
                 cairo_close_path(cr);
                 Solid(cr, c, 0);
                 Ellipse(cr, 150, 47, 12, 12);
                 Solid(cr, Gold, 2);
             };
             p.Dress = [c = p.Top](cairo_t* cr)
             {
                 // The 0 asks ShirtFront for an open collar without a tie.
                 ShirtFront(cr, 0xF0EDE4, 0, 190);
                 Ellipse(cr, 100, 196, 12, 12);
                 Solid(cr, 0xF2E6C8, 2);
                 Ellipse(cr, 100, 196, 6, 6);
                 Solid(cr, Paint::Shade(c, 0.2), 1.5);
             };
         }},
        // A blazer, a lanyard with a card, a clipboard in the crook of an arm.
        {"clipboard",
         [](Person& p, const VoterArt::Look&)
         {
             p.Style = HairStyle::Bun;
             p.LElbow = {76, 260};
             p.LHand = {110, 246};
             p.Dress = [](cairo_t* cr)
             {
                 ShirtFront(cr, 0xF4F4F8, 0, 196);
                 Line(cr, {114, 146}, {128, 222}, 3, 0xC8343A);
                 Line(cr, {142, 146}, {128, 222}, 3, 0xC8343A);
                 Box(cr, 116, 222, 140, 254, 0xFAFAFA, 2);
                 Box(cr, 120, 228, 136, 236, 0x4A7AB0, 0);
             };
             p.InHand = [](cairo_t* cr)
             {
                 // The whole board is painted inside the rotation, about 10 degrees anticlockwise
                 // round (92, 230), so its parts can be given as upright boxes. Without the
                 // restore the hands painted next would be moved and turned as well.
                 cairo_save(cr);
                 cairo_translate(cr, 92, 230);
                 cairo_rotate(cr, -0.18);
                 Box(cr, -26, -40, 24, 34, 0x9A7048);
                 Box(cr, -20, -32, 18, 28, Paper, 1.5);
                 for (double y : {-20.0, -10.0, 0.0, 10.0})
                     Line(cr, {-14, y}, {12, y}, 2, 0x8A8A90);
                 Box(cr, -8, -44, 8, -34, Steel, 2);
                 cairo_restore(cr);
             };
         }},
        // A big key held up and a suitcase on wheels.
        {"key_suitcase",
         [](Person& p, const VoterArt::Look&)
         {
             p.RElbow = {206, 206};
             p.RHand = {204, 150};
             p.LElbow = {66, 240};
             p.LHand = {58, 300};
             p.Behind = [](cairo_t* cr)
             {
                 // The two bars of the handle begin at 300, where the left hand, 24 wide round x =
                 // 58, covers both ends at 48 and 68.
                 Limb(cr, {{48, 300}, {48, 340}}, 4, Steel);
                 Limb(cr, {{68, 300}, {68, 340}}, 4, Steel);
                 RoundBox(cr, 24, 338, 92, 468, 8, 0x4A6A8A);
                 for (double x : {36.0, 80.0})
                 {
                     Ellipse(cr, x, 474, 7, 7);
                     Solid(cr, Dark, 2);
                 }
                 Line(cr, {40, 360}, {40, 450}, 3, 0x3A5674);
                 Line(cr, {76, 360}, {76, 450}, 3, 0x3A5674);
             };
             p.InHand = [](cairo_t* cr)
             {
                 Limb(cr, {{204, 126}, {204, 40}}, 9, Gold);
                 Limb(cr, {{204, 50}, {220, 50}}, 7, Gold);
                 Limb(cr, {{204, 66}, {216, 66}}, 7, Gold);
                 // A ring with a hole, stroked in two widths like the steering wheel: 13 for the
                 // outline and 8 for the metal.
                 Ellipse(cr, 204, 146, 18, 18);
                 Paint::Rgb(cr, Outline(Gold));
                 cairo_set_line_width(cr, 13);
                 cairo_stroke(cr);
                 Ellipse(cr, 204, 146, 18, 18);
                 Paint::Rgb(cr, Gold);
                 cairo_set_line_width(cr, 8);
                 cairo_stroke(cr);
             };
         }},
    };
    return book;
}

// The parent and child: the parent stands left of centre, the child's raised hand in the
// parent's lowered one.
void ParentAndChild(cairo_t* cr, const VoterArt::Look& look)
{
    Person child = Base(look);
    // The child wears the group's two clothes colours the other way round, with the lower one
    // darkened, so the two figures stay distinct where they meet.
    child.Top = look.Bottom;
    child.Bottom = Paint::Shade(look.Top, -0.35);
    child.Shoes = 0xC8343A;
    child.LElbow = {60, 210};
    child.LHand = {62, 150};
    // Half size, moved down by 490 - 245 = 245, so the child's soles also land on 490 and both
    // stand on the same ground.
    const double scale = 0.5, left = 134, top = 490 - 490 * scale;
    cairo_save(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, scale, scale);
    DrawPerson(cr, child);
    cairo_restore(cr);

    Person parent = Base(look);
    parent.Style = HairStyle::Long;
    parent.RElbow = {188, 250};
    // The child's hand, in the parent's frame (drawn 24 pixels left).
    parent.RHand = {left + 62 * scale + 24, top + 150 * scale};
    cairo_save(cr);
    cairo_translate(cr, -24, 0);
    // The parent is painted second, so the larger hand closes over the child's.
    DrawPerson(cr, parent);
    cairo_restore(cr);
}

// ---- the screens' small pictures --------------------------------------------------------

void Fill(cairo_t* cr, uint32_t rgb)
{
    Paint::Rgb(cr, rgb);
    cairo_fill(cr);
}

// An arrow head at the top of a w x h box with its tip at (cx, tip), pointing up.
void UpArrow(cairo_t* cr, double cx, double tip, double headW, double headH, double shaftW, double bottom)
{
    // The corners run clockwise from the tip and are left as a path, so each caller chooses its
    // own filling and outline. With tip 1.5 and head height 8.5 the shaft begins at 10.
    Polygon(cr, {{cx, tip},
                 {cx + headW / 2, tip + headH},
                 {cx + shaftW / 2, tip + headH},
                 {cx + shaftW / 2, bottom},
                 {cx - shaftW / 2, bottom},
                 {cx - shaftW / 2, tip + headH},
                 {cx - headW / 2, tip + headH}});
}
} // namespace

namespace VoterArt
{
Canvas ArrowBoth()
{
    CairoCanvas c(32, 32);
    cairo_t* cr = *c;
    // Mirrored about y = 16: heads from 2 to 12 and from 20 to 30, joined by a shaft 7 wide.
    Polygon(cr, {{16, 2},
                 {27, 12},
                 {19.5, 12},
                 {19.5, 20},
                 {27, 20},
                 {16, 30},
                 {5, 20},
                 {12.5, 20},
                 {12.5, 12},
                 {5, 12}});
    Fill(cr, 0xFFFFFF);
    return c.ToCanvas();
}

Canvas ArrowWhite()
{
    CairoCanvas c(32, 32);
    UpArrow(*c, 16, 2, 26, 13, 9, 30);
    Fill(*c, 0xFFFFFF);
    return c.ToCanvas();
}

Canvas ArrowUp()
{
    CairoCanvas c(20, 20);
    cairo_t* cr = *c;
    UpArrow(cr, 10, 1.5, 17, 8.5, 6, 18.5);
    Paint::FillLinearPreserve(cr, 0, 1, 0, 19, {0.45, 0.85, 0.35}, {0.12, 0.55, 0.16});
    Paint::Rgb(cr, 0x145A1C);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return c.ToCanvas();
}

Canvas ArrowDown()
{
    CairoCanvas c(20, 20);
    cairo_t* cr = *c;
    // Together with the scaling this maps y to 20 - y, so the upward arrow is laid upside down,
    // its tip at 18.5.
    cairo_translate(cr, 0, 20);
    cairo_scale(cr, 1, -1);
    UpArrow(cr, 10, 1.5, 17, 8.5, 6, 18.5);
    // The path keeps its flipped place when the matrix is reset, while the gradient set next runs
    // from the picture's top to its bottom again. Without the reset the light end would be at the
    // bottom.
    cairo_identity_matrix(cr);
    Paint::FillLinearPreserve(cr, 0, 1, 0, 19, {0.92, 0.36, 0.32}, {0.68, 0.1, 0.1});
    Paint::Rgb(cr, 0x6A0E0E);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return c.ToCanvas();
}

Canvas Disc()
{
    CairoCanvas c(128, 128);
    // A radius of 63 leaves one pixel free on each side, so the smooth edge is not cut by the
    // picture's border.
    cairo_arc(*c, 64, 64, 63, 0, 2 * Pi);
    Fill(*c, 0xFFFFFF);
    return c.ToCanvas();
}

Canvas Swatch()
{
    // Only the 42 x 19 texels in the upper left corner are written; the rest stays as Canvas
    // creates it. The loop limits and the rim's 41 and 18 belong together.
    Canvas out(64, 32);
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 42; ++x)
        {
            // A faint rim keeps a pale group's swatch visible on the pale panel.
            const bool rim = x == 0 || y == 0 || x == 41 || y == 18;
            const float g = rim ? 0.7f : 1.0f;
            out.Set(x, y, {g, g, g, 1});
        }
    return out;
}

Canvas ExtremistBadge()
{
    CairoCanvas c(64, 64);
    cairo_t* cr = *c;
    // A shield with a warning mark cut through it.
    cairo_move_to(cr, 32, 3);
    cairo_curve_to(cr, 42, 8, 52, 9, 59, 9);
    cairo_curve_to(cr, 60, 36, 50, 52, 32, 61);
    cairo_curve_to(cr, 14, 52, 4, 36, 5, 9);
    cairo_curve_to(cr, 12, 9, 22, 8, 32, 3);
    cairo_close_path(cr);
    Paint::FillLinear(cr, 0, 3, 0, 61, {1, 1, 1}, {0.78, 0.78, 0.78});
    // CLEAR erases to transparent inside the path whatever the source colour is, so the mark
    // becomes a hole through which the background shows.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    Paint::RoundedRect(cr, 28, 15, 8, 25, 3);
    cairo_fill(cr);
    cairo_arc(cr, 32, 48, 4.5, 0, 2 * Pi);
    cairo_fill(cr);
    // Back to normal painting, since the operator would otherwise stay in force for anything drawn
    // later.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    return c.ToCanvas();
}

std::string ThreatGauge(bool extremist)
{
    // Left to right: from a mild colour to the full alarm of the group's kind; lighter on top.
    const uint32_t from = extremist ? 0xF08A3A : 0xF6E27A;
    const uint32_t to = extremist ? 0xB01418 : 0xE08A10;
    return PictureArt::Bmp(GAUGE_W, GAUGE_H,
                           [&](int x, int y)
                           {
                               // Measured at pixel centres, so t stays strictly between 0 and 1
                               // and the two end columns are equally far from the pure colours.
                               const double t = (x + 0.5) / GAUGE_W;
                               // Falls from nearly +0.28 in the top row through 0 at half height
                               // to nearly -0.28 in the bottom row.
                               const double light = 0.28 * (1.0 - (y + 0.5) / (GAUGE_H * 0.5));
                               uint32_t rgb = 0;
                               // Each colour channel is mixed by itself. For an extremist group
                               // red goes from 240 to 176, so it is 208 halfway. A mix of two
                               // bytes remains a byte and cannot spill into the next channel.
                               for (int shift : {16, 8, 0})
                               {
                                   const double a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
                                   rgb |= uint32_t(std::lround(a + (b - a) * t)) << shift;
                               }
                               // The first and last rows get a fixed dark shade instead of the
                               // gradient, which frames the bar.
                               if (y == 0 || y == GAUGE_H - 1)
                                   return Paint::Shade(rgb, -0.3);
                               return Paint::Shade(rgb, light);
                           });
}

std::vector<uint8_t> IntelBackdrop()
{
    // Only some of the layout follows S. The desk and screens are in fixed pixels, the last
    // screen's frame ending at x = 1900, so a smaller size would cut them off.
    const int S = BACKDROP_SIZE;
    CairoCanvas c(S, S);
    cairo_t* cr = *c;
    // Fills whatever path is current and consumes it. The two heights should match the path's own
    // top and bottom for the full range of colour to show.
    auto vertical = [&](double y0, double y1, uint32_t top, uint32_t bottom)
    {
        Paint::FillLinear(cr, 0, y0, 0, y1, {Channel(top, 16), Channel(top, 8), Channel(top, 0)},
                          {Channel(bottom, 16), Channel(bottom, 8), Channel(bottom, 0)});
    };
    // The room's wall.
    cairo_rectangle(cr, 0, 0, S, S);
    vertical(0, S, 0x121A26, 0x06090E);

    // A wide window onto the city at night.
    const double wx0 = 200, wx1 = S - 200, wy0 = 180, wy1 = 1260;
    cairo_rectangle(cr, wx0, wy0, wx1 - wx0, wy1 - wy0);
    vertical(wy0, wy1, 0x08101E, 0x22324C);
    cairo_save(cr);
    // Clips the beams and towers to the glass until the restore after the towers; they are drawn
    // well past its edges.
    cairo_rectangle(cr, wx0, wy0, wx1 - wx0, wy1 - wy0);
    cairo_clip(cr);
    // Two searchlights sweeping the clouds.
    for (const auto& [x, angle] : {std::pair<double, double>{640, -0.35}, {1500, 0.28}})
    {
        cairo_save(cr);
        // With the origin at the beam's foot on the window's lower edge, the beam and its gradient
        // can both be described as pointing straight up, and the rotation turns them together.
        cairo_translate(cr, x, wy1);
        cairo_rotate(cr, angle);
        Polygon(cr, {{-10, 0}, {-120, -1300}, {120, -1300}, {10, 0}});
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, -1300);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.7, 0.8, 0.95, 0.16);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.7, 0.8, 0.95, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
    // Towers in three rows, nearer ones darker, with scattered lit windows.
    uint32_t state = 424242;
    auto next = [&]
    {
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, divided by 2 to the power 24, so the result is at
        // least 0 and below 1.
        return double(state >> 8) / 16777216.0;
    };
    const uint32_t rows[3] = {0x1A2638, 0x111A28, 0x0A0F18};
    const double ground[3] = {1120, 1190, 1260};
    for (int row = 0; row < 3; ++row)
    {
        double x = wx0 - 30 + next() * 40;
        while (x < wx1)
        {
            // Nearer rows are narrower and lower at most: widths run from 60 to 180 in the far row
            // and to 150 in the near one, heights from 180 to 740 and to 460. The far towers thus
            // stay visible above the near ones.
            const double w = 60 + next() * (120 - row * 15);
            const double h = 180 + next() * (560 - row * 140);
            const double top = ground[row] - h;
            Paint::Rgb(cr, rows[row]);
            cairo_rectangle(cr, x, top, w, ground[row] - top + 10);
            cairo_fill(cr);
            if (next() < 0.2)
            {
                // A mast with a red warning light.
                Paint::Rgb(cr, rows[row]);
                cairo_rectangle(cr, x + w / 2 - 2, top - 70, 4, 70);
                cairo_fill(cr);
                Paint::Rgb(cr, 0xE03A30, 0.9);
                cairo_arc(cr, x + w / 2, top - 72, 5, 0, 2 * Pi);
                cairo_fill(cr);
            }
            // The grid tightens from 30 x 20 in the far row to 22 x 16 in the near one. The limits
            // keep each lit window, 8 x 12, inside its tower; nearer rows also have more of them
            // lit, and brighter.
            for (double wy = top + 18; wy < ground[row] - 20; wy += 30 - row * 4)
                for (double wx = x + 10; wx + 8 < x + w - 6; wx += 20 - row * 2)
                    if (next() < 0.12 + row * 0.04)
                    {
                        Paint::Rgb(cr, next() < 0.7 ? 0xE8B860 : 0x9CC8E8, 0.35 + row * 0.15);
                        cairo_rectangle(cr, wx, wy, 8, 12);
                        cairo_fill(cr);
                    }
            // The gap of 2 to 26 pixels lets the row behind show through. As each tower is at
            // least 60 wide, the loop is sure to reach the window's right edge.
            x += w + 2 + next() * 24;
        }
    }
    // The clip ends before the frame is drawn, because half of the frame's 28-pixel stroke lies
    // outside the glass.
    cairo_restore(cr);
    // The window's frame and mullions.
    Paint::Rgb(cr, 0x1C232E);
    cairo_set_line_width(cr, 28);
    cairo_rectangle(cr, wx0, wy0, wx1 - wx0, wy1 - wy0);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 16);
    for (int i = 1; i < 4; ++i)
    {
        // Computed in double from left to right, so i / 4 is not cut to zero. Three bars make four
        // panes.
        const double x = wx0 + (wx1 - wx0) * i / 4;
        cairo_move_to(cr, x, wy0);
        cairo_line_to(cr, x, wy1);
    }
    cairo_move_to(cr, wx0, wy0 + 330);
    cairo_line_to(cr, wx1, wy0 + 330);
    cairo_stroke(cr);

    // The console: a desk with a row of screens giving off a cold glow.
    cairo_rectangle(cr, 0, 1380, S, S - 1380);
    vertical(1380, S, 0x141C28, 0x080B10);
    // The lit front edge, 1360 to 1400, is painted over the beginning of the desk at 1380.
    cairo_rectangle(cr, 0, 1360, S, 40);
    vertical(1360, 1400, 0x2A3646, 0x161E2A);
    for (int i = 0; i < 5; ++i)
    {
        // Screens 300 wide every 360 pixels leave gaps of 60. The glow reaches 200 beyond its
        // screen and therefore also falls on the neighbour painted before it.
        const double x = 150 + i * 360, y = 1480, w = 300, h = 200;
        cairo_pattern_t* glow = cairo_pattern_create_radial(x + w / 2, y + h / 2, 20, x + w / 2, y + h / 2, 360);
        cairo_pattern_add_color_stop_rgba(glow, 0, 0.2, 0.55, 0.65, 0.18);
        cairo_pattern_add_color_stop_rgba(glow, 1, 0.2, 0.55, 0.65, 0);
        cairo_set_source(cr, glow);
        cairo_rectangle(cr, x - 200, y - 200, w + 400, h + 400);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        Paint::Rgb(cr, 0x0C1218);
        cairo_rectangle(cr, x - 10, y - 10, w + 20, h + 20);
        cairo_fill(cr);
        cairo_rectangle(cr, x, y, w, h);
        vertical(y, y + h, 0x12384A, 0x0A2230);
        // Confines the grid and the display to the glass; it is undone for each screen before the
        // next one's glow is painted.
        cairo_save(cr);
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        Paint::Rgb(cr, 0x3ABCD0, 0.25);
        cairo_set_line_width(cr, 1.5);
        for (double gx = x; gx <= x + w; gx += 30)
        {
            cairo_move_to(cr, gx, y);
            cairo_line_to(cr, gx, y + h);
        }
        for (double gy = y; gy <= y + h; gy += 30)
        {
            cairo_move_to(cr, x, gy);
            cairo_line_to(cr, x + w, gy);
        }
        cairo_stroke(cr);
        Paint::Rgb(cr, 0x5AE0F0, 0.7);
        cairo_set_line_width(cr, 3);
        if (i % 2 == 0)
        {
            // A sweep: rings and a beam.
            for (double r : {30.0, 60.0, 90.0})
            {
                // Starts each ring afresh; otherwise cairo_arc would draw a line from the end of
                // one ring to the start of the next.
                cairo_new_sub_path(cr);
                cairo_arc(cr, x + w / 2, y + h / 2, r, 0, 2 * Pi);
            }
            cairo_stroke(cr);
            cairo_move_to(cr, x + w / 2, y + h / 2);
            // The sine is subtracted because y points down. Adding i turns the beam by one radian
            // from screen to screen, and its length of 80 keeps it within the outer ring of 90.
            cairo_line_to(cr, x + w / 2 + 80 * std::cos(0.6 + i), y + h / 2 - 80 * std::sin(0.6 + i));
            cairo_stroke(cr);
            Paint::Rgb(cr, 0xF05A4A, 0.9);
            cairo_arc(cr, x + w / 2 + 50 * std::cos(1.4 + i), y + h / 2 + 40 * std::sin(1.4 + i), 6, 0, 2 * Pi);
            cairo_fill(cr);
        }
        else
        {
            // A trace rising and falling.
            cairo_move_to(cr, x, y + h * 0.7);
            // Twelve equal steps across the screen, each at a height between a quarter and three
            // quarters of it, taken from the shared sequence.
            for (int k = 1; k <= 12; ++k)
                cairo_line_to(cr, x + w * k / 12, y + h * (0.25 + 0.5 * next()));
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
    // Darker corners.
    cairo_pattern_t* v = cairo_pattern_create_radial(S / 2.0, S * 0.45, S * 0.3, S / 2.0, S * 0.45, S * 0.78);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.6);
    cairo_set_source(cr, v);
    // Covers the whole picture, console included, so this has to remain the last step.
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    return c.ToRGB(0, 0, 0);
}

const std::vector<std::string>& Recipes()
{
    // Made once from Book's entries; the returned reference stays valid for the rest of the
    // program.
    static const std::vector<std::string> names = FigureShapes::NamesOf(Book());
    return names;
}

// Draws the figure that the Look's recipe names. An unknown name returns false before anything is
// painted and leaves out untouched, so the caller has to check the result before using the
// picture.
bool Figure(const Look& look, Canvas& out)
{
    const auto recipe = Book().find(look.Recipe);
    if (recipe == Book().end())
        return false;
    CairoCanvas c(FIGURE_W, FIGURE_H);
    cairo_t* cr = *c;
    // Two people cannot be described by one Person, so this name is drawn separately. Its entry in
    // Book does nothing but must exist, or the lookup above would reject the name.
    if (look.Recipe == "with_child")
        ParentAndChild(cr, look);
    else
    {
        Person p = Base(look);
        // The recipe has to run before DrawPerson, which reads the pose and the callbacks it
        // leaves in p.
        recipe->second(p, look);
        DrawPerson(cr, p);
    }
    out = c.ToCanvas();
    return true;
}
} // namespace VoterArt
