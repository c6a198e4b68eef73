#pragma once
// The game's input manager: routes clicks, wheel steps, keys and typed characters to the
// game object, which passes them to the current screen mode, and holds the mouse capture
// of the current frame.

#include "GUI_InputManager.h"

class GUI_WindowBase;

class APP_Input : public GUI_InputManager
{
  public:
    // Clears this frame's capture, then the base's update.
    void Process() override;
    void MouseWheelUp() override;
    void MouseWheelDown() override;
    void LeftMouseDown() override;
    void RightMouseDown() override;
    void ProcessKey(unsigned int scancode) override;
    void ProcessCharacter(char character) override;

    bool BMouseCaptured = false;
    GUI_WindowBase* PCaptureWindow = nullptr; // not owned
};

APP_Input& GetInput();
