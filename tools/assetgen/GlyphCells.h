#pragma once
// Which glyph cell of a font texture each Windows-1252 character is drawn from, the same
// mapping the text engine applies, and the reverse: which character each cell must show.

#include <cstdint>

class GlyphCells
{
  public:
    static constexpr int Rows = 11;
    static constexpr int Columns = 10;
    static constexpr int GridCells = Rows * Columns;

    // The cell of a character code, or -1 for codes below 33, which have no cell.
    static int CellOfCode(unsigned char code);

    // The character code a cell shows, or -1 when no character is drawn from it. Where two
    // codes share a cell, the one with a cell of its own (the accented letters, '%', the
    // pound and euro signs) wins over the one that only falls there by code - 33.
    static int CodeOfCell(int cell);

    // The Unicode code point of a Windows-1252 code, or 0 for the five codes it leaves undefined.
    static uint32_t UnicodeOf(unsigned char code);
};
