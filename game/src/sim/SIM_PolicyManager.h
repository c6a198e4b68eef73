#pragma once
// Every policy: read from the game's "data/simulation/policies.csv" and then the same file of
// every enabled mod (a mod's row is always a new policy, even with a name already read),
// connected, introduced at the start of a game when uncancellable, stepped each turn and
// found by name.

#include <string>
#include <vector>

class SIM_Policy;

class SIM_PolicyManager
{
  public:
    SIM_PolicyManager() = default;
    virtual ~SIM_PolicyManager() = default;
    SIM_PolicyManager(const SIM_PolicyManager&) = delete;
    SIM_PolicyManager& operator=(const SIM_PolicyManager&) = delete;

    // Deletes every policy, then reads the game's file and each enabled mod's.
    void Initialise();
    void InitialiseFromFile(const std::string& path);
    void Release();
    void ResolveConnections();
    void ImplementUncancellablePolicies();
    void InitialiseFinanceHistories();
    void NextTurn();
    // The first policy of that name; null, silently, when none.
    SIM_Policy* GetPolicy(const std::string& name) const;

    std::vector<SIM_Policy*> Policies; // owned, in reading order
};

SIM_PolicyManager& SIM_GetPolicyManager();
