#include "SIM_TutorialHooks.h"

#include <atomic>

namespace
{
std::atomic<SIM_TutorialHooks*> Installed{nullptr};
} // namespace

SIM_TutorialHooks& SIM_GetTutorialHooks()
{
    static SIM_TutorialHooks headless;
    SIM_TutorialHooks* hooks = Installed.load();
    return hooks ? *hooks : headless;
}

void SIM_SetTutorialHooks(SIM_TutorialHooks* hooks)
{
    Installed.store(hooks);
}
