#pragma once
// The campaign dialog of the campaign pack (parties, manifesto, speeches, fundraising,
// perceptions). Its own issue builds it; until then opening it and choosing a tab only note
// the request (GUI_PendingWindows), and it never waits to come back.

#include "GUI_WindowBase.h"

class GUI_Campaigncraft : public GUI_WindowBase
{
  public:
    static void Create();
    static void Close();
    // 0 parties, 1 manifesto, 2 speeches, 3 fundraising, 4 perceptions.
    static void SetTab(unsigned long tab);
    // Opens the dialog again on its last tab once no dialog and no full-screen window is open,
    // while BRecover is set; called every frame of the main screen.
    static void Recover() {}

    static inline bool BRecover = false;
    static inline GUI_Campaigncraft* PTheWindow = nullptr; // the open dialog, or null
};
