/*
 * Loads the metrics and texture layout of a bitmap font and answers lookups by glyph cell.
 * Initialise reads 256 widths, from a binary table or else from a text file named after the
 * texture, and turns the cell grid into texture coordinates for the corners of glyph quads.
 * Kerning is filed by cell number, which comes from LibTextEngine::BitmapIDFromChar, not by
 * character code. ReadInk is a separate pass that opens the texture's file itself, so it needs the
 * name and grid that Initialise stores.
 */
#include "LibFont.h"

#include "DDSReader.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "LibTextEngine.h"
#include "PlatformUtils.h"
#include "RenderFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

LibFont::LibFont()
{
    AddKerning('f', 'o', -1);
    AddKerning('f', 'e', -1);
    AddKerning('f', 'a', -1);
    AddKerning('f', 'f', -2);
    AddKerning('f', 'u', -1);
    AddKerning('o', 'w', -1);
}

// The pair is filed under the first character's cell: 'f' (102) is cell 69 and 'o' (111) is cell
// 78, so the entry (78, -1) goes into Kerning[69]. The amount is unscaled; AddQueueString
// multiplies it by the text scale. A first character without a cell adds nothing.
void LibFont::AddKerning(char first, char second, float amount)
{
    int a = LibTextEngine::BitmapIDFromChar(static_cast<unsigned char>(first));
    int b = LibTextEngine::BitmapIDFromChar(static_cast<unsigned char>(second));
    if (a < 0 || a > 255)
        return;
    Kerning[size_t(a)].emplace_back(b, amount);
}

// The earliest entry for a pair wins, so adding the same pair again does not change the result.
float LibFont::GetKerning(int first, int second) const
{
    if (first < 0 || first > 255)
        return 0;
    for (const auto& pair : Kerning[size_t(first)])
    {
        if (pair.first == second)
            return pair.second;
    }
    return 0;
}

bool LibFont::ReadWidthTable(const char* widthFile)
{
    FILE* file = PlatformUtils::OpenFile(widthFile ? widthFile : "", "rb");
    if (!file)
    {
        GetDebug().DebugOut("Error locating font width data");
        return false;
    }
    unsigned char bytes[1024];
    // Counts whole four-byte entries, so a file of 1023 bytes gives 255 and is refused before
    // Widths is touched.
    size_t got = fread(bytes, 1, sizeof(bytes), file) / 4;
    fclose(file);
    if (got < 256)
    {
        GetDebug().Error("Font file incorrect size expected 256, got: %zu", got);
        return false;
    }
    for (int i = 0; i < 256; ++i)
    {
        const unsigned char* p = bytes + i * 4;
        // Entries are stored lowest byte first and joined by shifts, so the host's byte order does
        // not matter: bytes 12, 1, 0, 0 give 268.
        Widths[i] =
            int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
    }
    return true;
}

// Needs TextureName to be set already. A file with fewer than 256 lines still succeeds and leaves
// the remaining widths as they were.
bool LibFont::ReadFallbackWidths()
{
    std::string path = "data/fonts/" + TextureName + ".txt";
    if (!RenderFiles::IsSafeName(TextureName) || !RenderFiles::Exists(path))
        return false;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    // Line i holds the width of cell i after two leading characters, then comma-separated values.
    for (int i = 0; i < 256 && std::getline(in, line); ++i)
        Widths[i] = line.size() > 2 ? std::atoi(line.c_str() + 2) : 0;
    return true;
}

bool LibFont::Initialise(const char* widthFile, const char* textureName, int nominalSize, int cellSize,
                         int rows, int columns)
{
    GEngine* engine = GEngine::GetEngine();
    NominalSize = nominalSize;
    CellSize = cellSize;
    TextureName = textureName ? textureName : "";
    Rows = rows;
    Columns = columns;
    bool highDPI = engine->BHighDPI;

    bool read = ReadWidthTable(widthFile);
    if (!read)
        read = ReadFallbackWidths();
    if (highDPI)
    {
        for (int& width : Widths)
            width *= 2;
    }

    GEngine::ITexture* texture = engine->GetTexture(TextureName);
    unsigned W = texture ? texture->Width : 0, H = texture ? texture->Height : 0;
    if (texture)
        texture->Release();
    if (W > 0 && H > 0)
    {
        // With 64-texel cells in a 512 by 512 texture each step is 0.125, so cell 9 of an 8-column
        // grid (row 1, column 1) spans 0.125 to 0.25 both ways. Corners run top left, top right,
        // bottom left, bottom right, the order AddQueueString uses for positions.
        float du = float(cellSize) / float(W), dv = float(cellSize) / float(H);
        for (int r = 0; r < rows; ++r)
        {
            for (int c = 0; c < columns; ++c)
            {
                int k = r * columns + c;
                if (k < 0 || k > 255)
                    continue;
                CellU[k][0] = CellU[k][2] = float(c) * du;
                CellU[k][1] = CellU[k][3] = float(c + 1) * du;
                CellV[k][0] = CellV[k][1] = float(r) * dv;
                CellV[k][2] = CellV[k][3] = float(r + 1) * dv;
            }
        }
    }
    Texture.SetTexture(TextureName);
    return read;
}

bool LibFont::ReadInk()
{
    if (InkRead != 0)
        return InkRead > 0;
    // Marked as failed in advance, so that each early return below is remembered and the file is
    // not tried again.
    InkRead = -1;
    std::vector<uint8_t> bytes;
    bool found = false;
    if (RenderFiles::IsSafeName(TextureName))
        for (const std::string& folder : GEngine::GetEngine()->GetBitmapDirectories())
            if (RenderFiles::Exists(folder + "/" + TextureName))
            {
                found = RenderFiles::ReadAll(folder + "/" + TextureName, bytes);
                break;
            }
    DDSReader reader;
    if (!found || !reader.Parse(bytes.data(), bytes.size()) || reader.GetLevelCount() < 1)
        return false;
    const DDSReader::Level& level = reader.GetLevel(0);
    // The coverage of each texel, from whichever layout the file has.
    std::vector<uint8_t> rgba;
    const uint8_t* texels = level.Data;
    size_t stride = 4, alpha = 3;
    switch (reader.GetFormat())
    {
    case DDSReader::FORMAT_BGRA:
        break;
    case DDSReader::FORMAT_LUMINANCE_ALPHA:
        stride = 2;
        alpha = 1;
        break;
    case DDSReader::FORMAT_BGR:
        stride = 3;
        alpha = 0;
        break;
    default:
        if (!DDSReader::DecodeS3TC(reader.GetFormat(), level.Data, level.Size, level.Width, level.Height,
                                   rgba))
            return false;
        texels = rgba.data();
        break;
    }
    // Texels at least a quarter covered count as ink: the faintest edge of a smoothed glyph
    // is not seen as touching anything.
    constexpr uint8_t INK = 64;
    const int width = int(level.Width), height = int(level.Height);
    for (int cell = 0; cell < Rows * Columns && cell < 256; ++cell)
    {
        const int x0 = (cell % Columns) * CellSize, y0 = (cell / Columns) * CellSize;
        // The box starts inverted so that the first ink texel sets all four edges: ink in columns
        // 3 to 9 gives Left 3 and Right 10. A cell without ink stays inverted and is stored as
        // zeros.
        InkBox box{CellSize, CellSize, 0, 0};
        for (int y = y0; y < std::min(y0 + CellSize, height); ++y)
            for (int x = x0; x < std::min(x0 + CellSize, width); ++x)
                if (texels[(size_t(y) * size_t(width) + size_t(x)) * stride + alpha] >= INK)
                {
                    box.Left = std::min(box.Left, x - x0);
                    box.Top = std::min(box.Top, y - y0);
                    box.Right = std::max(box.Right, x - x0 + 1);
                    box.Bottom = std::max(box.Bottom, y - y0 + 1);
                }
        Ink[size_t(cell)] = box.Empty() ? InkBox{} : box;
    }
    InkRead = 1;
    return true;
}
