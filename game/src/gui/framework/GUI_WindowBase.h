#pragma once
// The base of every window. This is the part the screen modes and the cursor rely on: the
// child windows, the keyboard hooks and the drag hook. The button list beneath it, the
// registration with the window manager and the click and input routing come with the
// window framework.

#include "GUI_BaseElement.h"

#include <vector>

class GUI_WindowBase : public GUI_BaseElement
{
  public:
    GUI_WindowBase() = default;
    ~GUI_WindowBase() override;

    virtual void ProcessInput() {}
    // Called while the window holds the keyboard.
    virtual void HandleCharacter(char c) {}
    virtual void HandleKey(unsigned int scancode) {}
    // Drag hook: the window has been let go.
    virtual void Drop() {}

    void DrawChildren();

    std::vector<GUI_WindowBase*> Children; // owned
    GUI_WindowBase* PParent = nullptr;
    bool BVisible = true;
};
