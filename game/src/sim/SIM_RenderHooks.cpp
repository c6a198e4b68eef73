#include "SIM_RenderHooks.h"

#include <atomic>

namespace
{
std::atomic<SIM_RenderHooks*> Installed{nullptr};
} // namespace

SIM_RenderHooks& SIM_GetRenderHooks()
{
    static SIM_RenderHooks headless;
    SIM_RenderHooks* hooks = Installed.load();
    return hooks ? *hooks : headless;
}

void SIM_SetRenderHooks(SIM_RenderHooks* hooks)
{
    Installed.store(hooks);
}
