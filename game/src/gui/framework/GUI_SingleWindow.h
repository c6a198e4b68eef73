#pragma once
// The single-instance convention, kept once: a window of which at most one is open derives
// from GUI_SingleWindow<itself> beside its window base and so has its PTheWindow, Close and
// the way to open it. Its constructor sets PTheWindow once the window is built; its destructor
// calls LeaveTheWindow, so the pointer is null whoever deletes it: its own Close, the window
// manager's Escape or close-all, or the window itself.

#include "GUI_Transition.h"

#include <utility>

template <class Window> class GUI_SingleWindow
{
  public:
    static inline Window* PTheWindow = nullptr; // the open window, or null

    // Deletes the open window; nothing when none is open. The pointer is cleared before the
    // delete: a window that its own destructor opens anew (a tutorial step's finish script)
    // stays open and reachable, and a Close reached again from inside the deletion finds none.
    // It can be a button's action, the window's own among them: the buttons return at once.
    static void Close(unsigned long = 0) { delete std::exchange(PTheWindow, nullptr); }

  protected:
    GUI_SingleWindow() = default;
    ~GUI_SingleWindow() = default;

    // Replaces the open window by a new one built from the arguments.
    template <class... Args> static void Replace(Args&&... args)
    {
        Close();
        new Window(std::forward<Args>(args)...);
    }

    // The same, with the screen transition started between the two, so that the wipe leaves
    // the screen as it stands without the old window.
    template <class... Args> static void ReplaceWithTransition(Args&&... args)
    {
        Close();
        GUI_GetTransition().InitiateTransition();
        new Window(std::forward<Args>(args)...);
    }

    // The destructor's step, as a rule its first, so that what the rest of it runs (a finish
    // script, a refresh of another window) finds no open window of this class.
    void LeaveTheWindow()
    {
        if (PTheWindow == static_cast<Window*>(this))
            PTheWindow = nullptr;
    }
};
