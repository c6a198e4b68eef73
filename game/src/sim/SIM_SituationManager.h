#pragma once
// The situations, which start and stop at their thresholds.
// Only the steps the simulation passes call are here so far.

class SIM_SituationManager
{
  public:
    void Initialise();
    void ResolveConnections();
    void NextTurn();
    void Release();
};

SIM_SituationManager& SIM_GetSituationsManager();
