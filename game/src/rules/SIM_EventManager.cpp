#include "SIM_EventManager.h"

void SIM_EventManager::Initialise() {}

void SIM_EventManager::ResolveConnections() {}

void SIM_EventManager::NextTurn() {}

void SIM_EventManager::Release() {}

SIM_EventManager& SIM_GetEventManager()
{
    static SIM_EventManager instance;
    return instance;
}
