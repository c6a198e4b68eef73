#pragma once
// The full-screen polls window and its tabs. Its own issue builds the window; until then opening it only
// notes the request (GUI_PendingWindows).

#include "GUI_WindowBase.h"

class GUI_Polls : public GUI_WindowBase
{
  public:
    static void Create();
    // The policies tab again after a policy was cancelled.
    static void RefreshPolicies();

    static inline GUI_Polls* PTheWindow = nullptr; // the open window, or null
};
