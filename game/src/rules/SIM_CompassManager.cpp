/*
 * Keeps the history in memory and mirrors it to a small ini file, one comma-separated line per
 * entry. Construction reads the file; recording a win builds an entry from the current mission,
 * date and two global neurons, trims the history, appends and rewrites the whole file. The shared
 * instance is built on first use, so the user folder has to be set by then or the history starts
 * empty until it is loaded again.
 */
#include "SIM_CompassManager.h"

#include "APP_Game.h"
#include "CSV.h"
#include "GDebugEngine.h"
#include "IniLoader.h"
#include "PlatformUtils.h"
#include "SIM_Format.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Neuron.h"
#include "SIM_Simulation.h"

namespace
{
const char* const SECTION = "entries";
}

SIM_CompassManager::SIM_CompassManager()
{
    Load();
}

std::string SIM_CompassManager::FilePath()
{
    const std::string& user = GetGame().UserDirectory;
    return user.empty() ? std::string() : user + "/compass.ini";
}

void SIM_CompassManager::Load()
{
    // Loading appends, so reading into a filled history would double it.
    if (!Entries.empty())
        return;
    const std::string path = FilePath();
    if (path.empty())
        return;
    IniLoader file;
    file.LoadSection(SECTION, path);
    std::string line;
    while (file.GetNextKey(line))
    {
        CSV csv;
        csv.Initialise(line, ',');
        auto entry = std::make_unique<SIM_CompassEntry>();
        // The fields are read in the order Save writes them: mission, date, liberalism, socialism.
        // Change both together, or old files read back with the values swapped.
        entry->Mission = csv.GetNextString();
        entry->Date = csv.GetNextString();
        entry->Liberalism = csv.GetNextFloat();
        entry->Socialism = csv.GetNextFloat();
        Entries.push_back(std::move(entry));
    }
}

bool SIM_CompassManager::Save()
{
    const std::string path = FilePath();
    if (path.empty())
    {
        GetDebug().Error("Failed to save the political compass: no user folder is set");
        return false;
    }
    IniLoader file;
    file.SectionName = SECTION;
    for (const auto& entry : Entries)
        file.AddEntry(SIM_Format("%s,%s,%.4f,%.4f", entry->Mission.c_str(), entry->Date.c_str(),
                                 static_cast<double>(entry->Liberalism),
                                 static_cast<double>(entry->Socialism)));
    const bool written = file.SaveAsFile(path);
    if (!written)
        GetDebug().Error("Failed to save the political compass to %s", path.c_str());
    return written;
}

void SIM_CompassManager::AddNewEntry()
{
    auto entry = std::make_unique<SIM_CompassEntry>();
    const SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    entry->Mission = mission ? mission->Name : std::string();
    // Checked before anything is changed, so a refused name leaves both the history and the file
    // as they were.
    if (!SIM_Mission::IsSafeName(entry->Mission))
    {
        // The line would not read back as the same entry, or would break the file.
        GetDebug().Error("Mission name [%s] cannot be stored in compass.ini; no compass entry is made",
                         entry->Mission.c_str());
        return;
    }
    const GTimeParts now = PlatformUtils::GetTimePartsForNow(false);
    entry->Date = SIM_Format("%d-%d-%d", now.Day, now.Month, now.Year);

    SIM_Simulation& simulation = SIM_GetSimulation();
    SIM_Neuron* socialism = simulation.GetNeuronByName("_global_socialism");
    GAssert(socialism != nullptr, __FILE__, __LINE__, "%s", "psocialism");
    SIM_Neuron* liberalism = simulation.GetNeuronByName("_global_liberalism");
    GAssert(liberalism != nullptr, __FILE__, __LINE__, "%s", "pliberalism");
    // A missing neuron is reported above, and the entry then keeps its default of 0.5 for that
    // axis.
    if (socialism)
        entry->Socialism = socialism->Value;
    if (liberalism)
        entry->Liberalism = liberalism->Value;

    // Pruning comes before the append, which makes room for the new entry: 50 entries are cut to
    // 49 and the append brings them back to 50. A failed save leaves the entry in memory.
    PruneOldEntries();
    Entries.push_back(std::move(entry));
    Save();
}

void SIM_CompassManager::PruneOldEntries()
{
    if (Entries.size() > MAX_ENTRIES - 1)
        Entries.resize(MAX_ENTRIES - 1);
}

void SIM_CompassManager::Clear()
{
    // Empties the memory only; the file stays until the next save, and a load before that brings
    // its entries back.
    Entries.clear();
}

SIM_CompassManager& SIM_GetCompass()
{
    static SIM_CompassManager instance;
    return instance;
}
