#include "SIM_SimulationConfig.h"

void SIM_SimulationConfig::Load()
{
    std::lock_guard<std::mutex> guard(LoadLock);
    if (BLoaded)
        return;
    Loader.LoadSection("config", FileName);
    BLoaded = true;
}

float SIM_SimulationConfig::Get(const std::string& key)
{
    if (!BLoaded)
        Load();
    return Loader.GetValueF(key, 0);
}

bool SIM_SimulationConfig::Has(const std::string& key)
{
    if (!BLoaded)
        Load();
    return Loader.HasValue(key);
}

SIM_SimulationConfig& SIM_GetSimConfig()
{
    static SIM_SimulationConfig config;
    return config;
}
