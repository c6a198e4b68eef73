#include "SIM_PartyManager.h"

void SIM_PartyManager::Initialise() {}

void SIM_PartyManager::NextTurn() {}

void SIM_PartyManager::Release() {}

SIM_PartyManager& SIM_GetPartyManager()
{
    static SIM_PartyManager instance;
    return instance;
}
