#pragma once
// The grudges: decaying neurons aimed at voter groups or perceptions. Every grudge joins the
// list when constructed and leaves it when destroyed; the list keeps them alive.

#include <vector>

class SIM_Grudge;

class SIM_GrudgeManager
{
  public:
    virtual ~SIM_GrudgeManager() = default;

    // Both destroy every grudge (a new game, a load, the model's release).
    void Initialise();
    void ClearGrudges();
    // Decays every grudge and destroys those that have become negligible.
    void NextTurn();

    void AddGrudge(SIM_Grudge* grudge);
    void RemoveGrudge(SIM_Grudge* grudge);

    std::vector<SIM_Grudge*> Grudges; // in order of creation
};

SIM_GrudgeManager& SIM_GetGrudgeManager();
