#pragma once
// The attacks of the extremist groups, read from "data/simulation/attacks/*.txt" (the game's
// own data only) once the groups exist. Each turn, when the player allows assassinations, at
// most one viable attack fires: one of the most demanding that the groups can afford.

#include <cstdint>
#include <string>
#include <vector>

class SIM_Attack;

class SIM_AttackManager
{
  public:
    static constexpr const char* Folder = "data/simulation/attacks/";

    virtual ~SIM_AttackManager();

    // Deletes any attacks and reads them again; the last attack turn goes back to 0.
    void Open();
    // Deletes the attacks.
    void Close();
    // The first attack of that internal name; null when none.
    SIM_Attack* GetByName(const std::string& name) const;
    // Fires at most one viable attack.
    void NextTurn();

    int32_t LastAttackTurn = 0;       // the turn of the last assassination attempt
    std::vector<SIM_Attack*> Attacks; // owned, in folder-listing order
};

SIM_AttackManager& SIM_GetAttackManager();
