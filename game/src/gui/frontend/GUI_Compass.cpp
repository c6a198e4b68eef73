/*
 * Opens the compass dialog with the front end as origin, and closes it again.
 */
#include "GUI_Compass.h"

#include "GUI_CompassDialog.h"

void GUI_Compass::OpenWindow()
{
    GUI_CompassDialog::Create(GUI_CompassDialog::ORIGIN_FRONTEND);
}

void GUI_Compass::CloseWindow()
{
    GUI_CompassDialog::Close();
}

GUI_Compass& GUI_GetCompass()
{
    static GUI_Compass mode;
    return mode;
}
