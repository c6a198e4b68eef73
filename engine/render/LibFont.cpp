#include "LibFont.h"

#include "GDebugEngine.h"
#include "GEngine.h"
#include "LibTextEngine.h"
#include "PlatformUtils.h"
#include "RenderFiles.h"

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

void LibFont::AddKerning(char first, char second, float amount)
{
    int a = LibTextEngine::BitmapIDFromChar(static_cast<unsigned char>(first));
    int b = LibTextEngine::BitmapIDFromChar(static_cast<unsigned char>(second));
    if (a < 0 || a > 255)
        return;
    Kerning[size_t(a)].emplace_back(b, amount);
}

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
        Widths[i] =
            int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
    }
    return true;
}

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
