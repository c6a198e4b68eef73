/*
 * Gives one save its Load and Delete buttons. Each button's action is a static function that
 * receives the strip's address as a number and casts it back to reach SaveName or Path.
 */
#include "GUI_LoadGameStrip.h"

#include "GUI_IconButton.h"
#include "GUI_LoadGame.h"
#include "SIM_LoadGame.h"

GUI_LoadGameStrip::GUI_LoadGameStrip(const std::string& path) : GUI_SaveStripBase(path)
{
    PLoadButton = AddAtlasButton(LOAD_CELL, LOAD_HIGHLIGHT_CELL, Load);
    PLoadButton->ClickSound = SOUND_HEAVYCLICK;
    PDeleteButton = AddAtlasButton(DELETE_CELL, DELETE_HIGHLIGHT_CELL, Delete);
    PDeleteButton->ClickSound = SOUND_HEAVYCLICK;
}

void GUI_LoadGameStrip::Resize()
{
    const float r = float(Rect.right);
    const float cy = float(Rect.top + Rect.bottom) / 2;
    const float half = float(BUTTON_SIZE) / 2;
    // The buttons touch at DELETE_LEFT and are 60 wide each: with the right edge at 900, Load
    // covers 760 to 820 and Delete 820 to 880.
    PLoadButton->SetPosition(r - float(LOAD_LEFT), cy - half, r - float(DELETE_LEFT), cy + half);
    PDeleteButton->SetPosition(r - float(DELETE_LEFT), cy - half, r - float(DELETE_RIGHT), cy + half);
    // The reserve is 20 more than LOAD_LEFT, which keeps the text clear of the Load button; a
    // strip 580 wide leaves 420.
    LayOut(int(Rect.right - Rect.left) - TEXT_RESERVE);
    GUI_WindowBase::Resize();
}

void GUI_LoadGameStrip::Load(unsigned long strip)
{
    SIM_GetLoadGame().LoadGame(reinterpret_cast<GUI_LoadGameStrip*>(strip)->SaveName);
}

void GUI_LoadGameStrip::Delete(unsigned long strip)
{
    DeleteSaveFile(reinterpret_cast<GUI_LoadGameStrip*>(strip)->Path);
    // Deletes this strip too: nothing of it is read after.
    GUI_GetLoadGame().Refresh();
}
