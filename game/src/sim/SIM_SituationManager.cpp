#include "SIM_SituationManager.h"

#include "APP_ModSupport.h"
#include "CSpreadsheet.h"
#include "TextHelpers.h"
#include "GDebugEngine.h"
#include "GFile.h"
#include "SIM_Situation.h"

namespace
{
const char* const SITUATIONS_FILE = "data/simulation/situations.csv";
} // namespace

void SIM_SituationManager::Initialise()
{
    Release();
    InitialiseFromFile(SITUATIONS_FILE);
    for (const std::string& mod : APP_GetModSupport().EnabledFolders)
    {
        std::string path = mod + "/" + SITUATIONS_FILE;
        if (GFile::FileExists(path))
            InitialiseFromFile(path);
    }
}

void SIM_SituationManager::InitialiseFromFile(const std::string& path)
{
    std::unique_ptr<CSpreadsheet> sheet = CSpreadsheet::Create(path);
    GAssert(sheet != nullptr, __FILE__, __LINE__, "%s", "psheet");
    if (!sheet)
        return;
    for (size_t i = 0; i < sheet->Rows.size(); ++i)
    {
        const std::string& row = sheet->Rows[i];
        const GDataSource source(sheet->Where(i));
        SIM_Situation* situation = new SIM_Situation();
        if (situation->Initialise(row))
            Situations.push_back(situation);
        else
            delete situation; // a row of an unknown department, already reported
    }
}

void SIM_SituationManager::ResolveConnections()
{
    for (SIM_Situation* situation : Situations)
        situation->InitialiseConnections();
}

void SIM_SituationManager::NextTurn()
{
    for (SIM_Situation* situation : Situations)
        situation->NextTurn();
}

void SIM_SituationManager::Release()
{
    for (SIM_Situation* situation : Situations)
        delete situation;
    Situations.clear();
}

SIM_Situation* SIM_SituationManager::GetSituation(const std::string& name) const
{
    for (SIM_Situation* situation : Situations)
    {
        if (situation->Name == name)
            return situation;
    }
    return nullptr;
}

SIM_SituationManager& SIM_GetSituationsManager()
{
    static SIM_SituationManager instance;
    return instance;
}
