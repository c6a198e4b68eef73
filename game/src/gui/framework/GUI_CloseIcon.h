#pragma once
// The close icon most windows keep in a corner: the interface atlas's close cell with its
// highlight, running the window's own close action, and marked as closing its window (a
// tooltip keeps clear of it).

class GUI_IconButton;
class GUIButtonList;

class GUI_CloseIcon
{
  public:
    // Made and added to the buttons of a window or a screen, which own it; named when a name is given.
    static GUI_IconButton* Add(GUIButtonList& owner, void (*action)(unsigned long),
                               const char* name = nullptr);
};
