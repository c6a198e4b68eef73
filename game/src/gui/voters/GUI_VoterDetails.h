#pragma once
// The full-screen details of a voter group. Its own issue builds the window; until then
// opening it only notes the request (GUI_PendingWindows).

#include "GUI_WindowBase.h"

class SIM_VoterType;

class GUI_VoterDetails : public GUI_WindowBase
{
  public:
    static void Create(SIM_VoterType* group);
    static void Close(unsigned long);

    static inline GUI_VoterDetails* PTheWindow = nullptr; // the open window, or null
};
