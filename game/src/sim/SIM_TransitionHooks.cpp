#include "SIM_TransitionHooks.h"

#include <atomic>

namespace
{
std::atomic<SIM_TransitionHooks*> InstalledTransitionHooks{nullptr};
} // namespace

SIM_TransitionHooks& SIM_GetTransitionHooks()
{
    static SIM_TransitionHooks headless;
    SIM_TransitionHooks* hooks = InstalledTransitionHooks.load();
    return hooks ? *hooks : headless;
}

void SIM_SetTransitionHooks(SIM_TransitionHooks* hooks)
{
    InstalledTransitionHooks.store(hooks);
}
