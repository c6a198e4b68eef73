#pragma once
// The full-screen quarterly report shown after each turn. Its own issue builds the window;
// until then opening and closing it only note the request (GUI_PendingWindows).

#include "GUI_WindowBase.h"

class GUI_NextTurn : public GUI_WindowBase
{
  public:
    static void Create();
    static void Close();
    // Rebuilds the cards of an open report.
    static void Refresh() {}

    static inline GUI_NextTurn* PTheWindow = nullptr; // the open report, or null
};
