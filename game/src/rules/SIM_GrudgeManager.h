#pragma once
// The live grudges, in the order they were created, and their decay in the turn. A grudge
// whose value falls strictly between -0.01 and 0.01 is destroyed.

#include <string>
#include <vector>

class SIM_Grudge;

class SIM_GrudgeManager
{
  public:
    // A grudge whose value is closer to 0 than this (and not 0 itself) is removed.
    static constexpr float REMOVAL_BOUND = 0.01f;

    // Creates a grudge on the target; it lives in the manager's list. Hidden when its name is
    // "_hidden_".
    SIM_Grudge* SCR_CreateGrudge(const std::string& displayName, const std::string& name,
                                 const std::string& target, float value, float decay);
    // Called by the grudge's constructor and destructor.
    void AddGrudge(SIM_Grudge* grudge);
    void RemoveGrudge(SIM_Grudge* grudge);
    // Both destroy every grudge: a new game, a load, the model released.
    void Initialise();
    void ClearGrudges();
    // Decays every grudge, then destroys those that became negligible.
    void NextTurn();

    std::vector<SIM_Grudge*> Grudges; // each grudge keeps itself here while it lives
};

SIM_GrudgeManager& SIM_GetGrudgeManager();
