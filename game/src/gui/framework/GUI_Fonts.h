#pragma once
// The game's four fonts: their glyph textures and width tables at the normal and the
// high-density size. The shell loads them at start-up; every screen picks one with
// APP_Game::SetFont (defined with the framework, GUI_Fonts.cpp).

// Indexed by APP_Game::FONTS.
struct GUI_FontRow
{
    const char* WidthFile;
    const char* Texture;
    int Size, Cell;
    const char* TextureX2;
    int SizeX2, CellX2;
};
extern const GUI_FontRow GUI_FONT_TABLE[4];
// Every font's texture holds 11 rows of 10 glyph cells.
constexpr int GUI_FONT_ROWS = 11;
constexpr int GUI_FONT_COLUMNS = 10;
