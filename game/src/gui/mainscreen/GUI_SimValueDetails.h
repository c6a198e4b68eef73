#pragma once
// The full-screen details of a simulated value. Its own issue builds the window; until then
// opening it only notes the request (GUI_PendingWindows).

#include "GUI_WindowBase.h"

class SIM_SimValue;

class GUI_SimValueDetails : public GUI_WindowBase
{
  public:
    static void Create(SIM_SimValue* value);
    static void Close(unsigned long);

    static inline GUI_SimValueDetails* PTheWindow = nullptr; // the open window, or null
};
