#pragma once
// The policies: reading them, introducing the uncancellable ones and driving them each turn.
// Only the steps the simulation passes call are here so far.

class SIM_PolicyManager
{
  public:
    void Initialise();
    void ResolveConnections();
    void ImplementUncancellablePolicies();
    void NextTurn();
    void InitialiseFinanceHistories();
    void Release();
};

SIM_PolicyManager& SIM_GetPolicyManager();
