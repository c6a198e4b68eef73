#pragma once
// The events, read from the data files and the mods, which fire at random or by name.
// Only the steps the simulation passes call are here so far.

class SIM_EventManager
{
  public:
    void Initialise();
    void ResolveConnections();
    void NextTurn();
    void Release();
};

SIM_EventManager& SIM_GetEventManager();
