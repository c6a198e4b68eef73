#pragma once
// The achievements mode: the achievements window over the backdrop. Escape is its own: it
// never reaches the window that holds the keyboard, and it leaves for the main menu at once,
// whether or not a dialog is open.

#include "GUI_HostMode.h"

class GUI_AchievementScreen : public GUI_HostMode
{
  public:
    void HandleKey(unsigned int scancode) override;

  protected:
    void OpenWindow() override;
    void CloseWindow() override;
};

GUI_AchievementScreen& GUI_GetAchievementsScreen();
