/*
 * Ties the mods dialog to its mode and schedules at most one restart for each visit.
 */
#include "GUI_Mods.h"

#include "APP_Game.h"
#include "GUI_ModsDialog.h"

void GUI_Mods::Deactivate()
{
    GUI_HostMode::Deactivate();
    if (!BRestartRequired)
        return;
    // The mode object is static and outlives the visit, so the flag is cleared for the next one.
    BRestartRequired = false;
    GetGame().ScheduleRestart(RESTART_INTO_MAIN_MENU);
}

void GUI_Mods::OpenWindow()
{
    GUI_ModsDialog::Create();
}

void GUI_Mods::CloseWindow()
{
    GUI_ModsDialog::Close();
}

GUI_Mods& GUI_GetMods()
{
    static GUI_Mods mode;
    return mode;
}
