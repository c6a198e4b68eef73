#pragma once
// A test country for the government model: the fixture tree "tests/fixtures/sim/gov" (its
// departments, sliders, policies, simulated values and situations, and the mod "harbourmod"),
// a current mission of wealth 1 and a neutral difficulty. The mod is switched off unless a
// test switches it on.

#include "APP_ModSupport.h"
#include "GRandom.h"
#include "ModelTestSupport.h"
#include "SIM_Changelog.h"
#include "SIM_Gameplay.h"
#include "SIM_IssueManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_PolicyManager.h"
#include "SIM_SimValueManager.h"
#include "SIM_Simulation.h"
#include "SIM_SituationManager.h"

#include <filesystem>
#include <string>

namespace testsupport
{
class GovernmentTest : public ModelTest
{
  protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Previous = std::filesystem::current_path();
        Country = FixtureDir() + "/gov";
        std::filesystem::current_path(Country);
        APP_GetModSupport().EnabledFolders.clear();
        NameFixtureMission(Mission, "mainland");
        Mission.WealthMod = 1;
        SIM_GetMissions().SetCurrent(&Mission);
        SIM_GetMissionOptions().Difficulty = 0.5f;
        SIM_GetGameplay().CurrentTurn = 0;
        SIM_GetChangelog().Clear();
        SIM_GetIssueManager().Initialise();
        GRandom::Init(40000, 1);
    }

    void TearDown() override
    {
        ModelTest::TearDown();
        APP_GetModSupport().EnabledFolders.clear();
        std::filesystem::current_path(Previous);
    }

    // Reads the current folder's departments, policies, simulated values and situations, and
    // links them, as a game's start does.
    static void ReadGovernment()
    {
        SIM_GetSimulation().InitialiseGlobals();
        SIM_GetPolicyGroupManager().Initialise();
        SIM_GetPolicyManager().Initialise();
        SIM_GetSimValueManager().Initialise();
        SIM_GetSituationsManager().Initialise();
        SIM_GetPolicyManager().ResolveConnections();
        SIM_GetSimValueManager().ResolveConnections();
        SIM_GetSituationsManager().ResolveConnections();
    }

    void EnableMod() { APP_GetModSupport().EnabledFolders = {"data/mods/harbourmod"}; }

    // A data file written for one test, in the test's own folder.
    std::string WriteData(const std::string& name, const std::string& rows)
    {
        std::string path = Home / ("data-" + name);
        WriteFile(path, rows);
        return path;
    }

    std::filesystem::path Previous;
    std::string Country;
    SIM_Mission Mission;
};
} // namespace testsupport
