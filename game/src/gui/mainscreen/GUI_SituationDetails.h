#pragma once
// The full-screen details of a situation. Its own issue builds the window; until then opening
// it only notes the request (GUI_PendingWindows).

#include "GUI_WindowBase.h"

class SIM_Situation;

class GUI_SituationDetails : public GUI_WindowBase
{
  public:
    static void Create(SIM_Situation* situation);
    static void Close(unsigned long);

    static inline GUI_SituationDetails* PTheWindow = nullptr; // the open window, or null
};
