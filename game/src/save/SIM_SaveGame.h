#pragma once
// The saved-game writer. Only the end-of-turn autosave's entry point is here so far; until the
// writer exists nothing is saved and the save reports that it failed.

class SIM_SaveGame
{
  public:
    // Saves the current game under the name "autosave"; true when the file was written.
    static bool AutoSave();
};
