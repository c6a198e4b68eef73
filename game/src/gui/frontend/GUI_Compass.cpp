#include "GUI_Compass.h"

GUI_Compass& GUI_GetCompass()
{
    static GUI_Compass mode;
    return mode;
}
