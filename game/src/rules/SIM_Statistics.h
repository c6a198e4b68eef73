#pragma once
// The player's lifetime record across all games: named counters, the missions beaten and the
// time the program has been in use with its window in focus. Kept in "stats.ini" in the user
// folder; written atomically, a failed write is reported.

#include "GTimer.h"

#include <string>
#include <vector>

class SIM_Statistics
{
  public:
    struct Statistic
    {
        std::string Name;
        float Value = 0;
    };

    // Starts the application timer.
    SIM_Statistics();

    // Reads "stats.ini" of the user folder into an empty record.
    void Load();
    // Drops the record held and reads the user folder's: another folder's, or the same
    // folder's as it stands now.
    void Reload();
    // Writes "stats.ini"; false, with an error in the log, when it could not be written.
    bool Save();
    // An existing statistic is changed and the file saved at once; a new one is appended and
    // reaches the file with the next save.
    void SetStatistic(const std::string& name, float value);
    void ChangeStatistic(const std::string& name, float delta);
    // Sets a statistic, or appends it, without writing the file (a saved game's own
    // statistics coming back). False, changing nothing, for a name the file could not hold.
    bool RestoreStatistic(const std::string& name, float value);
    // 0 for an unknown name.
    float GetStatistic(const std::string& name) const;
    // Appends a mission not listed yet and saves; a name that could not be written into the
    // file and read back is refused.
    void SetMissionBeaten(const std::string& mission);
    bool IsMissionBeaten(const std::string& mission) const;
    void PauseAppTimer(bool pause);
    float GetAppTimeInSeconds();

    // "<user folder>/stats.ini"; "" while no user folder is set.
    static std::string FilePath();

    std::vector<Statistic> All; // in the order first seen
    GTimer AppTimer;
    std::vector<std::string> MissionsBeaten; // in the order first won, without repeats

  private:
    Statistic* Find(const std::string& name);
};

SIM_Statistics& SIM_GetStatistics();
