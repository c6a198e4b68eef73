#include "SIM_ScreenHooks.h"

#include <atomic>

namespace
{
std::atomic<SIM_ScreenHooks*> Installed{nullptr};
} // namespace

SIM_ScreenHooks& SIM_GetScreenHooks()
{
    static SIM_ScreenHooks headless;
    SIM_ScreenHooks* hooks = Installed.load();
    return hooks ? *hooks : headless;
}

void SIM_SetScreenHooks(SIM_ScreenHooks* hooks)
{
    Installed.store(hooks);
}
