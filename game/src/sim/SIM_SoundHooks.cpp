#include "SIM_SoundHooks.h"

#include <atomic>

namespace
{
std::atomic<SIM_SoundHooks*> Installed{nullptr};
} // namespace

SIM_SoundHooks& SIM_GetSoundHooks()
{
    static SIM_SoundHooks headless;
    SIM_SoundHooks* hooks = Installed.load();
    return hooks ? *hooks : headless;
}

void SIM_SetSoundHooks(SIM_SoundHooks* hooks)
{
    Installed.store(hooks);
}
