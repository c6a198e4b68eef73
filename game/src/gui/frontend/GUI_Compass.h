#pragma once
// The political compass mode: the compass window over the backdrop.

#include "GUI_HostMode.h"

class GUI_Compass : public GUI_HostMode
{
  protected:
    void OpenWindow() override;
    void CloseWindow() override;
};

GUI_Compass& GUI_GetCompass();
