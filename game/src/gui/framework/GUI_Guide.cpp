/*
 * Both functions share one hook slot, which holds the current guide.
 */
#include "GUI_Guide.h"

#include "SIM_HookSlot.h"

GUI_Guide& GUI_GetGuide()
{
    return SIM_GetHookSlot<GUI_Guide>().Get();
}

void GUI_SetGuide(GUI_Guide* guide)
{
    SIM_GetHookSlot<GUI_Guide>().Set(guide);
}
