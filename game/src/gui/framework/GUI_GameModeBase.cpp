#include "GUI_GameModeBase.h"

#include "GUI_WindowBase.h"

void GUI_GameModeBase::HandleCharacter(char c)
{
    if (PKeyboardHandler)
        PKeyboardHandler->HandleCharacter(c);
}

void GUI_GameModeBase::HandleKey(unsigned int scancode)
{
    if (PKeyboardHandler)
        PKeyboardHandler->HandleKey(scancode);
}

void GUI_GameModeBase::Deactivate()
{
    PKeyboardHandler = nullptr;
}

void GUI_GameModeBase::FreeKeyboardHandler(GUI_WindowBase* window)
{
    if (PKeyboardHandler == window)
        PKeyboardHandler = nullptr;
}
