#pragma once
// One bitmap font: a texture holding a grid of equal square glyph cells, a table of 256
// advance widths (one per cell) and a few kerning pairs.

#include "SmartTexture.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class LibFont
{
  public:
    LibFont();
    virtual ~LibFont() = default;

    // Loads the widths (the ".dds.dat" table, else the "data/fonts/<texture>.txt" fallback) and
    // lays the cell grid over the texture; true when the widths could be read.
    bool Initialise(const char* widthFile, const char* textureName, int nominalSize, int cellSize, int rows,
                    int columns);
    void AddKerning(char first, char second, float amount);
    // The amount for the pair of cells, 0 when none is listed.
    float GetKerning(int first, int second) const;

    // Where a cell's ink lies within the cell, in texels from its top-left corner (right and
    // bottom outside); an empty box for a cell without ink. Read from the texture's file at
    // the first call only, for the layout checks: drawing never needs it. False when the file
    // could not be read (then every box is empty).
    struct InkBox
    {
        int Left = 0, Top = 0, Right = 0, Bottom = 0;
        bool Empty() const { return Right <= Left || Bottom <= Top; }
    };
    bool ReadInk();
    const InkBox& GetInk(int cell) const { return Ink[size_t(cell & 255)]; }

    float CellU[256][4] = {};
    float CellV[256][4] = {};
    int Widths[256] = {};
    std::string TextureName;
    int NominalSize = 0;
    int CellSize = 0;
    SmartTexture Texture;
    std::array<std::vector<std::pair<int, float>>, 256> Kerning;
    int Rows = 0, Columns = 0;

  private:
    std::array<InkBox, 256> Ink{};
    int InkRead = 0; // 0 not yet tried, 1 read, -1 unreadable
    bool ReadWidthTable(const char* widthFile);
    bool ReadFallbackWidths();
};
