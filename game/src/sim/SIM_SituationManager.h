#pragma once
// The situations of the game's "data/simulation/situations.csv" and of the same file of every
// enabled mod, in reading order (a mod's row is always a new situation), and their turn test.

#include <string>
#include <vector>

class SIM_Situation;

class SIM_SituationManager
{
  public:
    SIM_SituationManager() = default;
    virtual ~SIM_SituationManager() = default;
    SIM_SituationManager(const SIM_SituationManager&) = delete;
    SIM_SituationManager& operator=(const SIM_SituationManager&) = delete;

    // Deletes every situation, then reads the game's file and each enabled mod's.
    void Initialise();
    void InitialiseFromFile(const std::string& path);
    void ResolveConnections();
    // The start and stop test of every situation, before the neural pass.
    void NextTurn();
    void Release();
    // The first situation of that name (exact, case-sensitive), or null.
    SIM_Situation* GetSituation(const std::string& name) const;

    std::vector<SIM_Situation*> Situations; // owned, in reading order
};

SIM_SituationManager& SIM_GetSituationsManager();
