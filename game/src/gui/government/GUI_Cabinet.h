#pragma once
// The full-screen cabinet window: the ministers, hiring, firing and reshuffles. Its own issue builds the
// window; until then opening it only notes the request (GUI_PendingWindows).

#include "GUI_WindowBase.h"

class GUI_Cabinet : public GUI_WindowBase
{
  public:
    static void Create();
    // The same, as a button's action.
    static void StaticCreate(unsigned long);

    static inline GUI_Cabinet* PTheWindow = nullptr; // the open window, or null
};
