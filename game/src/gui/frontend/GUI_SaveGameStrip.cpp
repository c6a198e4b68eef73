/*
 * Adds a Delete button to the shared save strip and reopens the dialog after a deletion.
 */
#include "GUI_SaveGameStrip.h"

#include "GUI_IconButton.h"
#include "GUI_SaveGame.h"

GUI_SaveGameStrip::GUI_SaveGameStrip(const std::string& path) : GUI_SaveStripBase(path)
{
    PDeleteButton = AddAtlasButton(DELETE_CELL, DELETE_HIGHLIGHT_CELL, Delete);
}

void GUI_SaveGameStrip::Resize()
{
    const float r = float(Rect.right);
    const float cy = float(Rect.top + Rect.bottom) / 2;
    const float half = float(BUTTON_SIZE) / 2;
    // In a strip 468 wide the button spans 398 to 458 and the text gets 368.
    PDeleteButton->SetPosition(r - float(DELETE_LEFT), cy - half, r - float(DELETE_RIGHT), cy + half);
    LayOut(int(Rect.right - Rect.left) - TEXT_RESERVE);
    GUI_WindowBase::Resize();
}

void GUI_SaveGameStrip::Delete(unsigned long strip)
{
    // Removed before Create, because the new dialog lists the folder while it is being built.
    DeleteSaveFile(reinterpret_cast<GUI_SaveGameStrip*>(strip)->Path);
    // Deletes the open dialog with this strip: nothing of it is read after.
    GUI_SaveGame::Create();
}
