#pragma once
// The compass history: one entry per won election across all games and runs of the program,
// oldest first, at most MAX_ENTRIES. Kept in "compass.ini" in the user folder, written
// atomically; a failed write is reported.

#include "SIM_CompassEntry.h"

#include <memory>
#include <string>
#include <vector>

class SIM_CompassManager
{
  public:
    static constexpr size_t MAX_ENTRIES = 50;

    // Reads "compass.ini".
    SIM_CompassManager();
    virtual ~SIM_CompassManager() = default;

    // Reads "compass.ini" when the history is empty; does nothing otherwise.
    void Load();
    // Replaces "compass.ini" with the whole history; false, with an error in the log, when it
    // could not be written.
    bool Save();
    // Records the current government, keeping the MAX_ENTRIES - 1 oldest entries, and saves.
    void AddNewEntry();
    // Keeps the MAX_ENTRIES - 1 oldest entries.
    void PruneOldEntries();
    void Clear();

    // "<user folder>/compass.ini"; "" while no user folder is set.
    static std::string FilePath();

    std::vector<std::unique_ptr<SIM_CompassEntry>> Entries; // oldest first
};

SIM_CompassManager& SIM_GetCompass();
