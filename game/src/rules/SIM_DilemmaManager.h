#pragma once
// The dilemmas. Only the steps the simulation passes call and the lookup by name are here so
// far.

#include <string>
#include <vector>

class SIM_Dilemma;

class SIM_DilemmaManager
{
  public:
    void Initialise();
    void ResolveConnections();
    void NextTurn();
    // Deletes the dilemmas.
    void Release();
    // The first dilemma of that internal name; null when none.
    SIM_Dilemma* GetDilemma(const std::string& name) const;

    std::vector<SIM_Dilemma*> Dilemmas; // owned
};

SIM_DilemmaManager& SIM_GetDilemmaManager();
