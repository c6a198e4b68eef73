#pragma once
// The paths the standing figures are drawn with: the voter groups' figures and the attackers
// share a frame and these shapes. Each only adds to the current path; the caller fills or
// strokes it.

#include "CairoCanvas.h"

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace FigureShapes
{
// The figures' own pi: their arcs end where they always have.
constexpr double Pi = 3.14159265358979;

using Paint::Polygon;
using Paint::Polyline;
using Paint::Pt;

// A channel of an 0xRRGGBB colour (shift 16, 8 or 0) as Cairo takes it.
inline double Channel(uint32_t rgb, int shift)
{
    return ((rgb >> shift) & 0xFF) / 255.0;
}

// An ellipse as a sub-path of its own.
inline void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
}

// The names a book of figures (a map from name to figure) holds, in its order.
template <class Book> std::vector<std::string> NamesOf(const Book& book)
{
    std::vector<std::string> names;
    for (const auto& entry : book)
        names.push_back(entry.first);
    return names;
}
} // namespace FigureShapes
