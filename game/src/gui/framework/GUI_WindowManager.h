#pragma once
// Keeps the registered top-level windows in drawing and input order and dispatches the frame
// to them. The window framework fills in the lists and the dispatch; the shell and the modes
// call these operations.

class GUI_WindowManager
{
  public:
    void Draw() {}
    void ProcessInput() {}
    // True when a window took the click.
    bool CheckClick() { return false; }
    bool CheckRightClick() { return false; }
    void MouseWheelUp() {}
    void MouseWheelDown() {}
    // Resizes every open window after a change of the window's size.
    void Resize() {}
    bool DialogActive() { return false; }
    bool CloseTopDialog() { return false; }
};

GUI_WindowManager& GUI_GetWindowManager();
