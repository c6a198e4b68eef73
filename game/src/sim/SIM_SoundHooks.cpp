#include "SIM_SoundHooks.h"

#include <atomic>

namespace
{
std::atomic<SIM_SoundHooks*> InstalledSoundHooks{nullptr};
} // namespace

SIM_SoundHooks& SIM_GetSoundHooks()
{
    static SIM_SoundHooks headless;
    SIM_SoundHooks* hooks = InstalledSoundHooks.load();
    return hooks ? *hooks : headless;
}

void SIM_SetSoundHooks(SIM_SoundHooks* hooks)
{
    InstalledSoundHooks.store(hooks);
}
