#include "GUI_CloseIcon.h"

#include "GUIButtonList.h"
#include "GUI_CloseButton.h"
#include "GUI_IconButton.h"

GUI_IconButton* GUI_CloseIcon::Add(GUIButtonList& owner, void (*action)(unsigned long), const char* name)
{
    auto* button = new GUI_IconButton("ui_atlas1.dds", action, 0);
    button->Sprite.SetUV(GUI_CloseButton::ATLAS_ROWS, GUI_CloseButton::ATLAS_COLUMNS, GUI_CloseButton::CELL);
    button->HighlightSprite.SetUV(GUI_CloseButton::ATLAS_ROWS, GUI_CloseButton::ATLAS_COLUMNS,
                                  GUI_CloseButton::HIGHLIGHT_CELL);
    if (name)
        button->SetName(name);
    button->BClosesWindow = true;
    owner.AddButton(button);
    return button;
}
