/*
 * Reads and replaces the window hooks through the single slot kept for their type.
 */
#include "SIM_WindowHooks.h"

#include "SIM_HookSlot.h"

SIM_WindowHooks& SIM_GetWindowHooks()
{
    return SIM_GetHookSlot<SIM_WindowHooks>().Get();
}

void SIM_SetWindowHooks(SIM_WindowHooks* hooks)
{
    SIM_GetHookSlot<SIM_WindowHooks>().Set(hooks);
}
