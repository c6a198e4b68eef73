#include "FontBaker.h"

#include "GlyphCells.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// Owns a FreeType library and one face for the length of a bake.
struct FaceHolder
{
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    ~FaceHolder()
    {
        if (Face)
            FT_Done_Face(Face);
        if (Library)
            FT_Done_FreeType(Library);
    }
};

// Where a glyph's ink lies relative to its pen position and baseline, in whole pixels.
struct Extent
{
    int Left = 0;   // first column, relative to the pen (negative: left of it)
    int Right = 0;  // one past the last column
    int Top = 0;    // rows above the baseline
    int Bottom = 0; // rows below the baseline
};

constexpr FT_Int32 RenderFlags = FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT;

bool LoadRendered(FT_Face face, uint32_t codePoint, Extent& extent)
{
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (index == 0 || FT_Load_Glyph(face, index, RenderFlags) != 0)
        return false;
    const FT_GlyphSlot slot = face->glyph;
    extent.Left = slot->bitmap_left;
    extent.Right = slot->bitmap_left + static_cast<int>(slot->bitmap.width);
    extent.Top = slot->bitmap_top;
    extent.Bottom = static_cast<int>(slot->bitmap.rows) - slot->bitmap_top;
    return true;
}
} // namespace

int FontBaker::TextureSide(int cellSize)
{
    const int needed = std::max(GlyphCells::Rows, GlyphCells::Columns) * cellSize;
    int side = 1;
    while (side < needed)
        side *= 2;
    return side;
}

std::string FontBaker::EncodeWidths(const std::array<int32_t, 256>& widths)
{
    std::string out;
    out.reserve(1024);
    for (int32_t w : widths)
    {
        const uint32_t u = static_cast<uint32_t>(w);
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    }
    return out;
}

bool FontBaker::Bake(const std::string& faceFile, int nominalSize, int cellSize, int scale, Result& out,
                     std::string& error)
{
    FaceHolder holder;
    if (FT_Init_FreeType(&holder.Library) != 0)
    {
        error = "FreeType could not start";
        return false;
    }
    if (FT_New_Face(holder.Library, faceFile.c_str(), 0, &holder.Face) != 0)
    {
        error = "cannot open the font face " + faceFile;
        return false;
    }
    FT_Face face = holder.Face;
    out = Result();

    // Widths and layout come from the nominal size, whatever the scale, so that a scaled font
    // is the nominal one drawn finer.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(nominalSize));
    for (int cell = 0; cell < 256; ++cell)
    {
        const int code = GlyphCells::CodeOfCell(cell);
        const uint32_t cp = code < 0 ? 0 : GlyphCells::UnicodeOf(static_cast<unsigned char>(code));
        const FT_UInt index = cp ? FT_Get_Char_Index(face, cp) : 0;
        if (index == 0)
        {
            if (cp && cell < GlyphCells::GridCells)
                out.Notes.push_back("no glyph for cell " + std::to_string(cell));
            continue;
        }
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0)
            out.Widths[cell] = static_cast<int32_t>(std::lround(face->glyph->linearHoriAdvance / 65536.0));
    }

    // The baseline sits where the letters come out centred on the text line the text engine
    // lays out (lines are one size high from the top of the cell), unless descenders would then
    // leave the cell.
    int deepest = 0;
    for (int cell = 0; cell < GlyphCells::GridCells; ++cell)
    {
        const int code = GlyphCells::CodeOfCell(cell);
        Extent e;
        if (code < 0 || !LoadRendered(face, GlyphCells::UnicodeOf(static_cast<unsigned char>(code)), e))
            continue;
        deepest = std::max(deepest, e.Bottom);
    }
    const int baseline = std::min(static_cast<int>(std::lround(nominalSize * 0.9)), cellSize - 1 - deepest);
    out.Notes.push_back("baseline " + std::to_string(baseline * scale) + " texels below the cell's top");

    // Render at the target scale. The text engine puts a cell's left edge on the pen, so the
    // pen is the cell's first column, and a glyph shows its ink where the face lays it out. A
    // clear texel stays all round each cell: glyphs drawn smaller than their nominal size are
    // filtered, and the pixels at a quad's edges then take up to half of the texel beyond the
    // cell's edge. So a glyph whose ink would touch the first column or reach left of the pen
    // (a T or a hooked j, say) is moved right just enough to clear it.
    const int cellPx = cellSize * scale;
    const int side = TextureSide(cellPx);
    out.Texture = Canvas(side, side, Colour{1, 1, 1, 0});
    const int basePx = baseline * scale;
    for (int cell = 0; cell < GlyphCells::GridCells; ++cell)
    {
        const int code = GlyphCells::CodeOfCell(cell);
        if (code < 0)
            continue;
        const uint32_t cp = GlyphCells::UnicodeOf(static_cast<unsigned char>(code));
        if (cp == 0 || FT_Get_Char_Index(face, cp) == 0)
            continue;

        // A glyph too tall or wide for its cell (within the clear border) is drawn a little
        // smaller rather than cut.
        int px = nominalSize * scale;
        Extent e;
        bool loaded = false;
        int shift = 0;
        for (;;)
        {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
            loaded = LoadRendered(face, cp, e);
            if (!loaded)
                break;
            shift = std::max(0, 1 - e.Left);
            const bool fits =
                basePx - e.Top >= 1 && basePx + e.Bottom <= cellPx - 1 && shift + e.Right <= cellPx - 1;
            if (fits || px * 10 <= nominalSize * scale * 7)
                break;
            --px;
        }
        if (!loaded)
        {
            out.Notes.push_back("cell " + std::to_string(cell) + " could not be rendered");
            continue;
        }
        if (px != nominalSize * scale)
            out.Notes.push_back("cell " + std::to_string(cell) + " drawn at " + std::to_string(px) + " px");
        if (shift > 0)
            out.Notes.push_back("cell " + std::to_string(cell) + " moved " + std::to_string(shift) +
                                " texels right to clear the cell's first column");

        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const int cellX = (cell % GlyphCells::Columns) * cellPx;
        const int cellY = (cell / GlyphCells::Columns) * cellPx;
        const int originX = cellX + shift + face->glyph->bitmap_left;
        const int originY = cellY + basePx - face->glyph->bitmap_top;
        for (unsigned int row = 0; row < bitmap.rows; ++row)
        {
            const int y = originY + static_cast<int>(row);
            if (y < cellY + 1 || y >= cellY + cellPx - 1)
                continue;
            const unsigned char* line = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
            for (unsigned int col = 0; col < bitmap.width; ++col)
            {
                const int x = originX + static_cast<int>(col);
                if (x < cellX + 1 || x >= cellX + cellPx - 1 || line[col] == 0)
                    continue;
                out.Texture.Set(x, y, Colour{1, 1, 1, line[col] / 255.0f});
            }
        }
    }
    return true;
}
