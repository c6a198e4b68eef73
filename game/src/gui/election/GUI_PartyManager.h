#pragma once
// The parties window (the campaign dialog instead when the campaign content is on). Its own issue builds the
// window; until then opening it only notes the request (GUI_PendingWindows).

#include "GUI_WindowBase.h"

class GUI_PartyManager : public GUI_WindowBase
{
  public:
    static void Create();

    static inline GUI_PartyManager* PTheWindow = nullptr; // the open window, or null
};
