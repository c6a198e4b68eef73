#include "SIM_GrudgeManager.h"

void SIM_GrudgeManager::Initialise() {}

void SIM_GrudgeManager::NextTurn() {}

void SIM_GrudgeManager::ClearGrudges() {}

SIM_GrudgeManager& SIM_GetGrudgeManager()
{
    static SIM_GrudgeManager instance;
    return instance;
}
