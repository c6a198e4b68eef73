#pragma once
// How the model reaches sound effects and music. Without a window nothing is played.
//
// The interface layer installs its own at start-up; the object must live until replaced.

#include <string>

class SIM_SoundHooks
{
  public:
    virtual ~SIM_SoundHooks() = default;

    // Plays the named sound once at volume x the effects and master volumes; the source id, or
    // -1 when nothing is played.
    virtual int Play2DSound(const std::string& name, float volume) { return -1; }
    // Chooses the mood music from the share of voters for the player.
    virtual void UpdateMood() {}
};

SIM_SoundHooks& SIM_GetSoundHooks();
// Installs the screens' own; null puts back the one that does nothing.
void SIM_SetSoundHooks(SIM_SoundHooks* hooks);
