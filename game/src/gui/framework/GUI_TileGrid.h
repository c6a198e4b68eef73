#pragma once
// Tiles of a panel in a grid that scrolls by whole rows: the panel owns every tile, and only the
// tiles of the rows in view are its children. The panels keep their own vectors (their names
// say what the tiles are); this is the one place that lays them out, hovers and lets them go.

#include "GEngine.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_Sounds.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

#include <algorithm>
#include <cstddef>
#include <vector>

class GUI_TileGrid
{
  public:
    struct Layout
    {
        int Columns = 1;
        int Left = 0; // the first column's left edge, from the panel's
        int Top = 0;  // the first row's top edge, from the panel's
        int ColumnWidth = 0;
        int RowHeight = 0;
    };

    static constexpr int WASH_GREY = 200, WASH_ALPHA = 64, WASH_HOVER_ALPHA = 158;

    // The tiles in view stop being children of the panel.
    template <class Tile> static void Unshow(GUI_WindowBase& panel, std::vector<Tile*>& visible)
    {
        for (Tile* tile : visible)
            panel.RemoveChild(tile);
        visible.clear();
    }

    // Every tile deleted, shown or not.
    template <class Tile>
    static void DeleteAll(GUI_WindowBase& panel, std::vector<Tile*>& tiles, std::vector<Tile*>& visible)
    {
        Unshow(panel, visible);
        for (Tile* tile : tiles)
            delete tile;
        tiles.clear();
    }

    // The rows from the bar's position that stand whole inside the panel (the first one always, on
    // a panel lower than a row), each tile placed, adopted and initialised in order; the bar
    // learns the rows and how many of them stand whole in view. A row cut by the panel's edge
    // would cut its names: it is scrolled to instead.
    template <class Tile>
    static void Arrange(GUI_WindowBase& panel, GUI_ScrollingWindow& bar, const std::vector<Tile*>& tiles,
                        std::vector<Tile*>& visible, const Layout& grid)
    {
        Unshow(panel, visible);
        const RECT& r = panel.Rect;
        const size_t columns = size_t(std::max(grid.Columns, 1));
        const size_t first = size_t(std::max(bar.GetScrollPos(), 0)) * columns;
        int rowTop = r.top + grid.Top;
        int fullRows = 0;
        size_t column = 0;
        const int firstTop = rowTop;
        for (size_t i = first;
             i < tiles.size() && (rowTop + grid.RowHeight <= r.bottom || rowTop == firstTop); ++i)
        {
            if (column == 0 && rowTop <= r.bottom - grid.RowHeight)
                ++fullRows;
            Tile* tile = tiles[i];
            const int left = r.left + grid.Left + int(column) * grid.ColumnWidth;
            tile->SetPosition(float(left), float(rowTop), float(left + grid.ColumnWidth),
                              float(rowTop + grid.RowHeight));
            panel.AddChild(tile);
            visible.push_back(tile);
            tile->Initialise();
            if (++column == columns)
            {
                column = 0;
                rowTop += grid.RowHeight;
            }
        }
        const int totalRows = int((tiles.size() + columns - 1) / columns);
        bar.Setup(float(totalRows), float(fullRows));
        bar.SetMaxScrollPos(totalRows - fullRows);
    }

    // A tile's wash: light grey, stronger under the pointer.
    static void DrawWash(const RECT& area, bool hovered)
    {
        GEngine* engine = GEngine::GetEngine();
        engine->SetTexture(nullptr);
        engine->FillRect(
            &area,
            LibColor(WASH_GREY, WASH_GREY, WASH_GREY, hovered ? WASH_HOVER_ALPHA : WASH_ALPHA).Packed());
    }

    // The mouse-over sound when the pointer reaches another tile in view.
    template <class Tile> static void UpdateHover(const std::vector<Tile*>& visible, Tile*& hovered)
    {
        for (Tile* tile : visible)
            if (tile->MouseInside())
            {
                if (tile != hovered)
                {
                    hovered = tile;
                    GUI_GetSounds().PlayGUISound(SOUND_MOUSEOVER, 0.25f);
                }
                return;
            }
    }
};
