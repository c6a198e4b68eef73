#include "GUI_MainMenu.h"

GUI_MainMenu& GUI_GetMainMenu()
{
    static GUI_MainMenu mode;
    return mode;
}
