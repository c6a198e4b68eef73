#include "SIM_TutorialHooks.h"

#include <atomic>

namespace
{
std::atomic<SIM_TutorialHooks*> InstalledTutorialHooks{nullptr};
} // namespace

SIM_TutorialHooks& SIM_GetTutorialHooks()
{
    static SIM_TutorialHooks headless;
    SIM_TutorialHooks* hooks = InstalledTutorialHooks.load();
    return hooks ? *hooks : headless;
}

void SIM_SetTutorialHooks(SIM_TutorialHooks* hooks)
{
    InstalledTutorialHooks.store(hooks);
}
