/*
 * Reads and replaces the screen transition hooks through one slot both functions share.
 */
#include "SIM_TransitionHooks.h"

#include "SIM_HookSlot.h"

SIM_TransitionHooks& SIM_GetTransitionHooks()
{
    return SIM_GetHookSlot<SIM_TransitionHooks>().Get();
}

void SIM_SetTransitionHooks(SIM_TransitionHooks* hooks)
{
    SIM_GetHookSlot<SIM_TransitionHooks>().Set(hooks);
}
