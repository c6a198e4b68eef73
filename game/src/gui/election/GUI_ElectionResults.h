#pragma once
// The election results with the count. Its own issue builds the window; until then it is
// never open.

#include "GUI_WindowBase.h"

class GUI_ElectionResults : public GUI_WindowBase
{
  public:
    // Shows the outcome once the count panel's graph has seen the count done.
    void FinishCount() {}

    static inline GUI_ElectionResults* PTheWindow = nullptr; // the open window, or null
};
