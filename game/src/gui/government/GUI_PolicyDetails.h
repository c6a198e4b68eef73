#pragma once
// The policy-details window as the window manager and the main screen see it. The government
// screens fill it in; until then no such window is ever open and opening one only notes the
// request (GUI_PendingWindows).

class GUI_WindowBase;
class SIM_Policy;

class GUI_PolicyDetails
{
  public:
    // Opens the window of a policy; newPolicy for one about to be introduced.
    static void Create(SIM_Policy* policy, bool newPolicy);
    // Runs the window's close checks, which may close it or ask the player first; nothing
    // when none is open.
    static void AttemptClose(unsigned long);
    // Whether the open window lets itself be closed for another window to open (it may ask
    // the player first); true when none is open.
    static bool AttemptToClose();

    static GUI_WindowBase* PTheWindow; // the open window, or null
};
