#pragma once
// The live particle emitters, drawn once per frame by whoever shows particles, and the
// finished ones kept for reuse by the next emitter of the same effect.

#include "Utilities.h"

#include <list>
#include <string>

class GUI_ParticleEmmiter;

class GUI_ParticleManager
{
  public:
    // Deletes every emitter and configuration and reads the configurations again.
    static void Open(const std::string& folder = "data/particles");
    // Starts the named effect at a screen position; the manager owns the emitter.
    static GUI_ParticleEmmiter* CreateEmmiter(const char* name, V2 position);
    // Steps and draws the live emitters, then retires those that have finished.
    static void Draw();
    // Deletes the live emitters at once; the retired ones stay for reuse.
    static void KillActiveEmmiters();
    // Deletes every emitter, live and retired.
    static void DeleteAll();

    static inline std::list<GUI_ParticleEmmiter*> Emmiters;
    static inline std::list<GUI_ParticleEmmiter*> CachedEmmiters;
};
