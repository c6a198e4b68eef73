/*
 * Ties the options window's creation and closing to its mode's hooks.
 */
#include "GUI_Options.h"

#include "GUI_OptionsDialog.h"

void GUI_Options::OpenWindow()
{
    GUI_OptionsDialog::Create();
}

void GUI_Options::CloseWindow()
{
    GUI_OptionsDialog::Close();
}

GUI_Options& GUI_GetOptions()
{
    static GUI_Options mode;
    return mode;
}
