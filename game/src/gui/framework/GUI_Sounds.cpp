#include "GUI_Sounds.h"

GUI_Sounds& GUI_GetSounds()
{
    static GUI_Sounds sounds;
    return sounds;
}
