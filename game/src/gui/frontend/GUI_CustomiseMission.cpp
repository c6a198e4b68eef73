/*
 * Ties the mode's window to the customisation dialog, and leads from the mode back to the mission
 * choice. The mode itself is one object, made on first use.
 */
#include "GUI_CustomiseMission.h"

#include "APP_Game.h"
#include "GUI_CustomiseDialog.h"

void GUI_CustomiseMission::OpenWindow()
{
    GUI_CustomiseDialog::Create();
}

void GUI_CustomiseMission::CloseWindow()
{
    GUI_CustomiseDialog::Close();
}

void GUI_CustomiseMission::Leave()
{
    GetGame().SetGameMode(APP_Game::MODE_CHOOSEMISSION);
}

GUI_CustomiseMission& GUI_GetCustomiseMission()
{
    static GUI_CustomiseMission mode;
    return mode;
}
