/*
 * Reads and replaces the sound hooks through one slot both functions share.
 */
#include "SIM_SoundHooks.h"

#include "SIM_HookSlot.h"

SIM_SoundHooks& SIM_GetSoundHooks()
{
    return SIM_GetHookSlot<SIM_SoundHooks>().Get();
}

void SIM_SetSoundHooks(SIM_SoundHooks* hooks)
{
    SIM_GetHookSlot<SIM_SoundHooks>().Set(hooks);
}
