/*
 * Gets and replaces the screen-state hooks through the slot for their type.
 */
#include "SIM_ScreenStateHooks.h"

#include "SIM_HookSlot.h"

SIM_ScreenStateHooks& SIM_GetScreenStateHooks()
{
    return SIM_GetHookSlot<SIM_ScreenStateHooks>().Get();
}

void SIM_SetScreenStateHooks(SIM_ScreenStateHooks* hooks)
{
    SIM_GetHookSlot<SIM_ScreenStateHooks>().Set(hooks);
}
