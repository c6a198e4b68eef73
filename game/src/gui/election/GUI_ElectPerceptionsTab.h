#pragma once
// The campaign dialog's tab of perceptions: how the voters see the leader, and the spin to change it. Its own
// issue builds it; until then it is an empty panel that the dialog places, shows and hides.

#include "GUI_WindowBase.h"

class GUI_ElectPerceptionsTab : public GUI_WindowBase
{
  public:
    // Called once by the dialog right after construction, before the panel becomes its child.
    void Initialise() {}
};
