#pragma once
// Escape on a screen with dialogs over it: the key closes the top dialog; with none open it is
// the screen's own to act on (leave, quit).

#include "GUI_WindowManager.h"

// True when the key is Escape and no dialog took it.
inline bool GUI_EscapeLeftToScreen(unsigned int scancode, unsigned int escape)
{
    if (scancode != escape)
        return false;
    GUI_WindowManager& windows = GUI_GetWindowManager();
    if (!windows.DialogActive())
        return true;
    windows.CloseTopDialog();
    return false;
}
