/*
 * Hands out the installed screen hooks from an atomic pointer, or a do-nothing base object while
 * none is installed.
 */
#include "SIM_ScreenHooks.h"

#include <atomic>

namespace
{
std::atomic<SIM_ScreenHooks*> InstalledScreenHooks{nullptr};
} // namespace

SIM_ScreenHooks& SIM_GetScreenHooks()
{
    static SIM_ScreenHooks headless;
    SIM_ScreenHooks* hooks = InstalledScreenHooks.load();
    return hooks ? *hooks : headless;
}

void SIM_SetScreenHooks(SIM_ScreenHooks* hooks)
{
    InstalledScreenHooks.store(hooks);
}
