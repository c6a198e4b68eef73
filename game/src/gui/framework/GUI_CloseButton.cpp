/*
 * Shows the close cell of the interface atlas and turns a click into the deletion of the window
 * that owns the button.
 */
#include "GUI_CloseButton.h"

#include "GDebugEngine.h"
#include "GUI_WindowBase.h"

GUI_CloseButton::GUI_CloseButton() : GUI_IconButton("ui_atlas1.dds", nullptr, 0)
{
    Sprite.SetUV(ATLAS_ROWS, ATLAS_COLUMNS, CELL);
    HighlightSprite.SetUV(ATLAS_ROWS, ATLAS_COLUMNS, HIGHLIGHT_CELL);
    BClosesWindow = true;
}

void GUI_CloseButton::Click()
{
    // The sound is played first, because the button no longer exists once its owner is deleted.
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    GAssert(POwner != nullptr, "GUI_ButtonTypes", 322, "%s", "POwner");
    if (POwner)
        delete POwner;
}

void GUI_CloseButton::PlaceAtCorner(GUI_BaseElement& button, const RECT& panel)
{
    // For a panel with its right edge at 520 and its top at 100, the button spans 446 to 510
    // across and 110 to 174 down.
    button.SetPosition(float(panel.right - INSET - SIZE), float(panel.top + INSET), float(panel.right - INSET),
                       float(panel.top + INSET + SIZE));
}
