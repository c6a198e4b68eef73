#pragma once
// The missions of the game's data and of every enabled mod, listed once, and the current one,
// which the rules read throughout a game. A mod's mission whose name already exists is listed
// too; lookups by name find the one listed first, and the game's own come first.

#include <memory>
#include <string>
#include <vector>

class SIM_Mission;

class SIM_MissionManager
{
  public:
    SIM_MissionManager();
    virtual ~SIM_MissionManager();
    SIM_MissionManager(const SIM_MissionManager&) = delete;
    SIM_MissionManager& operator=(const SIM_MissionManager&) = delete;

    // Lists "data/missions/*.*", then each enabled mod's missions in the mods' order; does
    // nothing once the list holds a mission.
    void LoadMissions();
    // Adds a mission for each folder matching the pattern, in sorted order: read from the first
    // "*.txt" of the folder. A folder without one is reported and skipped, and so is a mission
    // whose name is refused.
    void LoadMissionsFromPath(const std::string& pattern);
    // The first mission of that name (case-sensitive), listing them first when none is listed;
    // null, with an error, when there is none.
    SIM_Mission* GetByName(const std::string& name);

    // The mission is not owned when it comes from elsewhere than the list.
    void SetCurrent(SIM_Mission* mission);
    // Reports when no mission is current, and then gives null.
    SIM_Mission* GetCurrent() const;

    std::vector<std::unique_ptr<SIM_Mission>> Missions; // in listing order

  private:
    SIM_Mission* PCurrent = nullptr;
};

SIM_MissionManager& SIM_GetMissions();
