/*
 * Builds the mission list on first need and remembers which mission is current. LoadMissions hands
 * one pattern after another to LoadMissionsFromPath, which appends to the list. The list owns its
 * missions through pointers, so an address given out by GetByName stays valid while the list
 * grows. GetCurrent needs an earlier SetCurrent.
 */
#include "SIM_MissionManager.h"

#include "APP_ModSupport.h"
#include "GDebugEngine.h"
#include "GFileList.h"
#include "SIM_Format.h"
#include "SIM_Mission.h"

SIM_MissionManager::SIM_MissionManager() = default;

// Defined here, where SIM_Mission is a complete type: the header only declares it, and destroying
// the unique_ptr list needs the full class.
SIM_MissionManager::~SIM_MissionManager() = default;

void SIM_MissionManager::LoadMissions()
{
    // The test is on the list, not on a flag, so a search that accepted no mission is repeated by
    // the next call.
    if (!Missions.empty())
        return;
    APP_GetModSupport().ForGameThenMods("data/missions/*.*",
                                        [this](const std::string& pattern, const std::string&)
                                        { LoadMissionsFromPath(pattern); });
}

void SIM_MissionManager::LoadMissionsFromPath(const std::string& pattern)
{
    GFileList folders;
    folders.BFullPath = true;
    folders.AddDirectories(pattern);
    for (const std::string& folder : folders.Files)
    {
        GFileList files;
        files.BFullPath = true;
        files.AddFiles(folder + "/*.txt");
        GAssert(!files.Files.empty(), __FILE__, __LINE__, "%s", "!filelist.Filenames.empty()");
        // Still needed after the assertion, which can return: front() on an empty list is
        // undefined.
        if (files.Files.empty())
        {
            GetDebug().Error("Mission folder %s holds no mission file (*.txt); it is skipped",
                             folder.c_str());
            continue;
        }
        auto mission = std::make_unique<SIM_Mission>();
        // A mission that Load refuses is freed at the end of this pass.
        if (mission->Load(files.Files.front()))
            Missions.push_back(std::move(mission));
    }
}

SIM_Mission* SIM_MissionManager::GetByName(const std::string& name)
{
    if (Missions.empty())
        LoadMissions();
    for (const auto& mission : Missions)
    {
        if (mission->Name == name)
            return mission.get();
    }
    GError(SIM_Format("Mission [%s] not found", name.c_str()).c_str(), __FILE__, __LINE__);
    return nullptr;
}

void SIM_MissionManager::SetCurrent(SIM_Mission* mission)
{
    GAssert(mission != nullptr, __FILE__, __LINE__, "%s", "pcurrent");
    PCurrent = mission;
}

SIM_Mission* SIM_MissionManager::GetCurrent() const
{
    GAssert(PCurrent != nullptr, __FILE__, __LINE__, "%s", "PCurrent");
    return PCurrent;
}

SIM_MissionManager& SIM_GetMissions()
{
    static SIM_MissionManager instance;
    return instance;
}
