#include "SIM_MinisterManager.h"

#include "SIM_Minister.h"

#include <algorithm>

void SIM_MinisterManager::Initialise() {}

void SIM_MinisterManager::NextTurn() {}

void SIM_MinisterManager::PreLoad()
{
    Release();
}

void SIM_MinisterManager::Release()
{
    // Each destructor takes the minister out of the pool.
    while (!Ministers.empty())
        delete Ministers.front();
}

void SIM_MinisterManager::AddMinister(SIM_Minister* minister)
{
    Ministers.push_back(minister);
}

void SIM_MinisterManager::RemoveMinister(SIM_Minister* minister)
{
    Ministers.erase(std::remove(Ministers.begin(), Ministers.end(), minister), Ministers.end());
}

SIM_Minister* SIM_MinisterManager::GetMinisterByFullName(const std::string& name) const
{
    for (SIM_Minister* minister : Ministers)
    {
        if (minister->FullName == name)
            return minister;
    }
    return nullptr;
}

SIM_MinisterManager& SIM_GetMinisters()
{
    static SIM_MinisterManager instance;
    return instance;
}
