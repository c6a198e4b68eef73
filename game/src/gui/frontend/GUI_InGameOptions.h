#pragma once
// The options dialog of a game in progress. Its own issue builds it; until then opening it
// only notes the request (GUI_PendingWindows).

#include "GUI_WindowBase.h"

class GUI_InGameOptions : public GUI_WindowBase
{
  public:
    static void Create();

    static inline GUI_InGameOptions* PTheWindow = nullptr; // the open dialog, or null
};
