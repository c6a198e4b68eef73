#include "SIM_PressureGroupManager.h"

void SIM_PressureGroupManager::Open() {}

void SIM_PressureGroupManager::NextTurn() {}

void SIM_PressureGroupManager::Close() {}

SIM_PressureGroupManager& SIM_GetPressureGroups()
{
    static SIM_PressureGroupManager instance;
    return instance;
}
