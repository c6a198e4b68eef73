#pragma once
// The campaign dialog's tab of fundraising: the party's money, its members' fees and its donors. Its own
// issue builds it; until then it is an empty panel that the dialog places, shows and hides.

#include "GUI_WindowBase.h"

class GUI_ElectFundraisingTab : public GUI_WindowBase
{
  public:
    // Called once by the dialog right after construction, before the panel becomes its child.
    void Initialise() {}
};
