#pragma once
// The saved-game reader. Only the reload after the end-of-turn autosave is here so far.

class SIM_LoadGame
{
  public:
    // Loads the save named "autosave" on the calling thread.
    static void AutoLoad();
};
