#pragma once
// A country to govern. Only what the simulation reads of it is here so far: its name, the
// path of its file (its override and script folders lie beside it), its names file and where
// the world economy's cycle starts.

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
};
