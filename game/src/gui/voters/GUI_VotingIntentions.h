#pragma once
// The full-screen voting intentions. Its own issue builds the window; until then opening it
// only notes the request (GUI_PendingWindows).

#include "GUI_WindowBase.h"

class GUI_VotingIntentions : public GUI_WindowBase
{
  public:
    static void Create();
    static void Close(unsigned long);

    static inline GUI_VotingIntentions* PTheWindow = nullptr; // the open window, or null
};
