#pragma once
// Pictures drawn with Cairo: an RGBA image surface with the faces the generator draws text and
// icons with (Open Sans and the two icon fonts, each read through FreeType), and the conversion
// of the result into a Canvas (for DDS) or RGB bytes (for JPEG).

#include "Canvas.h"

#include <cairo.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The faces, loaded once. Icons are picked by the name their font's style sheet gives them
// ("mdi-bank", "fa-globe"), never by code point, so that a newer font keeps the same pictures.
class Typography
{
  public:
    enum Weight
    {
        Regular,
        Semibold,
        Bold,
        ExtraBold
    };

    // One icon font: the prefix of its glyph names, its TrueType file and its style sheet.
    struct IconFont
    {
        std::string Prefix; // "mdi-" or "fa-"
        std::string FontFile;
        std::string CssFile;
    };

    // The glyph names of a style sheet: every ".name:before" (or "::before") selector with the
    // code point of its rule's content, aliases included.
    static std::map<std::string, uint32_t> ParseCss(const std::string& css);

    ~Typography();
    bool Load(const std::string& textFontFolder, const std::vector<IconFont>& iconFonts, std::string& error);

    cairo_font_face_t* Text(Weight weight) const { return TextFaces[weight]; }
    // The face and glyph index of an icon name; false when no font knows the name.
    bool FindIcon(const std::string& name, cairo_font_face_t*& face, unsigned long& glyph) const;

  private:
    struct Icons
    {
        std::string Prefix;
        cairo_font_face_t* Face = nullptr;
        void* FtFace = nullptr;
        std::map<std::string, uint32_t> Codes;
    };
    cairo_font_face_t* TextFaces[4] = {};
    std::vector<Icons> IconFonts;
};

class CairoCanvas
{
  public:
    CairoCanvas(int width, int height);
    ~CairoCanvas();
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    cairo_t* operator*() const { return Cr; }
    int Width() const { return W; }
    int Height() const { return H; }

    // Straight-alpha texels; fully clear texels take the colour of their neighbours a few texels
    // deep so that filtering keeps the shapes' own colours.
    Canvas ToCanvas(int bleed = 3) const;
    // R, G, B over the given opaque colour.
    std::vector<uint8_t> ToRGB(int r = 255, int g = 255, int b = 255) const;
    // The picture as a PNG file (what cairo writes carries no time stamp).
    std::string ToPng() const;

  private:
    int W;
    int H;
    cairo_surface_t* Surface;
    cairo_t* Cr;
};

// Drawing helpers shared by the Cairo pictures. Colours are 0xRRGGBB.
namespace Paint
{
struct Pt
{
    double X, Y;
};

// Adds an open line through the points to the path, as a sub-path of its own.
inline void Polyline(cairo_t* cr, std::initializer_list<Pt> points)
{
    bool first = true;
    for (const Pt& p : points)
    {
        if (first)
            cairo_move_to(cr, p.X, p.Y);
        else
            cairo_line_to(cr, p.X, p.Y);
        first = false;
    }
}

// The same line closed back to its first point.
inline void Polygon(cairo_t* cr, std::initializer_list<Pt> points)
{
    Polyline(cr, points);
    cairo_close_path(cr);
}

void Rgb(cairo_t* cr, uint32_t rgb, double alpha = 1.0);
// A colour lighter (t > 0, towards white) or darker (t < 0, towards black).
uint32_t Shade(uint32_t rgb, double t);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Fills the current path with a linear gradient from one colour at (x0, y0) to the other at
// (x1, y1), channels from 0 to 1; FillLinearPreserve keeps the path.
struct Channels
{
    double R, G, B;
};
void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Channels from, Channels to);
void FillLinearPreserve(cairo_t* cr, double x0, double y0, double x1, double y1, Channels from, Channels to);
// Adds an ellipse to the current path, joined to any current point.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Fills the named icon so that its ink fits a box of the given size centred on (cx, cy).
// False when no font has the name.
bool Icon(cairo_t* cr, const Typography& type, const std::string& name, double cx, double cy, double box);
// Fills a line of text; align 0 left of x, 1 centred on x, 2 right of x; y is the baseline.
void Text(cairo_t* cr, const Typography& type, Typography::Weight weight, double size,
          const std::string& text, double x, double y, int align = 0);
// The advance width of a line of text.
double TextWidth(cairo_t* cr, const Typography& type, Typography::Weight weight, double size,
                 const std::string& text);
} // namespace Paint
