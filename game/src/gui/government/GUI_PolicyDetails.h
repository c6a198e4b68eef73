#pragma once
// The policy-details window as the window manager sees it. The government screens fill it in;
// until then no such window is ever open.

class GUI_WindowBase;

class GUI_PolicyDetails
{
  public:
    // Runs the window's close checks, which may close it or ask the player first; nothing
    // when none is open.
    static void AttemptClose(unsigned long);

    static GUI_WindowBase* PTheWindow; // the open window, or null
};
