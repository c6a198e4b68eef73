#pragma once
// The campaign dialog's tab of speeches: the soundbytes to choose and the stage to give them from. Its own
// issue builds it; until then it is an empty panel that the dialog places, shows and hides.

#include "GUI_WindowBase.h"

class GUI_ElectSpeechesTab : public GUI_WindowBase
{
  public:
    // Called once by the dialog right after construction, before the panel becomes its child.
    void Initialise() {}
};
