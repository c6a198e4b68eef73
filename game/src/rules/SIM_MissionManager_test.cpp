#include "SIM_MissionManager.h"

#include "MissionTestSupport.h"
#include "SIM_Mission.h"

#include <gtest/gtest.h>

#include <filesystem>

using testsupport::MissionTest;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
std::vector<std::string> MissionNames(const SIM_MissionManager& missions)
{
    std::vector<std::string> names;
    for (const auto& mission : missions.Missions)
        names.push_back(mission->Name);
    return names;
}

std::vector<std::string> Titles(const SIM_MissionManager& missions)
{
    std::vector<std::string> titles;
    for (const auto& mission : missions.Missions)
        titles.push_back(mission->GUIName);
    return titles;
}
} // namespace

TEST_F(MissionTest, TheGamesMissionsComeFirstThenEachModsAndNoneIsReplaced)
{
    APP_GetModSupport().EnabledFolders = {"data/mods/fenmod"};
    SIM_MissionManager missions;
    missions.LoadMissions();

    // Sorted folders; the folder without a mission file is reported and skipped.
    EXPECT_EQ(MissionNames(missions), (std::vector<std::string>{"lakeland", "moorland", "fenland", "lakeland"}));
    EXPECT_EQ(ErrorCount("!filelist.Filenames.empty()"), 1u);
    // The first "*.txt" of a folder, whatever its letter case, is the mission file.
    EXPECT_EQ(missions.Missions[1]->File, "data/missions/moorland/Moorland.TXT");
    EXPECT_EQ(missions.Missions[3]->File, "data/mods/fenmod/data/missions/lakeland/lakeland.txt");

    // The mod's mission of an existing name is a second mission; lookups find the game's own.
    SIM_Mission* lakeland = missions.GetByName("lakeland");
    ASSERT_NE(lakeland, nullptr);
    EXPECT_EQ(lakeland, missions.Missions[0].get());
    EXPECT_EQ(lakeland->GUIName, "The Lake Republic");
    EXPECT_EQ(missions.GetByName("fenland")->NamesFile, "data/mods/fenmod/data/missions/fenland/names.txt");

    // Listing happens once.
    missions.LoadMissions();
    EXPECT_EQ(missions.Missions.size(), 4u);

    // Names are case-sensitive; an unknown one is reported.
    EXPECT_EQ(missions.GetByName("Lakeland"), nullptr);
    EXPECT_EQ(ErrorCount("Mission [Lakeland] not found"), 1u);
}

TEST_F(MissionTest, ALookupListsTheMissionsFirst)
{
    SIM_MissionManager missions;
    SIM_Mission* moorland = missions.GetByName("moorland");
    ASSERT_NE(moorland, nullptr);
    EXPECT_EQ(moorland->GUIName, "Moorland");
    EXPECT_EQ(MissionNames(missions), (std::vector<std::string>{"lakeland", "moorland"}));
}

// Whether the archive has folder entries (zip) or not (zip -D, and many other tools), its
// missions are listed as the unpacked mod's would be.
TEST_F(MissionTest, MissionsOfAZippedModAreReadFromTheArchive)
{
    const std::string pack = MakePack("-D");
    ASSERT_FALSE(pack.empty());
    APP_GetModSupport().EnabledFolders = {"data/mods/fenmod", pack};
    SIM_MissionManager missions;
    missions.LoadMissions();

    EXPECT_EQ(Titles(missions),
              (std::vector<std::string>{"The Lake Republic", "Moorland", "Fenland",
                                        "The Lake Republic (fen edition)", "The Outer Isles",
                                        "The Lake Republic (island edition)"}));
    SIM_Mission* isles = missions.GetByName("isles");
    ASSERT_NE(isles, nullptr);
    EXPECT_EQ(isles->File, pack + "/data/missions/isles/isles.txt");
    EXPECT_EQ(isles->GUID, 5);
    // The names file is taken from inside the archive, named from its top ...
    EXPECT_EQ(isles->NamesFile, pack + "/data/missions/isles/names.txt");
    // ... and one the archive does not hold from the game's data folder.
    EXPECT_EQ(missions.Missions[5]->NamesFile, "data/missions/lakeland/names.txt");
    EXPECT_EQ(ErrorCount("Refused names file"), 0u);
}

TEST_F(MissionTest, AMissionWhoseNameWouldBreakTheUsersRecordsIsNotListed)
{
    TempFolder game;
    const std::string names[] = {"a=b", "a,b", "[a]", "/a",
                                 std::string(SIM_Mission::MAX_NAME_LENGTH + 1, 'a')};
    for (size_t i = 0; i < std::size(names); ++i)
        WriteFile(game / ("data/missions/m" + std::to_string(i) + "/m.txt"),
                  "[config]\nname = " + names[i] + "\n");
    WriteFile(game / "data/missions/nameless/nameless.txt", "[config]\nguiname = Nameless\n");
    WriteFile(game / "data/missions/ok/ok.txt",
              "[config]\nname = " + std::string(SIM_Mission::MAX_NAME_LENGTH, 'a') + "\n");
    std::filesystem::current_path(game.Path);

    SIM_MissionManager missions;
    missions.LoadMissions();
    EXPECT_EQ(MissionNames(missions), std::vector<std::string>{std::string(SIM_Mission::MAX_NAME_LENGTH, 'a')});
    EXPECT_EQ(ErrorCount("cannot be stored in the user's records"), std::size(names) + 1);
}

TEST_F(MissionTest, TheCurrentMissionIsAskedForAndSet)
{
    SIM_MissionManager missions;
    EXPECT_EQ(missions.GetCurrent(), nullptr);
    EXPECT_EQ(ErrorCount("PCurrent"), 1u);
    missions.SetCurrent(nullptr);
    EXPECT_EQ(ErrorCount("pcurrent"), 1u);

    SIM_Mission* moorland = missions.GetByName("moorland");
    missions.SetCurrent(moorland);
    EXPECT_EQ(missions.GetCurrent(), moorland);
}
