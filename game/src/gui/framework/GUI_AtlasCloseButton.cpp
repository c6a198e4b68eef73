/*
 * Cuts the close cross and its highlighted form out of one atlas texture, using the grid and cells
 * that GUI_CloseButton defines.
 */
#include "GUI_AtlasCloseButton.h"

#include "GUI_CloseButton.h"

GUI_AtlasCloseButton::GUI_AtlasCloseButton(void (*close)(unsigned long), const char* name)
    : GUI_IconButton(ATLAS, close, 0)
{
    Sprite.SetUV(GUI_CloseButton::ATLAS_ROWS, GUI_CloseButton::ATLAS_COLUMNS, GUI_CloseButton::CELL);
    HighlightSprite.SetUV(GUI_CloseButton::ATLAS_ROWS, GUI_CloseButton::ATLAS_COLUMNS,
                          GUI_CloseButton::HIGHLIGHT_CELL);
    if (name)
        SetName(name);
    BClosesWindow = true;
}
