#pragma once
// Helpers for the electorate's tests: a game folder of the test's own with the electorate
// fixture's configuration (read once per program, so every test of a program sees the same
// one) and the sim fixture's strings, a voter groups file written by the test, and a small
// electorate built from it.

#include "GRandom.h"
#include "ModelTestSupport.h"
#include "SIM_MissionOptions.h"
#include "SIM_PartyManager.h"
#include "SIM_Simulation.h"
#include "SIM_SimulationConfig.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport
{
// The rows every electorate needs: everyone, the three income bands and the two axes.
inline std::string RequiredGroupRows()
{
    return "#,_All_,Everyone,x,all.dds,1,0,1,x,\"1,2,3,4\",#\n"
           "#,Poor,Poor,x,poor.dds,1,0,0.3,x,\"1,2,3,4\",#\n"
           "#,MiddleIncome,Middle,x,middle.dds,1,0,0.4,x,\"1,2,3,4\",#\n"
           "#,Wealthy,Wealthy,x,wealthy.dds,1,0,0.3,x,\"1,2,3,4\",#\n"
           "#,Socialist,Left,x,left.dds,1,0,0.5,x,\"1,2,3,4\",#\n"
           "#,Capitalist,Right,x,right.dds,1,0,0.5,x,\"1,2,3,4\",#\n"
           "#,Liberal,Free,x,free.dds,1,0,0.5,x,\"1,2,3,4\",#\n"
           "#,Conservatives,Settled,x,settled.dds,1,0,0.5,x,\"1,2,3,4\",#\n";
}

class ElectorateTest : public ModelTest
{
  protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Previous = std::filesystem::current_path();
        WriteFile(Game / "data/simconfig.txt",
                  ReadFile(FixtureDir() + "/electorate/data/simconfig.txt") + ExtraConfig());
        WriteFile(Game / "data/strings.ini", ReadFile(FixtureDir() + "/game/data/strings.ini"));
        std::filesystem::current_path(Game.Path);
        GRandom::Init(40000, 1);
        SIM_MissionOptions& options = SIM_GetMissionOptions();
        options.Apathy = 0.5f;
        options.Socialism = 0.5f;
        options.Liberalism = 0.5f;
        options.ActiveOptions.clear();
        SIM_GetSimulation().InitialiseGlobals();
        SIM_GetPartyManager().Initialise();
        T = SIM_GetSimConfig().Get("VOTER_GROUP_MEMBERSHIP_THRESHHOLD");
    }

    void TearDown() override
    {
        ModelTest::TearDown();
        SIM_GetVoterManager().VoterCount = SIM_VoterManager::DEFAULT_VOTER_COUNT;
        std::filesystem::current_path(Previous);
    }

    // Constants appended to the electorate's configuration by tests of the rules built on it.
    virtual std::string ExtraConfig() const { return std::string(); }

    // Writes the groups file (the required rows, then the extra ones) and builds an electorate
    // of that many voters.
    bool Build(const std::string& extraRows, int voters)
    {
        WriteFile(Game / "data/simulation/votertypes.csv", RequiredGroupRows() + extraRows);
        SIM_GetVoterManager().VoterCount = voters;
        return SIM_GetVoterManager().Initialise();
    }

    static SIM_VoterType* Group(const std::string& name)
    {
        return SIM_GetVoterManager().GetVoterTypeByName(name);
    }

    static SIM_Voter* Voter(size_t index) { return SIM_GetVoterManager().Voters.at(index); }

    static float RawWeight(SIM_Voter* voter, SIM_VoterType* group)
    {
        float weight = -1;
        voter->GetRawWeight(group, weight);
        return weight;
    }

    // The voter's groups become these, in this order (the voter's own lists only; the groups'
    // members are left as they are).
    static void SetGroups(SIM_Voter* voter, const std::vector<SIM_VoterType*>& groups)
    {
        while (!voter->Groups.empty())
            voter->LeaveGroup(voter->Groups.front());
        for (SIM_VoterType* group : groups)
            voter->JoinGroup(group);
    }

    static bool IsMember(SIM_VoterType* group, SIM_Voter* voter)
    {
        size_t count = std::count(group->Members.begin(), group->Members.end(), voter);
        return count == 1 && voter->IsInGroup(group);
    }

    TempFolder Game;
    std::filesystem::path Previous;
    float T = 0;
};
} // namespace testsupport
