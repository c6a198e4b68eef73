#include "SIM_MinisterManager.h"

void SIM_MinisterManager::Initialise() {}

void SIM_MinisterManager::NextTurn() {}

void SIM_MinisterManager::PreLoad() {}

void SIM_MinisterManager::Release() {}

SIM_MinisterManager& SIM_GetMinisters()
{
    static SIM_MinisterManager instance;
    return instance;
}
