#pragma once
// The simulated values (economy, crime, health...).
// Only the steps the simulation passes call are here so far.

class SIM_SimValueManager
{
  public:
    void Initialise();
    void ResolveConnections();
    void Release();
};

SIM_SimValueManager& SIM_GetSimValueManager();
