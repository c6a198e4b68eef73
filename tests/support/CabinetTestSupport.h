#pragma once
// The cabinet test country: a copy of "tests/fixtures/rules/cabinet" made once per test
// program (the configuration, the strings and the portrait palettes are read once per process),
// with the minister portrait layer pictures written into it, its departments and voter groups
// read, a current mission with its names and a seeded game.

#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "GRandom.h"
#include "RulesTestSupport.h"
#include "SIM_Changelog.h"
#include "SIM_Format.h"
#include "SIM_Gameplay.h"
#include "SIM_IssueManager.h"
#include "SIM_MinisterManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_Names.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_Simulation.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport
{
// Layer pictures of the portraits: every kind of layer in every variant the palettes file
// counts, except "f_face_3", which exists only as a ".png", and the female earrings of variant
// 3, which do not exist at all.
inline void WritePortraitLayers(const std::string& game)
{
    struct Kind
    {
        const char* Folder;
        const char* Format; // of the variant number
        int Count;
    };
    const Kind kinds[] = {
        {"male/suits", "m_jacket_%d", 12},     {"male/suits", "m_skin_%d", 12},
        {"male/suits", "m_shirt_%d", 12},      {"male/suits", "m_tie_%d", 12},
        {"male/faces", "m_face_%d", 12},       {"male/faces", "m_whites_%d", 12},
        {"male/faces", "m_eyes_%d", 12},       {"male/hair", "m_hair_%d", 12},
        {"male/glasses", "m_glasses_%d", 2},   {"female/suits", "f_jacket_%d", 3},
        {"female/suits", "f_skin_%d", 3},      {"female/suits", "f_shirt_%d", 3},
        {"female/suits", "f_tie_%d", 3},       {"female/faces", "f_face_%d", 2},
        {"female/faces", "f_whites_%d", 3},    {"female/faces", "f_eyes_%d", 3},
        {"female/hair", "f_hair_%d", 3},       {"female/hair", "f_hairback_%d", 3},
        {"female/glasses", "f_glasses_%d", 2}, {"female/faces", "f_earrings_%d", 2},
    };
    for (const Kind& kind : kinds)
    {
        for (int n = 1; n <= kind.Count; ++n)
        {
            WriteFile(game + "/data/bitmaps/ministers/" + kind.Folder + "/" + SIM_Format(kind.Format, n) +
                          ".dds",
                      "");
        }
    }
    WriteFile(game + "/data/bitmaps/ministers/female/faces/f_face_3.png", "");
}

// The per-program copy of the cabinet country.
inline const std::string& CabinetGameDir()
{
    static TempFolder game;
    static bool made = false;
    if (!made)
    {
        made = true;
        std::filesystem::copy(SourceDir() + "/tests/fixtures/rules/cabinet", game.Path,
                              std::filesystem::copy_options::recursive);
        WritePortraitLayers(game.Path);
    }
    return game.Path;
}

class CabinetTest : public ModelTest
{
  protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Previous = std::filesystem::current_path();
        std::filesystem::current_path(CabinetGameDir());
        APP_GetModSupport().EnabledFolders.clear();
        APP_GetModSupport().EnabledMods.clear();
        ASSERT_TRUE(Mission.Load("data/missions/cabinet/cabinet.txt"));
        SIM_GetMissions().SetCurrent(&Mission);
        SIM_GetNames().LoadNames(Mission.NamesFile);
        SIM_MissionOptions& options = SIM_GetMissionOptions();
        options.Difficulty = 0.5f;
        options.ActiveOptions.clear();
        APP_GetOptions().Set("OPTIONS_HONEYMOON", 0);
        APP_GetOptions().Set("OPTIONS_DILEMMAS", 1);
        SIM_GetGameplay().CurrentTurn = 0;
        SIM_GetChangelog().Clear();
        SIM_GetIssueManager().Initialise();
        GRandom::Init(40000, 1);
        SIM_MinisterManager& ministers = SIM_GetMinisters();
        ministers.SpawnCounter = 0;
        ministers.ChurnCounter = 0;
        ministers.TurnsSinceResignation = 0;
        SIM_GetSimulation().InitialiseGlobals();
        SIM_GetVoterManager().LoadTypes();
        SIM_GetPolicyGroupManager().Initialise();
    }

    void TearDown() override
    {
        ModelTest::TearDown();
        APP_GetModSupport().EnabledFolders.clear();
        APP_GetModSupport().EnabledMods.clear();
        std::filesystem::current_path(Previous);
    }

    static SIM_VoterType* Group(const std::string& name)
    {
        return SIM_GetVoterManager().GetVoterTypeByName(name);
    }
    static SIM_PolicyGroup* Department(const std::string& name)
    {
        return SIM_GetPolicyGroupManager().GetGroupByName(name);
    }
    static std::vector<SIM_Minister*>& Pool() { return SIM_GetMinisters().Ministers; }

    std::filesystem::path Previous;
    SIM_Mission Mission;
};
} // namespace testsupport
