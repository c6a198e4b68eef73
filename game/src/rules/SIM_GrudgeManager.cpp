/*
 * Ages the grudges and deletes the faded ones, relying on each grudge's own constructor and
 * destructor to call AddGrudge and RemoveGrudge.
 */
#include "SIM_GrudgeManager.h"

#include "SIM_Grudge.h"

#include <algorithm>

void SIM_GrudgeManager::Initialise()
{
    ClearGrudges();
}

void SIM_GrudgeManager::ClearGrudges()
{
    // Each grudge takes itself off the list as it goes.
    while (!Grudges.empty())
        delete Grudges.back();
}

void SIM_GrudgeManager::NextTurn()
{
    // Deleting a grudge erases it from Grudges, which would break the loop below, so faded ones
    // are gathered first. For example, 0.02 halved to 0.01 stays, then 0.005 goes.
    std::vector<SIM_Grudge*> expired;
    for (SIM_Grudge* grudge : Grudges)
    {
        grudge->NextTurn();
        float v = grudge->Value;
        if ((v > 0 && v < 0.01f) || (v < 0 && v > -0.01f))
            expired.push_back(grudge);
    }
    for (SIM_Grudge* grudge : expired)
        delete grudge;
}

void SIM_GrudgeManager::AddGrudge(SIM_Grudge* grudge)
{
    Grudges.push_back(grudge);
}

void SIM_GrudgeManager::RemoveGrudge(SIM_Grudge* grudge)
{
    Grudges.erase(std::remove(Grudges.begin(), Grudges.end(), grudge), Grudges.end());
}

SIM_GrudgeManager& SIM_GetGrudgeManager()
{
    static SIM_GrudgeManager instance;
    return instance;
}
