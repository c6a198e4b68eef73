#pragma once
// The load-game mode. Its list of saves comes with the load screen; until then it has the
// front end's common shape with no window: the backdrop, and Escape back to the main menu.

#include "GUI_HostMode.h"

class GUI_LoadGame : public GUI_HostMode
{
  protected:
    void OpenWindow() override {}
    void CloseWindow() override {}
};

GUI_LoadGame& GUI_GetLoadGame();
