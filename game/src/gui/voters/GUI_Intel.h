#pragma once
// The full-screen intelligence window: the threats of extremist groups. Its own issue builds the window;
// until then opening it only notes the request (GUI_PendingWindows).

#include "GUI_WindowBase.h"

class GUI_Intel : public GUI_WindowBase
{
  public:
    static void Create();

    static inline GUI_Intel* PTheWindow = nullptr; // the open window, or null
};
