/*
 * Owns the policies and passes each stage of a game's start, and each turn, on to them in reading
 * order. Rows are read first and connected afterwards, in a separate pass over the whole list. The
 * game's file and the mods' files append to one list, so a name used twice finds the policy read
 * first.
 */
#include "SIM_PolicyManager.h"

#include "APP_ModSupport.h"
#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "GFindByName.h"
#include "GUI_PolicySliderConfig.h"
#include "SIM_Policy.h"
#include "SIM_RowObjects.h"
#include "TextHelpers.h"

namespace
{
const char* const POLICIES_FILE = "data/simulation/policies.csv";
} // namespace

void SIM_PolicyManager::Initialise()
{
    Release();
    APP_GetModSupport().ReadGameThenMods(POLICIES_FILE,
                                         [this](const std::string& path) { InitialiseFromFile(path); });
}

void SIM_PolicyManager::InitialiseFromFile(const std::string& path)
{
    SIM_ReadRowObjects(path, Policies);
}

void SIM_PolicyManager::Release()
{
    GDeleteAll(Policies);
}

void SIM_PolicyManager::ResolveConnections()
{
    for (SIM_Policy* policy : Policies)
        policy->InitialiseConnections();
}

void SIM_PolicyManager::ImplementUncancellablePolicies()
{
    for (SIM_Policy* policy : Policies)
    {
        if (policy->CanBeCancelled() || !policy->IsAllowed())
            continue;
        // The middle setting is moved onto a notch: with two notches 0.5 becomes 1, and without a
        // slider configuration it stays 0.5.
        float slider = policy->PSliderConfig ? policy->PSliderConfig->GetNotchSnap(0.5f) : 0.5f;
        policy->SetSlider(slider);
        policy->CalculateValue();
        // The 1 is the full fraction: these policies start completely in force and do not grow in
        // over their delay.
        policy->ForceImplemented(1);
    }
}

void SIM_PolicyManager::InitialiseFinanceHistories()
{
    for (SIM_Policy* policy : Policies)
        policy->InitialiseFinanceHistory();
}

void SIM_PolicyManager::NextTurn()
{
    for (SIM_Policy* policy : Policies)
        policy->NextTurn();
}

SIM_Policy* SIM_PolicyManager::GetPolicy(const std::string& name) const
{
    return GFindByName(Policies, name);
}

SIM_PolicyManager& SIM_GetPolicyManager()
{
    static SIM_PolicyManager instance;
    return instance;
}
