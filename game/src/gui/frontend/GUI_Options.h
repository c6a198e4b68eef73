#pragma once
// The options mode: the options window over the backdrop.

#include "GUI_HostMode.h"

class GUI_Options : public GUI_HostMode
{
  protected:
    void OpenWindow() override;
    void CloseWindow() override;
};

GUI_Options& GUI_GetOptions();
