#pragma once
// The dialog of a pending dilemma with its two options. Its own issue builds the window; until then opening
// it only notes the request (GUI_PendingWindows).

#include "GUI_WindowBase.h"

class SIM_Dilemma;

class GUI_Dilemma : public GUI_WindowBase
{
  public:
    static void Create(SIM_Dilemma* dilemma);

    static inline GUI_Dilemma* PTheWindow = nullptr; // the open window, or null
};
