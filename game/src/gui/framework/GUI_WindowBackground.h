#pragma once
// The nine-cell frame, optionally with a soft shadow, drawn behind dialogs, panels and text
// buttons. All cells come from one texture divided into a 4 x 4 grid.

#include "BaseSprite.h"
#include "GUI_TextureCache.h"
#include "LibColor.h"
#include "SmartTexture.h"

class GUI_WindowBackground
{
  public:
    GUI_WindowBackground();
    virtual ~GUI_WindowBackground();
    GUI_WindowBackground(const GUI_WindowBackground&) = delete;
    GUI_WindowBackground& operator=(const GUI_WindowBackground&) = delete;

    void SetTexture(const char* name);
    void SetTexture(GUI_TextureCache::TEXTURECACHE_ID id);
    // Tints the frame; the shadow keeps its own colour.
    void SetColor(const LibColor& colour);
    // A dark, blurred copy 8 pixels right and down.
    void AddShadow();
    void SetPosition(RECT rect, float border, bool drawCentre);
    void Draw();
    // Draws it now, with the picture beneath it that is kept between frames, and leaves its
    // next Draw to set the device state alone: the pixels are already there.
    void DrawBeneath();
    // Where the centre cell, as placed now, puts opaque colour on every pixel it covers (its
    // texels and vertices at full alpha, point-sampled at its size or larger); false where not.
    bool OpaqueCentre(RECT& rect) const;

    enum CELL
    {
        TOP_LEFT,
        TOP,
        TOP_RIGHT,
        LEFT,
        CENTRE,
        RIGHT,
        BOTTOM_LEFT,
        BOTTOM,
        BOTTOM_RIGHT,
        CELL_COUNT
    };

    SmartTexture Texture;
    BaseSprite Cells[CELL_COUNT];
    RECT Position{0, 0, 0, 0};
    float BorderWidth = 0;
    bool BDrawCentre = true;
    GUI_WindowBackground* PShadow = nullptr; // owned
    bool BDrawnBeneath = false; // by DrawBeneath, until the next Draw

    // The light panel that most windows and cards stand on, and the size of its corners: one
    // look for them all, named once.
    static constexpr const char* PANEL = "window_background.dds";
    static constexpr float PANEL_BORDER = 32;

    // The picture is cut into a grid of GRID_CELLS (four by four); the nine stand ROWS by ROWS.
    static constexpr int GRID_CELLS = 16, ROWS = 3;
    // The grid cell of each of the nine, numbered row by row.
    static constexpr int GRID_CELL[CELL_COUNT] = {0, 1, 3, 4, 5, 7, 12, 13, 15};
    static constexpr int SHADOW_OFFSET = 8;
    static constexpr unsigned SHADOW_COLOUR = 0xA0000000;
    static constexpr float SHADOW_BLUR_BIAS = 1.8f;
};
