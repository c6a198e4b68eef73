#include "SIM_PolicyManager.h"

#include "APP_ModSupport.h"
#include "CSpreadsheet.h"
#include "TextHelpers.h"
#include "GDebugEngine.h"
#include "GFile.h"
#include "GUI_PolicySliderConfig.h"
#include "SIM_Policy.h"

namespace
{
const char* const POLICIES_FILE = "data/simulation/policies.csv";
} // namespace

void SIM_PolicyManager::Initialise()
{
    Release();
    InitialiseFromFile(POLICIES_FILE);
    for (const std::string& mod : APP_GetModSupport().EnabledFolders)
    {
        std::string path = mod + "/" + POLICIES_FILE;
        if (GFile::FileExists(path))
            InitialiseFromFile(path);
    }
}

void SIM_PolicyManager::InitialiseFromFile(const std::string& path)
{
    std::unique_ptr<CSpreadsheet> sheet = CSpreadsheet::Create(path);
    GAssert(sheet != nullptr, __FILE__, __LINE__, "%s", "psheet");
    if (!sheet)
        return;
    for (size_t i = 0; i < sheet->Rows.size(); ++i)
    {
        const std::string& row = sheet->Rows[i];
        const GDataSource source(sheet->Where(i));
        SIM_Policy* policy = new SIM_Policy();
        if (policy->Initialise(row))
            Policies.push_back(policy);
        else
            delete policy; // a row of an unknown department, already reported
    }
}

void SIM_PolicyManager::Release()
{
    for (SIM_Policy* policy : Policies)
        delete policy;
    Policies.clear();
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
        float slider = policy->PSliderConfig ? policy->PSliderConfig->GetNotchSnap(0.5f) : 0.5f;
        policy->SetSlider(slider);
        policy->CalculateValue();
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
    for (SIM_Policy* policy : Policies)
    {
        if (policy->Name == name)
            return policy;
    }
    return nullptr;
}

SIM_PolicyManager& SIM_GetPolicyManager()
{
    static SIM_PolicyManager instance;
    return instance;
}
