/*
 * Loads the simulated values from the game's spreadsheet and then the mods', owns them and finds
 * them by name. Initialise drops the previous set, reads the rows, caches the education value and
 * checks that the required names are there. ResolveConnections is a separate, later step because
 * links need every neuron to exist.
 */
#include "SIM_SimValueManager.h"

#include "APP_ModSupport.h"
#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "GFindByName.h"
#include "SIM_RowObjects.h"
#include "SIM_SimValue.h"
#include "TextHelpers.h"

namespace
{
const char* const VALUES_FILE = "data/simulation/simulation.csv";
} // namespace

const std::vector<std::string>& SIM_SimValueManager::RequiredValues()
{
    // The finance rules, the key-indicator strip, the voters and the voter-group details.
    static const std::vector<std::string> required = {
        "GDP",         "Health",     "Education",     "Unemployment", "CrimeRate",
        "PovertyRate", "_LowIncome", "_MiddleIncome", "_HighIncome",
    };
    return required;
}

bool SIM_SimValueManager::Initialise()
{
    // Reading only appends to the list, so without this a second call would keep the old values
    // beside the new ones.
    Release();
    APP_GetModSupport().ReadGameThenMods(VALUES_FILE,
                                         [this](const std::string& path) { InitialiseFromFile(path); });
    // A missing "Education" is reported with the other missing required values.
    PCachedValues[EDUCATION] = GetSimValue("Education");
    // On false the values that were read stay loaded; only the result and the error report tell of
    // the gap.
    return CheckRequiredValues();
}

void SIM_SimValueManager::InitialiseFromFile(const std::string& path)
{
    SIM_ReadRowObjects(path, Values);
}

void SIM_SimValueManager::ResolveConnections()
{
    for (SIM_SimValue* value : Values)
        value->InitialiseConnections();
}

void SIM_SimValueManager::Release()
{
    GDeleteAll(Values);
    // The cached pointers refer to objects just deleted, so they are cleared along with them.
    for (SIM_SimValue*& cached : PCachedValues)
        cached = nullptr;
}

SIM_SimValue* SIM_SimValueManager::GetSimValue(const std::string& name) const
{
    return GFindByName(Values, name);
}

std::vector<std::string> SIM_SimValueManager::GetMissingValues() const
{
    std::vector<std::string> missing;
    for (const std::string& name : RequiredValues())
    {
        if (!GetSimValue(name))
            missing.push_back(name);
    }
    return missing;
}

bool SIM_SimValueManager::CheckRequiredValues() const
{
    std::vector<std::string> missing = GetMissingValues();
    if (missing.empty())
        return true;
    std::string names;
    // The separator goes before each name but the first: with GDP and Health missing, the text is
    // "GDP, Health".
    for (const std::string& name : missing)
        names += (names.empty() ? "" : ", ") + name;
    GError((std::string("Missing simulated values in ") + VALUES_FILE + ": " + names).c_str(), __FILE__,
           __LINE__);
    return false;
}

SIM_SimValueManager& SIM_GetSimValueManager()
{
    static SIM_SimValueManager instance;
    return instance;
}
