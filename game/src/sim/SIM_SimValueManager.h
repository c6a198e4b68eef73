#pragma once
// The simulated values of the game's "data/simulation/simulation.csv" and of the same file of
// every enabled mod, in reading order (a mod's row is always a new value), and a cache of the
// values the voters read.

#include <string>
#include <vector>

class SIM_SimValue;

class SIM_SimValueManager
{
  public:
    enum CACHED_VALUE
    {
        EDUCATION = 0,
        NUM_CACHED_VALUES = 1,
    };

    // Values that other parts of the game look up by name: the data must define them.
    static const std::vector<std::string>& RequiredValues();

    SIM_SimValueManager() = default;
    virtual ~SIM_SimValueManager() = default;
    SIM_SimValueManager(const SIM_SimValueManager&) = delete;
    SIM_SimValueManager& operator=(const SIM_SimValueManager&) = delete;

    // Deletes every value, then reads the game's file and each enabled mod's. False, with one
    // error naming every missing value, when the data lacks a value the rules rely on: no game
    // may start then.
    bool Initialise();
    void InitialiseFromFile(const std::string& path);
    void ResolveConnections();
    void Release();
    // The first value of that name (exact, case-sensitive), or null.
    SIM_SimValue* GetSimValue(const std::string& name) const;
    // The values the rules rely on that the data lacks, in the order of the rules' list.
    std::vector<std::string> GetMissingValues() const;
    // Reports the missing values in one error; true when none is missing.
    bool CheckRequiredValues() const;

    std::vector<SIM_SimValue*> Values; // owned, in reading order
    SIM_SimValue* PCachedValues[NUM_CACHED_VALUES] = {};
};

SIM_SimValueManager& SIM_GetSimValueManager();
