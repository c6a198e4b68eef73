#pragma once
// The parties, their members and activists.
// Only the steps the simulation passes call are here so far.

class SIM_PartyManager
{
  public:
    void Initialise();
    void NextTurn();
    void Release();
};

SIM_PartyManager& SIM_GetPartyManager();
