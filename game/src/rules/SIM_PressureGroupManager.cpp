#include "SIM_PressureGroupManager.h"

#include "SIM_PressureGroupBase.h"

SIM_PressureGroupManager::~SIM_PressureGroupManager()
{
    Close();
}

void SIM_PressureGroupManager::Open()
{
    Close();
}

void SIM_PressureGroupManager::NextTurn() {}

void SIM_PressureGroupManager::Close()
{
    for (SIM_PressureGroupBase* group : Groups)
        delete group;
    Groups.clear();
}

SIM_PressureGroupBase* SIM_PressureGroupManager::GetGroup(const std::string& name) const
{
    for (SIM_PressureGroupBase* group : Groups)
    {
        if (group->Name == name)
            return group;
    }
    return nullptr;
}

SIM_PressureGroupManager& SIM_GetPressureGroups()
{
    static SIM_PressureGroupManager instance;
    return instance;
}
