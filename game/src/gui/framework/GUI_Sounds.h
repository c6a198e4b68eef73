#pragma once
// The one sound player. The audio layer replaces this file whole; until then every sound is
// silent.

#include <string>

// The interface sounds.
enum SOUNDID
{
    SOUND_CLICK = 0,
    SOUND_MOUSEOVER = 1,
    SOUND_HEAVYCLICK = 2,
    SOUND_SCROLL = 3,
};

class GUI_Sounds
{
  public:
    void Initialise() {}
    void Process() {}
    void PauseSounds() {}
    void ResumeSounds() {}
    // The source id, or -1 when nothing plays.
    int Play2DSound(const std::string& name, float volume, bool, bool) { return -1; }
    int PlayGUISound(SOUNDID id, float volume) { return -1; }
    void StopSound(int id) {}
};

GUI_Sounds& GUI_GetSounds();
