#pragma once
// Chooses what music plays. The audio layer replaces this file whole; until then there is
// no music.

class GUI_MusicManager
{
  public:
    // The per-frame step: fades and the end of a jingle.
    void Process() {}
    void UpdateMood() {}
};

GUI_MusicManager& GUI_GetMusic();
