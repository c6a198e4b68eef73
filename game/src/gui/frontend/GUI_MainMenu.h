#pragma once
// The main menu mode; its own issue gives it its screen. The shell initialises it before its
// first activation.

#include "GUI_GameModeBase.h"

class GUI_MainMenu : public GUI_GameModeBase
{
  public:
    // Marks the menu initialised; nothing else.
    void Initialize() { BInitialised = true; }

    bool BInitialised = false;
};

GUI_MainMenu& GUI_GetMainMenu();
