#pragma once
// The mods mode: the mods browser over the backdrop. A mod switched on, off or uninstalled
// during the visit needs a restart, which leaving the mode schedules.

#include "GUI_HostMode.h"

class GUI_Mods : public GUI_HostMode
{
  public:
    // Closes the browser and frees the keyboard; then, when the visit changed a mod, stores
    // the restart into the main menu ("RESTART_MODE" 2) in the options file.
    void Deactivate() override;

    // Set by the mod details when a mod is enabled, disabled or uninstalled; one visit's.
    bool BRestartRequired = false;

    // The "RESTART_MODE" that a start with "-silent" reads as the main menu.
    static constexpr int RESTART_INTO_MAIN_MENU = 2;

  protected:
    void OpenWindow() override;
    void CloseWindow() override;
};

GUI_Mods& GUI_GetMods();
