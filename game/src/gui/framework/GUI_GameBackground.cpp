#include "GUI_GameBackground.h"

GUI_GameBackground& GUI_GetGameBackground()
{
    static GUI_GameBackground background;
    return background;
}
