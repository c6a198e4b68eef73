#pragma once
// The full-screen budget window with its expenses, income and history tabs. Its own issue
// builds the window; until then opening it and choosing a tab only note the request
// (GUI_PendingWindows).

#include "GUI_WindowBase.h"

class GUI_Finance : public GUI_WindowBase
{
  public:
    static void Create();
    static void Close(unsigned long);
    // Tab 0 expenses, 1 income, 2 the history chart; nothing without an open window.
    static void SetTab(unsigned long tab);
    // The window's figures again after the budget changed (a policy cancelled).
    static void Refresh();

    static inline GUI_Finance* PTheWindow = nullptr; // the open window, or null
};
