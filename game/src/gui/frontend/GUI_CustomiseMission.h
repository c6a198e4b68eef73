#pragma once
// The mission customisation mode: the customisation window over the backdrop. Escape leads
// back to the mission choice, without a transition, and the wheel does nothing here.

#include "GUI_HostMode.h"

class GUI_CustomiseMission : public GUI_HostMode
{
  public:
    void MouseWheelUp() override {}
    void MouseWheelDown() override {}

  protected:
    void OpenWindow() override;
    void CloseWindow() override;
    void Leave() override;
};

GUI_CustomiseMission& GUI_GetCustomiseMission();
