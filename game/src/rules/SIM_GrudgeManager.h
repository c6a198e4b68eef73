#pragma once
// The grudges: decaying neurons aimed at voter groups or perceptions.
// Only the steps the simulation passes call are here so far.

class SIM_GrudgeManager
{
  public:
    void Initialise();
    void NextTurn();
    void ClearGrudges();
};

SIM_GrudgeManager& SIM_GetGrudgeManager();
