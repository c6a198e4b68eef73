#pragma once
// The cabinet and the pool of ministers.
// Only the steps the simulation passes call and the pool itself are here so far.

#include <string>
#include <vector>

class SIM_Minister;

class SIM_MinisterManager
{
  public:
    void Initialise();
    void NextTurn();
    // Both delete every minister of the pool.
    void PreLoad();
    void Release();

    // Called by the minister's constructor and destructor.
    void AddMinister(SIM_Minister* minister);
    void RemoveMinister(SIM_Minister* minister);
    // The first minister of the pool with exactly that full name; null when none.
    SIM_Minister* GetMinisterByFullName(const std::string& name) const;

    std::vector<SIM_Minister*> Ministers; // the pool, in creation order; owned
};

SIM_MinisterManager& SIM_GetMinisters();
