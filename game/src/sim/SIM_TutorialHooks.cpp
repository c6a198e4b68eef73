/*
 * Reads and replaces the tutorial hooks through one slot both functions share.
 */
#include "SIM_TutorialHooks.h"

#include "SIM_HookSlot.h"

SIM_TutorialHooks& SIM_GetTutorialHooks()
{
    return SIM_GetHookSlot<SIM_TutorialHooks>().Get();
}

void SIM_SetTutorialHooks(SIM_TutorialHooks* hooks)
{
    SIM_GetHookSlot<SIM_TutorialHooks>().Set(hooks);
}
