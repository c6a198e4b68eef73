#include "GUI_LoadGameStrip.h"

#include "GUI_IconButton.h"
#include "GUI_LoadGame.h"
#include "SIM_LoadGame.h"

namespace
{
GUI_IconButton* AtlasButton(int cell, int highlight, void (*action)(unsigned long), GUI_LoadGameStrip* strip)
{
    auto* button =
        new GUI_IconButton(GUI_LoadGameStrip::ATLAS, action, reinterpret_cast<unsigned long>(strip));
    button->SetHighlightTexture(GUI_LoadGameStrip::ATLAS);
    button->Sprite.SetUV(GUI_LoadGameStrip::ATLAS_CELLS, cell);
    button->HighlightSprite.SetUV(GUI_LoadGameStrip::ATLAS_CELLS, highlight);
    button->ClickSound = SOUND_HEAVYCLICK;
    return button;
}
} // namespace

GUI_LoadGameStrip::GUI_LoadGameStrip(const std::string& path) : GUI_SaveStripBase(path)
{
    PLoadButton = AtlasButton(LOAD_CELL, LOAD_HIGHLIGHT_CELL, Load, this);
    AddButton(PLoadButton);
    PDeleteButton = AtlasButton(DELETE_CELL, DELETE_HIGHLIGHT_CELL, Delete, this);
    AddButton(PDeleteButton);
}

void GUI_LoadGameStrip::Resize()
{
    const float r = float(Rect.right);
    const float cy = float(Rect.top + Rect.bottom) / 2;
    const float half = float(BUTTON_SIZE) / 2;
    PLoadButton->SetPosition(r - float(LOAD_LEFT), cy - half, r - float(DELETE_LEFT), cy + half);
    PDeleteButton->SetPosition(r - float(DELETE_LEFT), cy - half, r - float(DELETE_RIGHT), cy + half);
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
