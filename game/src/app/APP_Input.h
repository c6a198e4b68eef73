#pragma once
// The game's input manager: routes clicks, wheel steps, keys and typed characters to the
// game object, which passes them to the current screen mode. It is the input the widgets
// read from its first use on.

#include "GUI_InputManager.h"

class APP_Input : public GUI_InputManager
{
  public:
    APP_Input() { GUI_SetInput(this); }
    ~APP_Input() override { GUI_SetInput(nullptr); }

    void MouseWheelUp() override;
    void MouseWheelDown() override;
    void LeftMouseDown() override;
    void RightMouseDown() override;
    void ProcessKey(unsigned int scancode) override;
    void ProcessCharacter(char character) override;
};

APP_Input& GetInput();
