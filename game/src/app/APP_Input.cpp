/*
 * Each handler forwards to the game at once and keeps nothing; only a left click also runs the
 * base class's handler, and that comes before the game's own check.
 */
#include "APP_Input.h"

#include "APP_Game.h"

void APP_Input::MouseWheelUp()
{
    GetGame().MouseWheelUp();
}

void APP_Input::MouseWheelDown()
{
    GetGame().MouseWheelDown();
}

void APP_Input::LeftMouseDown()
{
    GUI_InputManager::LeftMouseDown();
    GetGame().CheckClick();
}

void APP_Input::RightMouseDown()
{
    GetGame().CheckRightClick();
}

void APP_Input::ProcessKey(unsigned int scancode)
{
    GetGame().HandleKey(scancode);
}

void APP_Input::ProcessCharacter(char character)
{
    GetGame().HandleCharacter(character);
}

APP_Input& GetInput()
{
    static APP_Input input;
    return input;
}
