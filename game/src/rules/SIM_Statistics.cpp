/*
 * Keeps named float counters and a list of beaten missions in memory and mirrors them to one file
 * in the user folder. Loading fills an empty record only, so a reload clears first. Changing a
 * known counter or adding a mission saves the whole record, while a new counter waits for a later
 * save. Names are checked so that what is written can be read back, and values set or changed here
 * are kept finite. A timer beside the record measures application time.
 */
#include "SIM_Statistics.h"

#include "APP_Game.h"
#include "AtomicWrite.h"
#include "GDebugEngine.h"
#include "IniLoader.h"
#include "SIM_Format.h"
#include "SIM_Mission.h"
#include "TextHelpers.h"

#include <cmath>

namespace
{
const char* const STATS_SECTION = "stats";
const char* const MISSIONS_SECTION = "missions_beaten";

// A statistic's name is a key of "stats.ini": it must come back from the file unchanged.
bool IsWritableStatisticName(const std::string& name)
{
    // A leading '[' would look like a section header, and an '=' or a line break further on would
    // split the entry.
    if (name.empty() || name[0] == '[' || name[0] == '/' || name.size() > IniLoader::MaxKeyLength)
        return false;
    if (IsWhiteSpace(name.front()) || IsWhiteSpace(name.back()))
        return false;
    return name.find_first_of("=\r\n") == std::string::npos;
}

float FiniteOrZero(float value, const std::string& name)
{
    if (std::isfinite(value))
        return value;
    GetDebug().Error("Statistic [%s] is not a finite number; 0 is used", name.c_str());
    return 0;
}
} // namespace

SIM_Statistics::SIM_Statistics()
{
    AppTimer.StartTimer();
}

std::string SIM_Statistics::FilePath()
{
    const std::string& user = GetGame().UserDirectory;
    // An unset folder gives "" and not "/stats.ini", which would point at the root of the file
    // system.
    return user.empty() ? std::string() : user + "/stats.ini";
}

void SIM_Statistics::Load()
{
    GAssert(All.empty(), __FILE__, __LINE__, "%s", "All.empty()");
    // Read twice, every line would be doubled in the file at the next save.
    if (!All.empty() || !MissionsBeaten.empty())
        return;
    const std::string path = FilePath();
    if (path.empty())
        return;
    IniLoader stats;
    stats.LoadSection(STATS_SECTION, path);
    for (const IniLoader::KeyValue& entry : stats.GetEntries())
        All.push_back({entry.Key, TextToFloat(entry.Value, "stats.ini")});
    IniLoader missions;
    missions.LoadSection(MISSIONS_SECTION, path);
    // A mission's line has no value; the key alone is its name.
    for (const IniLoader::KeyValue& entry : missions.GetEntries())
        MissionsBeaten.push_back(entry.Key);
}

void SIM_Statistics::Reload()
{
    // Both lists must be emptied, since Load returns early if either holds anything. Changes not
    // yet saved are lost.
    All.clear();
    MissionsBeaten.clear();
    Load();
}

bool SIM_Statistics::Save()
{
    const std::string path = FilePath();
    if (path.empty())
    {
        GetDebug().Error("Failed to save the statistics: no user folder is set");
        return false;
    }
    IniLoader stats;
    stats.SectionName = STATS_SECTION;
    for (const Statistic& statistic : All)
    {
        if (!IsWritableStatisticName(statistic.Name))
        {
            GetDebug().Error("Statistic [%s] is not written: its name cannot be stored in stats.ini",
                             statistic.Name.c_str());
            // One bad name costs only its own line; the rest of the record is still written.
            continue;
        }
        // Four decimals are kept: 0.125 comes back exactly, but a third comes back as 0.3333.
        stats.AddEntry(statistic.Name, SIM_Format("%.4f", static_cast<double>(statistic.Value)));
    }
    IniLoader missions;
    missions.SectionName = MISSIONS_SECTION;
    for (const std::string& mission : MissionsBeaten)
        missions.AddEntry(mission);
    // Both sections go into a single write, statistics first; if the first fails, the second is
    // not attempted.
    const bool written = WriteFileAtomically(
        path, [&](FILE* stream) { return stats.WriteToFile(stream) && missions.WriteToFile(stream); });
    if (!written)
        GetDebug().Error("Failed to save the statistics to %s", path.c_str());
    return written;
}

// The pointer leads into All and holds only until the vector grows or is cleared, so callers use
// it at once.
SIM_Statistics::Statistic* SIM_Statistics::Find(const std::string& name)
{
    for (Statistic& statistic : All)
    {
        if (statistic.Name == name)
            return &statistic;
    }
    return nullptr;
}

void SIM_Statistics::SetStatistic(const std::string& name, float value)
{
    value = FiniteOrZero(value, name);
    if (Statistic* statistic = Find(name))
    {
        statistic->Value = value;
        Save();
        return;
    }
    All.push_back({name, value});
}

bool SIM_Statistics::RestoreStatistic(const std::string& name, float value)
{
    // Refused before anything changes, unlike SetStatistic, which accepts such a name in memory
    // and leaves it to Save to skip it.
    if (!IsWritableStatisticName(name))
        return false;
    value = FiniteOrZero(value, name);
    if (Statistic* statistic = Find(name))
        statistic->Value = value;
    else
        All.push_back({name, value});
    return true;
}

void SIM_Statistics::ChangeStatistic(const std::string& name, float delta)
{
    delta = FiniteOrZero(delta, name);
    if (Statistic* statistic = Find(name))
    {
        // Two finite numbers can still overflow: 3e38 + 3e38 is infinite as a float, so the sum is
        // checked as well as the delta.
        statistic->Value = FiniteOrZero(statistic->Value + delta, name);
        Save();
        return;
    }
    // An unknown statistic counts as 0, so the delta becomes its value.
    All.push_back({name, delta});
}

float SIM_Statistics::GetStatistic(const std::string& name) const
{
    for (const Statistic& statistic : All)
    {
        if (statistic.Name == name)
            return statistic.Value;
    }
    return 0;
}

void SIM_Statistics::SetMissionBeaten(const std::string& mission)
{
    if (IsMissionBeaten(mission))
        return;
    if (!SIM_Mission::IsSafeName(mission))
    {
        GetDebug().Error("Mission name [%s] cannot be stored in stats.ini; not recorded as beaten",
                         mission.c_str());
        return;
    }
    MissionsBeaten.push_back(mission);
    // Saves the whole record, so new statistics still waiting for a save reach the file too.
    Save();
}

bool SIM_Statistics::IsMissionBeaten(const std::string& mission) const
{
    for (const std::string& beaten : MissionsBeaten)
    {
        if (beaten == mission)
            return true;
    }
    return false;
}

void SIM_Statistics::PauseAppTimer(bool pause)
{
    if (pause)
        AppTimer.PauseTimer();
    else
        AppTimer.UnPauseTimer();
}

float SIM_Statistics::GetAppTimeInSeconds()
{
    // The timer is brought up to date first, or the total would be that of the last update. It
    // counts milliseconds: 1500 gives 1.5.
    AppTimer.Update();
    return static_cast<float>(AppTimer.GetTotalTime() / 1000.0);
}

SIM_Statistics& SIM_GetStatistics()
{
    // Built at the first call, which also starts the timer. The record stays empty until Load is
    // called.
    static SIM_Statistics instance;
    return instance;
}
