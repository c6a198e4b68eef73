/*
 * Opens and closes the mission browser for its mode, a single object made on first use.
 */
#include "GUI_ChooseMission.h"

#include "GUI_MissionBrowser.h"

void GUI_ChooseMission::OpenWindow()
{
    GUI_MissionBrowser::Create();
}

void GUI_ChooseMission::CloseWindow()
{
    GUI_MissionBrowser::Close();
}

GUI_ChooseMission& GUI_GetChooseMission()
{
    static GUI_ChooseMission mode;
    return mode;
}
