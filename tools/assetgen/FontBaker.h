#pragma once
// Renders one bitmap font from a TrueType face with FreeType: white glyphs whose alpha is the
// coverage, one per square cell of an 11 × 10 grid in the text engine's character-to-cell order,
// and the table of 256 advance widths at the nominal size.

#include "Canvas.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class FontBaker
{
  public:
    struct Result
    {
        Canvas Texture{1, 1};
        std::array<int32_t, 256> Widths{}; // advance of each cell in pixels at the nominal size
        std::vector<std::string> Notes;    // glyphs the face lacks or that had to be drawn smaller
    };

    // Renders the face at nominalSize × scale pixels per em into cells of cellSize × scale
    // texels. The widths are always those of the nominal size, and the glyphs of a scaled font
    // sit exactly where scale × the nominal layout puts them. False with the reason on failure.
    static bool Bake(const std::string& faceFile, int nominalSize, int cellSize, int scale, Result& out,
                     std::string& error);

    // The power-of-two side of the square texture that holds the grid of cells.
    static int TextureSide(int cellSize);

    // The width file: the 256 widths as little-endian 32-bit integers, 1024 bytes.
    static std::string EncodeWidths(const std::array<int32_t, 256>& widths);
};
