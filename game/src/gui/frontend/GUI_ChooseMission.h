#pragma once
// The mission choice mode: the mission browser over the backdrop.

#include "GUI_HostMode.h"

class GUI_ChooseMission : public GUI_HostMode
{
  protected:
    void OpenWindow() override;
    void CloseWindow() override;
};

GUI_ChooseMission& GUI_GetChooseMission();
