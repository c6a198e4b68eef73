#pragma once
// The attacks of the extremist groups. Only the lookup by name is here so far.

#include <string>
#include <vector>

class SIM_Attack;

class SIM_AttackManager
{
  public:
    // Deletes the attacks.
    void Release();
    // The first attack of that internal name; null when none.
    SIM_Attack* GetByName(const std::string& name) const;

    std::vector<SIM_Attack*> Attacks; // owned
};

SIM_AttackManager& SIM_GetAttackManager();
