#include "SIM_MissionOptions.h"

#include <algorithm>

void SIM_MissionOptions::AddOption(const std::string& name)
{
    if (!IsOptionActive(name))
        ActiveOptions.push_back(name);
}

bool SIM_MissionOptions::IsOptionActive(const std::string& name) const
{
    return std::find(ActiveOptions.begin(), ActiveOptions.end(), name) != ActiveOptions.end();
}

SIM_MissionOptions& SIM_GetMissionOptions()
{
    static SIM_MissionOptions instance;
    return instance;
}
