#include "SIM_EventManager.h"

#include "SIM_Event.h"

void SIM_EventManager::Initialise() {}

void SIM_EventManager::ResolveConnections() {}

void SIM_EventManager::NextTurn() {}

void SIM_EventManager::Release()
{
    for (SIM_Event* event : Events)
        delete event;
    Events.clear();
}

SIM_Event* SIM_EventManager::GetEvent(const std::string& name) const
{
    for (SIM_Event* event : Events)
    {
        if (event->Name == name)
            return event;
    }
    return nullptr;
}

SIM_EventManager& SIM_GetEventManager()
{
    static SIM_EventManager instance;
    return instance;
}
