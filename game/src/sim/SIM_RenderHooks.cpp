#include "SIM_RenderHooks.h"

#include <atomic>

namespace
{
std::atomic<SIM_RenderHooks*> InstalledRenderHooks{nullptr};
} // namespace

SIM_RenderHooks& SIM_GetRenderHooks()
{
    static SIM_RenderHooks headless;
    SIM_RenderHooks* hooks = InstalledRenderHooks.load();
    return hooks ? *hooks : headless;
}

void SIM_SetRenderHooks(SIM_RenderHooks* hooks)
{
    InstalledRenderHooks.store(hooks);
}
