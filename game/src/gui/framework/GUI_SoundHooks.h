#pragma once
// The model's way to the real sound player and music manager (in place of the headless hooks).

#include "SIM_SoundHooks.h"

class GUI_SoundHooks : public SIM_SoundHooks
{
  public:
    // A script's "PlaySound" and the spin results: not positioned, both flags clear.
    int Play2DSound(const std::string& name, float volume) override;
    // The end of the new-game and next-turn jobs.
    void UpdateMood() override;

    // Installs the one process-wide instance as the model's hooks.
    static void Install();
};
