/*
 * Maps character codes to font cells with a table of exceptions and a code - 33 rule, and derives
 * the reverse from the same two so that both directions agree. FontBaker walks the cells through
 * CodeOfCell, then picks each glyph by the code point from UnicodeOf. For example, cell 97 gives
 * 0xE9, which stays U+00E9.
 */
#include "GlyphCells.h"

#include <array>

namespace
{
struct OwnCell
{
    unsigned char Code;
    int Cell;
};

// Characters with cells of their own, which take precedence over code - 33.
constexpr OwnCell OwnCells[] = {
    {'%', 93},   {0x80, 94},  {0x8C, 133}, {0x9C, 117}, {0x9F, 121}, {0xA3, 92},  {0xC0, 122}, {0xC2, 123},
    {0xC4, 95},  {0xC6, 124}, {0xC7, 125}, {0xC8, 127}, {0xC9, 126}, {0xCA, 128}, {0xCB, 129}, {0xCE, 131},
    {0xCF, 130}, {0xD4, 132}, {0xD6, 99},  {0xD9, 118}, {0xDB, 119}, {0xDC, 101}, {0xDF, 102}, {0xE0, 107},
    {0xE2, 108}, {0xE4, 96},  {0xE6, 109}, {0xE7, 110}, {0xE8, 111}, {0xE9, 97},  {0xEA, 112}, {0xEB, 113},
    {0xEE, 115}, {0xEF, 114}, {0xF4, 116}, {0xF6, 98},  {0xF9, 103}, {0xFB, 104}, {0xFC, 100}, {0xFF, 106},
};

// Code points of 0x80..0x9F, where Windows-1252 differs from Latin-1 (0 = undefined).
constexpr uint32_t HighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::array<int, 256> BuildReverse()
{
    std::array<int, 256> reverse;
    reverse.fill(-1);
    // Own cells go in first and the loop below fills only gaps: cell 93 keeps '%' although '~'
    // (126 - 33) falls there too, and cell 4, which '%' would have had, stays -1.
    for (const OwnCell& own : OwnCells)
        reverse[own.Cell] = own.Code;
    for (int code = 33; code < 256; ++code)
    {
        const int cell = GlyphCells::CellOfCode(static_cast<unsigned char>(code));
        if (cell >= 0 && reverse[cell] < 0)
            reverse[cell] = code;
    }
    return reverse;
}
} // namespace

int GlyphCells::CellOfCode(unsigned char code)
{
    for (const OwnCell& own : OwnCells)
    {
        if (own.Code == code)
            return own.Cell;
    }
    return code < 33 ? -1 : code - 33;
}

int GlyphCells::CodeOfCell(int cell)
{
    // Built once, on the first call. BuildReverse must not call CodeOfCell, which would re-enter
    // this initialisation.
    static const std::array<int, 256> reverse = BuildReverse();
    return cell >= 0 && cell < 256 ? reverse[cell] : -1;
}

uint32_t GlyphCells::UnicodeOf(unsigned char code)
{
    if (code >= 0x80 && code < 0xA0)
        return HighControls[code - 0x80];
    return code;
}
