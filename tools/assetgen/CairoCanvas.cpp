/*
 * Loads text and icon faces through FreeType, draws with them on a Cairo image surface, and copies
 * the finished surface out as a Canvas, RGB bytes or a PNG. Load must succeed before faces are
 * used: it fills the text faces and pairs each icon font with the name table parsed from its style
 * sheet, which FindIcon later turns into a face and glyph index. The Paint helpers work on the
 * caller's cairo context, so source colour, font and current path are shared state that they
 * change. Cairo stores premultiplied 32-bit pixels, and the two pixel exports each undo or use
 * that in their own way.
 */
#include "CairoCanvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <cairo-ft.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace
{
// Cairo tells user data apart by the address of the key, so the contents do not matter but the
// object must outlive every face that carries it.
const cairo_user_data_key_t FaceKey = {};

void DoneFace(void* face)
{
    FT_Done_Face(static_cast<FT_Face>(face));
}

// A cairo face over a FreeType face; cairo frees the FreeType face with its own last reference.
cairo_font_face_t* OpenFace(FT_Library library, const std::string& file, FT_Face* out, std::string& error)
{
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
    {
        error = "cannot read the font " + file;
        return nullptr;
    }
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
    // From here on cairo owns the FreeType face: DoneFace runs when the last reference to the
    // cairo face goes. If attaching fails, nothing would free it, so both are released by hand,
    // the cairo face first because it still points at the other.
    if (cairo_font_face_set_user_data(cf, &FaceKey, face, DoneFace) != CAIRO_STATUS_SUCCESS)
    {
        cairo_font_face_destroy(cf);
        FT_Done_Face(face);
        error = "cannot use the font " + file;
        return nullptr;
    }
    if (out)
        *out = face;
    return cf;
}

// Outlines only: the same shapes whatever the machine's font settings.
void UseFace(cairo_t* cr, cairo_font_face_t* face, double size)
{
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // With metric hinting off, advances and extents are not rounded to whole pixels and so grow in
    // proportion to the size. Icon relies on this when it measures at one size and draws at
    // another.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}
} // namespace

// Walks the sheet rule by rule, taking the text before each brace as the selector list and the
// text inside as the body. For example, .a:before, .b:before { content: "\41" } stores both a and
// b with the code 0x41. Rules that do not fit this pattern are skipped, and an unclosed rule ends
// the scan.
std::map<std::string, uint32_t> Typography::ParseCss(const std::string& css)
{
    std::map<std::string, uint32_t> codes;
    size_t ruleStart = 0;
    while (true)
    {
        const size_t open = css.find('{', ruleStart);
        if (open == std::string::npos)
            break;
        const size_t close = css.find('}', open);
        if (close == std::string::npos)
            break;
        const std::string selectors = css.substr(ruleStart, open - ruleStart);
        const std::string body = css.substr(open + 1, close - open - 1);
        // Moved on before any of the checks below, since their continue would otherwise find the
        // same rule again and loop for ever.
        ruleStart = close + 1;

        const size_t content = body.find("content:");
        if (content == std::string::npos)
            continue;
        const size_t slash = body.find('\\', content);
        const size_t quote = body.find_first_of("\"'", content);
        // The escape must follow the opening quote directly, so plain text content such as "x"
        // gives no code.
        if (slash == std::string::npos || quote == std::string::npos || slash != quote + 1)
            continue;
        size_t end = slash + 1;
        while (end < body.size() && std::isxdigit(static_cast<unsigned char>(body[end])))
            ++end;
        // At least one digit is needed because stoul throws on an empty string, and at most six
        // keeps the value well inside 32 bits.
        if (end == slash + 1 || end - slash - 1 > 6)
            continue;
        const uint32_t code =
            static_cast<uint32_t>(std::stoul(body.substr(slash + 1, end - slash - 1), nullptr, 16));

        std::stringstream list(selectors);
        std::string selector;
        while (std::getline(list, selector, ','))
        {
            // Comments between rules end up in front of the next selector list.
            const size_t comment = selector.rfind("*/");
            if (comment != std::string::npos)
                selector.erase(0, comment + 2);
            // The name is what lies between the first dot and the first colon, so blanks and line
            // breaks in front of the dot fall away.
            const size_t dot = selector.find('.');
            const size_t colon = selector.find(':');
            if (dot == std::string::npos || colon == std::string::npos || colon < dot)
                continue;
            const std::string pseudo = selector.substr(colon);
            if (pseudo.rfind(":before", 0) != 0 && pseudo.rfind("::before", 0) != 0)
                continue;
            // The key keeps the font's prefix but not the dot. When a name occurs twice, the later
            // rule wins.
            codes[selector.substr(dot + 1, colon - dot - 1)] = code;
        }
    }
    return codes;
}

// Drops this object's references only. The FreeType faces are not freed here, as DoneFace does
// that once cairo has let go of them too. Text faces may be null when Load stopped early, whereas
// an icon font is stored only after its face has opened.
Typography::~Typography()
{
    for (cairo_font_face_t* face : TextFaces)
        if (face)
            cairo_font_face_destroy(face);
    for (Icons& icons : IconFonts)
        cairo_font_face_destroy(icons.Face);
}

bool Typography::Load(const std::string& textFontFolder, const std::vector<IconFont>& iconFonts,
                      std::string& error)
{
    // One FreeType library for the whole process: cairo may keep faces in its font cache after
    // the last Typography is gone, and they must stay valid.
    static FT_Library library = nullptr;
    // A failed start leaves the pointer null, so a later call tries again.
    if (!library && FT_Init_FreeType(&library) != 0)
    {
        library = nullptr;
        error = "FreeType could not start";
        return false;
    }
    // The order must match the Weight enum, because Text() uses the weight as an index into the
    // faces.
    const char* files[4] = {"OpenSans-Regular.ttf", "OpenSans-Semibold.ttf", "OpenSans-Bold.ttf",
                            "OpenSans-ExtraBold.ttf"};
    for (int i = 0; i < 4; ++i)
    {
        TextFaces[i] = OpenFace(library, textFontFolder + "/" + files[i], nullptr, error);
        if (!TextFaces[i])
            return false;
    }
    for (const IconFont& font : iconFonts)
    {
        std::ifstream in(font.CssFile, std::ios::binary);
        std::stringstream css;
        css << in.rdbuf();
        Icons icons;
        icons.Prefix = font.Prefix;
        icons.Codes = ParseCss(css.str());
        // A file that cannot be opened leaves the stream failed; one that opens but holds no
        // usable rule is caught by the empty table.
        if (!in || icons.Codes.empty())
        {
            error = "cannot read the glyph names of " + font.CssFile;
            return false;
        }
        FT_Face face = nullptr;
        icons.Face = OpenFace(library, font.FontFile, &face, error);
        if (!icons.Face)
            return false;
        // Borrowed, not owned: the pointer stays valid as long as the cairo face beside it is
        // referenced.
        icons.FtFace = face;
        IconFonts.push_back(std::move(icons));
    }
    return true;
}

// The first font whose prefix starts the name decides the result. If its sheet lacks the name the
// search ends there, without trying later fonts.
bool Typography::FindIcon(const std::string& name, cairo_font_face_t*& face, unsigned long& glyph) const
{
    for (const Icons& icons : IconFonts)
    {
        if (name.rfind(icons.Prefix, 0) != 0)
            continue;
        const auto found = icons.Codes.find(name);
        if (found == icons.Codes.end())
            return false;
        glyph = FT_Get_Char_Index(static_cast<FT_Face>(icons.FtFace), found->second);
        face = icons.Face;
        // FreeType returns index 0 for a character the font does not have, so a name known to the
        // sheet but absent from the font file also counts as not found.
        return glyph != 0;
    }
    return false;
}

// The surface must be created before the context that draws on it; the initialisers run in the
// order the members are declared. A new image surface starts fully transparent.
CairoCanvas::CairoCanvas(int width, int height)
    : W(width), H(height), Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      Cr(cairo_create(Surface))
{
    cairo_set_antialias(Cr, CAIRO_ANTIALIAS_GRAY);
}

CairoCanvas::~CairoCanvas()
{
    cairo_destroy(Cr);
    cairo_surface_destroy(Surface);
}

Canvas CairoCanvas::ToCanvas(int bleed) const
{
    // Cairo may hold back drawing, so the surface is flushed before its memory is read directly.
    cairo_surface_flush(Surface);
    const unsigned char* data = cairo_image_surface_get_data(Surface);
    const int stride = cairo_image_surface_get_stride(Surface);
    Canvas out(W, H);
    for (int y = 0; y < H; ++y)
    {
        // The stride is in bytes and may exceed four times the width, so rows are found through
        // it. Each pixel is a native 32-bit word with alpha in the top byte, then red, green and
        // blue.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < W; ++x)
        {
            const uint32_t p = row[x];
            const float a = static_cast<float>(p >> 24) / 255.0f;
            // Clear texels keep the Canvas's own clear colour, and skipping them avoids a division
            // by zero.
            if (a <= 0.0f)
                continue;
            // Dividing by alpha undoes the premultiplication: a red byte of 128 with alpha 128
            // becomes 1.0 at about half opacity. The cap guards against rounding that would push a
            // channel above 1.
            const auto channel = [&](int shift)
            { return std::min(1.0f, static_cast<float>((p >> shift) & 0xFF) / 255.0f / a); };
            out.Set(x, y, {channel(16), channel(8), channel(0), a});
        }
    }
    if (bleed > 0)
        out.BleedEdges(bleed);
    return out;
}

std::vector<uint8_t> CairoCanvas::ToRGB(int r, int g, int b) const
{
    cairo_surface_flush(Surface);
    const unsigned char* data = cairo_image_surface_get_data(Surface);
    const int stride = cairo_image_surface_get_stride(Surface);
    std::vector<uint8_t> out(static_cast<size_t>(W) * H * 3);
    uint8_t* o = out.data();
    for (int y = 0; y < H; ++y)
    {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < W; ++x)
        {
            const uint32_t p = row[x];
            // The share of the background that remains, from 0 to 255. Black at alpha 128 over
            // white leaves 127, and (255 * 127 + 127) / 255 gives 127; the added 127 rounds the
            // division to nearest.
            const int keep = 255 - static_cast<int>(p >> 24);
            // Premultiplied: the colour under shows through by what the picture leaves clear.
            *o++ = static_cast<uint8_t>(
                std::min(255, static_cast<int>((p >> 16) & 0xFF) + (r * keep + 127) / 255));
            *o++ = static_cast<uint8_t>(
                std::min(255, static_cast<int>((p >> 8) & 0xFF) + (g * keep + 127) / 255));
            *o++ = static_cast<uint8_t>(std::min(255, static_cast<int>(p & 0xFF) + (b * keep + 127) / 255));
        }
    }
    return out;
}

std::string CairoCanvas::ToPng() const
{
    std::string out;
    cairo_surface_write_to_png_stream(
        Surface,
        [](void* closure, const unsigned char* data, unsigned int length)
        {
            // Cairo delivers the file in pieces, in order, so each is appended to the string
            // passed as the closure.
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &out);
    return out;
}

namespace Paint
{
void Rgb(cairo_t* cr, uint32_t rgb, double alpha)
{
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

// Moves each channel the fraction t of its way to 255 or to 0. The channel 0x80 becomes 0xC0 at t
// = 0.5 (191.5 rounded up) and 0x40 at t = -0.5. Values of t beyond 1 or -1 end at plain white or
// black.
uint32_t Shade(uint32_t rgb, double t)
{
    uint32_t out = 0;
    for (int shift : {16, 8, 0})
    {
        const double c = (rgb >> shift) & 0xFF;
        const double v = t >= 0 ? c + (255.0 - c) * t : c * (1.0 + t);
        out |= static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 255.0))) << shift;
    }
    return out;
}

// Draws a unit circle under a stretched matrix. Restoring the matrix does not alter the path
// already added, and it keeps a later stroke's line width even all round. Neither radius may be
// zero, as cairo rejects a matrix that cannot be inverted and the context then stays in error.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

namespace
{
void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Channels from, Channels to,
               void (*fill)(cairo_t*))
{
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, from.R, from.G, from.B);
    cairo_pattern_add_color_stop_rgb(p, 1, to.R, to.G, to.B);
    cairo_set_source(cr, p);
    fill(cr);
    // The context holds its own reference, so the pattern lives on as the current source. Callers
    // must set a colour again before drawing anything else plain.
    cairo_pattern_destroy(p);
}
} // namespace

void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Channels from, Channels to)
{
    SetLinear(cr, x0, y0, x1, y1, from, to, cairo_fill);
}

void FillLinearPreserve(cairo_t* cr, double x0, double y0, double x1, double y1, Channels from, Channels to)
{
    SetLinear(cr, x0, y0, x1, y1, from, to, cairo_fill_preserve);
}

// Adds four quarter arcs clockwise from the top right corner; cairo joins each to the one before
// with a straight edge. The radius should be at most half the shorter side, or the arcs overlap.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    const double pi = 3.14159265358979;
    // Without this, cairo would draw a line from any earlier current point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

// Measures the glyph at a trial size, then scales it so that the longer side of its ink equals the
// box. The caller sets the colour first; any path under construction is discarded.
bool Icon(cairo_t* cr, const Typography& type, const std::string& name, double cx, double cy, double box)
{
    cairo_font_face_t* face = nullptr;
    unsigned long index = 0;
    if (!type.FindIcon(name, face, index))
        return false;
    const double probe = 100.0;
    UseFace(cr, face, probe);
    cairo_glyph_t glyph = {index, 0, 0};
    cairo_text_extents_t ink;
    cairo_glyph_extents(cr, &glyph, 1, &ink);
    // A blank glyph has no ink to fit, and its zero size would otherwise be a divisor below.
    if (ink.width <= 0 || ink.height <= 0)
        return false;
    const double scale = box / std::max(ink.width, ink.height);
    UseFace(cr, face, probe * scale);
    // Ink rarely starts at the glyph's origin, so the bearing is part of the shift. With ink 80
    // wide, a bearing of 10 and a box of 40, the scale is 0.5 and the origin lands at cx - 25,
    // which puts the ink from cx - 20 to cx + 20.
    glyph.x = cx - (ink.x_bearing + ink.width / 2) * scale;
    glyph.y = cy - (ink.y_bearing + ink.height / 2) * scale;
    cairo_new_path(cr);
    cairo_glyph_path(cr, &glyph, 1);
    cairo_fill(cr);
    return true;
}

void Text(cairo_t* cr, const Typography& type, Typography::Weight weight, double size,
          const std::string& text, double x, double y, int align)
{
    UseFace(cr, type.Text(weight), size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // Alignment uses the advance, not the ink, so trailing blanks count. An advance of 60 at x =
    // 100 starts at 70 when centred and at 40 when right-aligned.
    const double left = align == 1 ? x - extents.x_advance / 2 : (align == 2 ? x - extents.x_advance : x);
    // Shown as text, not filled as outlines: the manual then embeds the faces' glyphs once.
    cairo_new_path(cr);
    cairo_move_to(cr, left, y);
    cairo_show_text(cr, text.c_str());
}

// Measures with the same face and options as Text, so the result matches what Text advances at
// that size. It leaves the measured face and size set on the context.
double TextWidth(cairo_t* cr, const Typography& type, Typography::Weight weight, double size,
                 const std::string& text)
{
    UseFace(cr, type.Text(weight), size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}
} // namespace Paint
