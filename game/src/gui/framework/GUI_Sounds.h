#pragma once
// The one sound player. The audio layer replaces this file whole; until then every sound is
// silent.

#include <string>

class GUI_Sounds
{
  public:
    void Initialise() {}
    void Process() {}
    void PauseSounds() {}
    void ResumeSounds() {}
    // The source id, or -1 when nothing plays.
    int Play2DSound(const std::string& name, float volume, bool, bool) { return -1; }
    // Pan -10 (left) to 10 (right).
    int PlayPannedSound(const std::string& name, float volume, float pan) { return -1; }
};

GUI_Sounds& GUI_GetSounds();
