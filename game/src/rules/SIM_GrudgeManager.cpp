#include "SIM_GrudgeManager.h"

#include "GDebugEngine.h"
#include "SIM_Grudge.h"
#include "SIM_Neuron.h"

#include <algorithm>

SIM_Grudge* SIM_GrudgeManager::SCR_CreateGrudge(const std::string& displayName, const std::string& name,
                                                const std::string& target, float value, float decay)
{
    GAssert(SIM_Neuron::GetNeuronFromName(target) != nullptr, __FILE__, __LINE__, "%s", "ptarget");
    SIM_Grudge* grudge = new SIM_Grudge(); // kept by the list until destroyed here
    grudge->Name = name;
    grudge->GUIName = displayName;
    grudge->Initialise(decay, value, target);
    if (name == "_hidden_")
        grudge->BHidden = true;
    return grudge;
}

void SIM_GrudgeManager::AddGrudge(SIM_Grudge* grudge)
{
    Grudges.push_back(grudge);
}

void SIM_GrudgeManager::RemoveGrudge(SIM_Grudge* grudge)
{
    Grudges.erase(std::remove(Grudges.begin(), Grudges.end(), grudge), Grudges.end());
}

void SIM_GrudgeManager::Initialise()
{
    ClearGrudges();
}

void SIM_GrudgeManager::ClearGrudges()
{
    // Each destructor takes the grudge out of the list.
    while (!Grudges.empty())
        delete Grudges.front();
}

void SIM_GrudgeManager::NextTurn()
{
    std::vector<SIM_Grudge*> removals;
    for (SIM_Grudge* grudge : Grudges)
    {
        grudge->NextTurn();
        const float v = grudge->Value;
        if ((v > 0 && v < REMOVAL_BOUND) || (v < 0 && v > -REMOVAL_BOUND))
            removals.push_back(grudge);
    }
    for (SIM_Grudge* grudge : removals)
        delete grudge;
}

SIM_GrudgeManager& SIM_GetGrudgeManager()
{
    static SIM_GrudgeManager instance;
    return instance;
}
