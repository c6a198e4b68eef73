#pragma once
// The report of a plot against the government. Its own issue builds the dialog; until then
// opening and closing it only note the request (GUI_PendingWindows).

#include "GUI_WindowBase.h"

class SIM_Attack;

class GUI_AttackDialog : public GUI_WindowBase
{
  public:
    static void Create(SIM_Attack* attack);
    static void Close(unsigned long);

    static inline GUI_AttackDialog* PTheWindow = nullptr; // the open dialog, or null
};
