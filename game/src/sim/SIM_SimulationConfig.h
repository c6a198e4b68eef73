#pragma once
// The rules' named tuning constants, read once from section "config" of "data/simconfig.txt"
// (the game's own data only). A key the file lacks reads as 0.
//
// The first request may come from the worker or from a screen; the one reading is guarded,
// and the entries are only read afterwards. The numbers are converted once, when the file is
// read: the voters ask for them thousands of times a turn.

#include "IniLoader.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

class SIM_SimulationConfig
{
  public:
    static constexpr const char* FileName = "data/simconfig.txt";

    // Both read the file on first use.
    float Get(std::string_view key);
    bool Has(std::string_view key);
    // Reads the file unless it has been read; it is never read twice, whatever the outcome.
    void Load();

    bool IsLoaded() const { return BLoaded; }

  private:
    struct Hash
    {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    struct Number
    {
        float Value = 0;
        // Not a finite number: each request goes to the loader, which says so in the log.
        bool BBad = false;
    };

    IniLoader Loader;
    // The first entry of each key, as the loader's own look-up finds it.
    std::unordered_map<std::string, Number, Hash, std::equal_to<>> Numbers;
    std::atomic<bool> BLoaded{false};
    std::mutex LoadLock;
};

SIM_SimulationConfig& SIM_GetSimConfig();
// A number of the configuration, as the rules read them.
inline float SIM_ConfigValue(std::string_view key)
{
    return SIM_GetSimConfig().Get(key);
}
