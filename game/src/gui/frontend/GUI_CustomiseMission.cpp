#include "GUI_CustomiseMission.h"

GUI_CustomiseMission& GUI_GetCustomiseMission()
{
    static GUI_CustomiseMission mode;
    return mode;
}
