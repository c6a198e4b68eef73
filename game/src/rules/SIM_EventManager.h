#pragma once
// The events, read from the data files and the mods, which fire at random or by name.
// Only the steps the simulation passes call and the lookup by name are here so far.

#include <string>
#include <vector>

class SIM_Event;

class SIM_EventManager
{
  public:
    void Initialise();
    void ResolveConnections();
    void NextTurn();
    // Deletes the events.
    void Release();
    // The first event of that internal name; null when none.
    SIM_Event* GetEvent(const std::string& name) const;

    std::vector<SIM_Event*> Events; // owned
};

SIM_EventManager& SIM_GetEventManager();
