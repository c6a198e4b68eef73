/*
 * Keeps the current notice hooks in the one slot for their type.
 */
#include "SIM_NoticeHooks.h"

#include "SIM_HookSlot.h"

SIM_NoticeHooks& SIM_GetNoticeHooks()
{
    return SIM_GetHookSlot<SIM_NoticeHooks>().Get();
}

void SIM_SetNoticeHooks(SIM_NoticeHooks* hooks)
{
    SIM_GetHookSlot<SIM_NoticeHooks>().Set(hooks);
}
