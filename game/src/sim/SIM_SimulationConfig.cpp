/*
 * Fills a map of numbers from a section of a text file on first use and answers look-ups from it.
 * Get and Has test BLoaded without the lock and call Load only while it is unset. Load tests it
 * again under the lock, so of several threads arriving together one reads the file.
 */
#include "SIM_SimulationConfig.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

void SIM_SimulationConfig::Load()
{
    std::lock_guard<std::mutex> guard(LoadLock);
    if (BLoaded)
        return;
    Loader.LoadSection("config", FileName);
    for (const IniLoader::KeyValue& entry : Loader.GetEntries())
    {
        if (Numbers.count(entry.Key))
            continue;
        // As the loader reads a number: empty is the default 0, the rest as atof reads it.
        Number number;
        if (!entry.Value.empty())
        {
            const double value = std::atof(entry.Value.c_str());
            // Tested before the cast: 1e300 is finite as a double but too large for a float.
            number.BBad = !std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX);
            number.Value = number.BBad ? 0.0f : static_cast<float>(value);
        }
        Numbers.emplace(entry.Key, number);
    }
    // Set last, because a thread that sees the flag reads the map without the lock.
    BLoaded = true;
}

float SIM_SimulationConfig::Get(std::string_view key)
{
    if (!BLoaded)
        Load();
    auto found = Numbers.find(key);
    if (found == Numbers.end())
        return 0;
    if (found->second.BBad)
        return Loader.GetValueF(std::string(key), 0);
    return found->second.Value;
}

bool SIM_SimulationConfig::Has(std::string_view key)
{
    if (!BLoaded)
        Load();
    return Numbers.count(key) > 0;
}

SIM_SimulationConfig& SIM_GetSimConfig()
{
    static SIM_SimulationConfig config;
    return config;
}
