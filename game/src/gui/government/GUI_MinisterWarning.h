#pragma once
// The warning of a minister close to resigning. Its own issue builds the window; until then
// opening it only notes the request (GUI_PendingWindows).

#include "GUI_WindowBase.h"

class SIM_Minister;

class GUI_MinisterWarning : public GUI_WindowBase
{
  public:
    static void Create(SIM_Minister* minister);

    static inline GUI_MinisterWarning* PTheWindow = nullptr; // the open window, or null
};
