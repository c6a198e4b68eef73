#pragma once
// The cabinet and the pool of ministers.
// Only the steps the simulation passes call are here so far.

class SIM_MinisterManager
{
  public:
    void Initialise();
    void NextTurn();
    void PreLoad();
    void Release();
};

SIM_MinisterManager& SIM_GetMinisters();
