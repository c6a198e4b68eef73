/*
 * Runs a front-end screen around one window, sharing its events between the window manager and the
 * mode's own button list. Activate and Deactivate call the OpenWindow and CloseWindow that a
 * deriving mode supplies, and Leave is the exit that a mode may replace.
 */
#include "GUI_HostMode.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GUI_Cursor.h"
#include "GUI_EscapeKey.h"
#include "GUI_GameBackground.h"
#include "GUI_Tooltip.h"
#include "GUI_Transition.h"
#include "GUI_WindowManager.h"

void GUI_HostMode::Draw()
{
    GUI_GetGameBackground().Draw();
    GUI_GetWindowManager().Draw();
    DrawButtons();
    // Each call paints over the ones before it, so the tooltips come after the windows and
    // buttons, and the cursor comes last.
    GUI_Tooltip::DrawAll(false);
    GUI_GetCursor().Draw();
}

void GUI_HostMode::HandleKey(unsigned int scancode)
{
    GUI_GameModeBase::HandleKey(scancode);
    if (GUI_EscapeLeftToScreen(scancode, SCANCODE_ESCAPE))
        Leave();
}

void GUI_HostMode::ProcessInput()
{
    GUI_GetWindowManager().ProcessInput();
    GUIButtonList::ProcessInput();
}

void GUI_HostMode::CheckClick()
{
    if (!GUI_GetWindowManager().CheckClick())
        GUIButtonList::CheckClick();
}

void GUI_HostMode::Activate()
{
    OpenWindow();
}

void GUI_HostMode::Deactivate()
{
    CloseWindow();
    GUI_GameModeBase::Deactivate();
}

void GUI_HostMode::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    GUI_BaseElement::SetPosition(0, 0, float(screen.Width), float(screen.Height));
}

void GUI_HostMode::MouseWheelUp()
{
    GUI_GetWindowManager().MouseWheelUp();
}

void GUI_HostMode::MouseWheelDown()
{
    GUI_GetWindowManager().MouseWheelDown();
}

void GUI_HostMode::Leave()
{
    GUI_GetTransition().InitiateTransition();
    GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
}
