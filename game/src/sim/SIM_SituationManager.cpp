/*
 * Owns the situations read from the game's file and then the mods', and passes each step on to
 * them in list order. Initialise must come first and ResolveConnections only once the model's
 * other neurons exist, since links refer to them by name. NextTurn then lets each situation test
 * its thresholds.
 */
#include "SIM_SituationManager.h"

#include "APP_ModSupport.h"
#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "GFindByName.h"
#include "SIM_RowObjects.h"
#include "SIM_Situation.h"
#include "TextHelpers.h"

namespace
{
const char* const SITUATIONS_FILE = "data/simulation/situations.csv";
} // namespace

void SIM_SituationManager::Initialise()
{
    // Deletes the last game's situations, so that a second Initialise does not keep them beside
    // the new ones.
    Release();
    APP_GetModSupport().ReadGameThenMods(SITUATIONS_FILE,
                                         [this](const std::string& path) { InitialiseFromFile(path); });
}

void SIM_SituationManager::InitialiseFromFile(const std::string& path)
{
    SIM_ReadRowObjects(path, Situations);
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
    GDeleteAll(Situations);
}

SIM_Situation* SIM_SituationManager::GetSituation(const std::string& name) const
{
    return GFindByName(Situations, name);
}

SIM_SituationManager& SIM_GetSituationsManager()
{
    static SIM_SituationManager instance;
    return instance;
}
