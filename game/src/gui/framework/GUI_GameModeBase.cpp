#include "GUI_GameModeBase.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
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

// The game object gives the keyboard to a window through its current mode; built here, with
// the modes, so that the screens that call it need nothing from the shell.
void APP_Game::SetKeyboardHandler(GUI_WindowBase* window)
{
    GAssert(window != nullptr, "app_game", __LINE__, "pwin");
    if (window && PCurrentMode)
        PCurrentMode->SetKeyboardHandler(window);
}

void APP_Game::FreeKeyboardHandler(GUI_WindowBase* window)
{
    GAssert(window != nullptr, "app_game", __LINE__, "pwin");
    if (window && PCurrentMode)
        PCurrentMode->FreeKeyboardHandler(window);
}
