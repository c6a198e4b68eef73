#pragma once
// The current game's trail on the political compass, shown as the polls window's last tab. The
// compass screens build the trail; until they do, the tab is an empty panel.

#include "GUI_WindowBase.h"

class GUI_CompassProgress : public GUI_WindowBase
{
  public:
    GUI_CompassProgress() = default;
    // Reads the trail; nothing yet.
    void Initialise() {}
};
