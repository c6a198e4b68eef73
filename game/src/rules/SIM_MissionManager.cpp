#include "SIM_MissionManager.h"

#include "GDebugEngine.h"

void SIM_MissionManager::SetCurrent(SIM_Mission* mission)
{
    GAssert(mission != nullptr, __FILE__, __LINE__, "%s", "pcurrent");
    PCurrent = mission;
}

SIM_Mission* SIM_MissionManager::GetCurrent() const
{
    GAssert(PCurrent != nullptr, __FILE__, __LINE__, "%s", "PCurrent");
    return PCurrent;
}

SIM_MissionManager& SIM_GetMissions()
{
    static SIM_MissionManager instance;
    return instance;
}
