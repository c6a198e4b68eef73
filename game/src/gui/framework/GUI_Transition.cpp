#include "GUI_Transition.h"

GUI_Transition& GUI_GetTransition()
{
    static GUI_Transition transition;
    return transition;
}
