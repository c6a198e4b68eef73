#pragma once
// A country to govern. Only what the simulation reads of it is here so far: its name, the
// path of its file (its override and script folders lie beside it), its names file, where
// the world economy's cycle starts and the factor of every policy's and situation's money.

#include <string>

class SIM_Mission
{
  public:
    // Introduces the starting policies at the start of a new game.
    void ApplyPolicies();

    std::string Name;
    std::string File;
    std::string NamesFile; // forenames and surnames of its people
    float EconomicCycleStart = 0;
    float WealthMod = 0; // "wealth_mod"; a mission file without it gives 0
};
