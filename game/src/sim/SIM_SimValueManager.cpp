#include "SIM_SimValueManager.h"

#include "APP_ModSupport.h"
#include "CSpreadsheet.h"
#include "TextHelpers.h"
#include "GDebugEngine.h"
#include "GFile.h"
#include "SIM_SimValue.h"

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
    Release();
    InitialiseFromFile(VALUES_FILE);
    for (const std::string& mod : APP_GetModSupport().EnabledFolders)
    {
        std::string path = mod + "/" + VALUES_FILE;
        if (GFile::FileExists(path))
            InitialiseFromFile(path);
    }
    // A missing "Education" is reported with the other missing required values.
    PCachedValues[EDUCATION] = GetSimValue("Education");
    return CheckRequiredValues();
}

void SIM_SimValueManager::InitialiseFromFile(const std::string& path)
{
    std::unique_ptr<CSpreadsheet> sheet = CSpreadsheet::Create(path);
    GAssert(sheet != nullptr, __FILE__, __LINE__, "%s", "psheet");
    if (!sheet)
        return;
    for (size_t i = 0; i < sheet->Rows.size(); ++i)
    {
        const std::string& row = sheet->Rows[i];
        const GDataSource source(sheet->Where(i));
        SIM_SimValue* value = new SIM_SimValue();
        if (value->Initialise(row))
            Values.push_back(value);
        else
            delete value; // a row of an unknown department, already reported
    }
}

void SIM_SimValueManager::ResolveConnections()
{
    for (SIM_SimValue* value : Values)
        value->InitialiseConnections();
}

void SIM_SimValueManager::Release()
{
    for (SIM_SimValue* value : Values)
        delete value;
    Values.clear();
    for (SIM_SimValue*& cached : PCachedValues)
        cached = nullptr;
}

SIM_SimValue* SIM_SimValueManager::GetSimValue(const std::string& name) const
{
    for (SIM_SimValue* value : Values)
    {
        if (value->Name == name)
            return value;
    }
    return nullptr;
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
