#pragma once
// The rules' named tuning constants, read once from section "config" of "data/simconfig.txt"
// (the game's own data only). A key the file lacks reads as 0.
//
// The first request may come from the worker or from a screen; the one reading is guarded,
// and the entries are only read afterwards.

#include "IniLoader.h"

#include <atomic>
#include <mutex>
#include <string>

class SIM_SimulationConfig
{
  public:
    static constexpr const char* FileName = "data/simconfig.txt";

    // Both read the file on first use.
    float Get(const std::string& key);
    bool Has(const std::string& key);
    // Reads the file unless it has been read; it is never read twice, whatever the outcome.
    void Load();

    bool IsLoaded() const { return BLoaded; }

  private:
    IniLoader Loader;
    std::atomic<bool> BLoaded{false};
    std::mutex LoadLock;
};

SIM_SimulationConfig& SIM_GetSimConfig();
