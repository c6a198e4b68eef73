#pragma once
// The shape that the front end's simple modes share: each opens one window when it becomes
// current and closes it when it stops being current, draws the common backdrop under the
// windows, passes input to the window manager and leaves on Escape. Escape goes first to the
// window that holds the keyboard, then closes the topmost dialog when one is open, and
// otherwise leaves the mode (for the main menu, with a transition, unless a mode says
// otherwise). A right click does nothing in these modes.

#include "GUIButtonList.h"
#include "GUI_GameModeBase.h"

class GUI_HostMode : public GUI_GameModeBase, public GUIButtonList
{
  public:
    // The backdrop, the windows, the mode's own buttons, the first tooltip queued this frame
    // and the windows being dragged.
    void Draw() override;
    void HandleKey(unsigned int scancode) override;
    // The window manager first, then the mode's own buttons.
    void ProcessInput() override;
    // The window manager first; only a click no window took reaches the mode's buttons.
    void CheckClick() override;
    void Activate() override;
    // Closes the window, then frees the keyboard.
    void Deactivate() override;
    // The whole screen.
    void Resize() override;
    void MouseWheelUp() override;
    void MouseWheelDown() override;

    static constexpr unsigned int SCANCODE_ESCAPE = 41;

  protected:
    // The one window of the mode.
    virtual void OpenWindow() = 0;
    virtual void CloseWindow() = 0;
    // Escape with no dialog open: a transition, then the main menu.
    virtual void Leave();
};
