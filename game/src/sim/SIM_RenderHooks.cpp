/*
 * Gets and replaces the render hooks through the one slot both functions name.
 */
#include "SIM_RenderHooks.h"

#include "SIM_HookSlot.h"

SIM_RenderHooks& SIM_GetRenderHooks()
{
    return SIM_GetHookSlot<SIM_RenderHooks>().Get();
}

void SIM_SetRenderHooks(SIM_RenderHooks* hooks)
{
    SIM_GetHookSlot<SIM_RenderHooks>().Set(hooks);
}
