/*
 * Makes a close button around the caller's action and returns it after adding it, so that the
 * caller can still place it.
 */
#include "GUI_CloseIcon.h"

#include "GUIButtonList.h"
#include "GUI_AtlasCloseButton.h"

GUI_IconButton* GUI_CloseIcon::Add(GUIButtonList& owner, void (*action)(unsigned long), const char* name)
{
    auto* button = new GUI_AtlasCloseButton(action, name);
    owner.AddButton(button);
    return button;
}
