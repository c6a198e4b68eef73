#include "GUI_Mods.h"

GUI_Mods& GUI_GetMods()
{
    static GUI_Mods mode;
    return mode;
}
