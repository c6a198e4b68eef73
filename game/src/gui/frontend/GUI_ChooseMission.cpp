#include "GUI_ChooseMission.h"

GUI_ChooseMission& GUI_GetChooseMission()
{
    static GUI_ChooseMission mode;
    return mode;
}
