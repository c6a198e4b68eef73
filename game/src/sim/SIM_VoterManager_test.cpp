/*
 * Checks how the electorate is built and questioned, using the real simulation, voter factory and
 * data files. The tests write group rows into a game folder, or hand them to Build, and compare
 * the manager's lists, link weights and error counts with what those rows call for. The manager,
 * factory and simulation are shared single objects, so what one step leaves behind, such as errors
 * or used slots, counts in the next step of the test.
 */
#include "SIM_VoterManager.h"

#include "ElectorateTestSupport.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Policy.h"
#include "SIM_Simulation.h"
#include "SIM_Voter.h"
#include "SIM_VoterFactory.h"
#include "SIM_VoterType.h"

#include <gtest/gtest.h>

using testsupport::ElectorateTest;

namespace
{
// Gives each test a current mission on top of the base set-up. The missions' manager receives a
// pointer, so the mission is a member and lives as long as the fixture.
class VoterManagerTest : public ElectorateTest
{
  protected:
    void SetUp() override
    {
        ElectorateTest::SetUp();
        NameFixtureMission(Mission, "plain");
        SIM_GetMissions().SetCurrent(&Mission);
    }

    SIM_Mission Mission;
};
} // namespace

TEST_F(VoterManagerTest, MissingGroupsAreReportedInOneErrorAndNoGameStarts)
{
    // Data lacking both groups and simulated values: each is reported, in one error each.
    testsupport::WriteFile(Game / "data/simulation/votertypes.csv",
                           "#,Young,Young,x,y.dds,0,0,0.3,x,\"1,2,3,4\",#\n");
    SIM_GetSimulation().Initialise();
    EXPECT_FALSE(SIM_GetSimulation().BInitialised);
    EXPECT_EQ(ErrorCount("Missing voter groups in data/simulation/votertypes.csv: _All_, Poor,"), 1u);
    EXPECT_EQ(ErrorCount("Missing simulated values in data/simulation/simulation.csv: GDP,"), 1u);

    // With the simulated values restored, the next start fails on the groups alone, which is why
    // the total of errors rises from 2 to 3 and not to 4.
    testsupport::WriteFile(
        Game / "data/simulation/simulation.csv",
        testsupport::ReadFile(testsupport::FixtureDir() + "/game/data/simulation/simulation.csv"));
    testsupport::WriteFile(Game / "data/simulation/votertypes.csv",
                           "#,_All_,Everyone,x,all.dds,1,0,1,x,\"1,2,3,4\",#\n"
                           "#,Poor,Poor,x,poor.dds,1,0,0.3,x,\"1,2,3,4\",#\n"
                           "#,Young,Young,x,young.dds,0,0,0.3,x,\"1,2,3,4\",#\n");
    SIM_Simulation& simulation = SIM_GetSimulation();
    simulation.Initialise();
    EXPECT_FALSE(simulation.BInitialised);
    // Two of the eight required groups are there now, so six are named, in the order of the
    // manager's list.
    EXPECT_EQ(ErrorCount("Missing voter groups in data/simulation/votertypes.csv: MiddleIncome, Wealthy, "
                         "Socialist, Capitalist, Liberal, Conservatives"),
              1u);
    EXPECT_EQ(ErrorCount("Missing"), 3u); // the two above and this one
    // No voter was made, and nothing is left of the half-built game.
    EXPECT_TRUE(SIM_GetVoterManager().Voters.empty());
    EXPECT_TRUE(SIM_GetVoterManager().Groups.empty());
    EXPECT_EQ(SIM_GetVoterFactory().GetNumHandedOut(), 0);

    // Loading such data stops as well.
    simulation.PreLoad();
    EXPECT_FALSE(simulation.BInitialised);
    EXPECT_EQ(ErrorCount("Missing voter groups in"), 3u);

    // With the groups it needs the same data starts a game.
    testsupport::WriteFile(Game / "data/simulation/votertypes.csv", testsupport::RequiredGroupRows());
    SIM_GetVoterManager().VoterCount = 50;
    simulation.Initialise();
    EXPECT_TRUE(simulation.BInitialised);
    EXPECT_EQ(SIM_GetVoterManager().Voters.size(), 50u);
    EXPECT_EQ(ErrorCount("Missing"), 4u);
}

TEST_F(VoterManagerTest, StartingWeightsFollowEachGroupsShare)
{
    // The number before the second x is the share: 0 draws weights below the threshold, 1 draws
    // them from the threshold up.
    ASSERT_TRUE(Build("#,Nobody,Nobody,x,n.dds,0,0,0,x,\"1,2,3,4\",#\n"
                      "#,Somebody,Somebody,x,s.dds,0,0,1,x,\"1,2,3,4\",#\n",
                      300));
    SIM_VoterType* nobody = Group("Nobody");
    SIM_VoterType* somebody = Group("Somebody");
    SIM_VoterType* all = Group("_All_");
    for (SIM_Voter* voter : SIM_GetVoterManager().Voters)
    {
        EXPECT_LT(RawWeight(voter, nobody), T);
        EXPECT_GE(RawWeight(voter, somebody), T);
        EXPECT_EQ(RawWeight(voter, all), 1.0f); // also with its flag set
        // Membership of this group is computed, so no weight is drawn and it starts at 0.
        EXPECT_EQ(RawWeight(voter, Group("Poor")), 0.0f);
        // Two links from every group: the membership and the income.
        ASSERT_EQ(voter->GetGroupLinkCount(), SIM_GetVoterManager().Groups.size());
        for (size_t g = 0; g < voter->GetGroupLinkCount(); ++g)
        {
            EXPECT_NE(voter->GetGroupLinkAt(g), nullptr);
            EXPECT_NE(voter->GetIncomeLinkAt(g), nullptr);
        }
        // The links live in the groups' tables and not among the ordinary inputs, which
        // CreateDummyLink uses as a fallback.
        EXPECT_TRUE(voter->GetInputs().empty());
        EXPECT_TRUE(voter->PIncomeNeuron->GetInputs().empty());
    }
    EXPECT_TRUE(nobody->Members.empty());
    EXPECT_EQ(somebody->Members.size(), 300u);
    EXPECT_EQ(all->Members.size(), 300u);
    // The economic and social axes are set at once, one side above the threshold at most.
    for (SIM_Voter* voter : SIM_GetVoterManager().Voters)
    {
        EXPECT_NEAR(RawWeight(voter, Group("Socialist")) + RawWeight(voter, Group("Capitalist")), 1.0f, 1e-6);
        EXPECT_FALSE(voter->IsInGroup(Group("Liberal")) && voter->IsInGroup(Group("Conservatives")));
    }
}

TEST_F(VoterManagerTest, ARunOutFactoryEndsTheElectorateWithoutANullVoter)
{
    ASSERT_TRUE(Build("", SIM_VoterFactory::POOL_SIZE - 1));
    SIM_VoterManager& manager = SIM_GetVoterManager();
    // A second electorate without the model's release: one slot is left.
    manager.VoterCount = 3;
    // Clears the list but gives no slots back: the first request takes the last slot and the
    // second gets null, so 1 voter is made of the 3 asked for.
    manager.CreateVoters();
    ASSERT_EQ(manager.Voters.size(), 1u);
    EXPECT_EQ(manager.Voters[0], SIM_GetVoterFactory().GetSlot(SIM_VoterFactory::POOL_SIZE - 1));
    EXPECT_EQ(ErrorCount("Factory ran out of voetrs"), 1u);
    EXPECT_EQ(SIM_GetVoterFactory().CreateVoter(), nullptr);
    EXPECT_EQ(ErrorCount("Factory ran out of voetrs"), 2u);
    manager.AddDummyConnections(nullptr);
    manager.AssignVotersToGroups();
    manager.NextTurn();
    // The member list was not cleared with the voter list: it holds POOL_SIZE - 1 from the first
    // electorate and 1 from the second.
    EXPECT_EQ(Group("_All_")->Members.size(), SIM_VoterFactory::POOL_SIZE);
}

TEST_F(VoterManagerTest, PopularityCountsTheVotersAPolicyReaches)
{
    ASSERT_TRUE(Build("#,Readers,Readers,x,r.dds,0,0,0.5,x,\"1,2,3,4\",#\n", 40));
    SIM_VoterManager& manager = SIM_GetVoterManager();
    SIM_Policy* policy = Own(std::make_unique<SIM_Policy>());
    policy->Name = "Libraries";
    policy->Implementation = 1;
    policy->BActive = true;
    policy->Base = 1;
    policy->CalculateValue();
    EXPECT_EQ(manager.GetPopularity(policy), 0.5f); // it reaches nobody's groups yet

    // At an input of 1 this gives each voter +0.5, so all those affected are pleased: 40 / 40 = 1.
    Link(policy, Group("_All_"), "0+(0.5*x)");
    policy->CalculateValue();
    EXPECT_EQ(manager.GetPopularity(policy), 1.0f);

    // Against the readers and for everyone: the readers' members weigh both.
    SIM_NeuralEffect* readers = Link(policy, Group("Readers"), "0-(0.9*x)");
    policy->CalculateValue();
    int members = 0;
    for (SIM_Voter* voter : manager.Voters)
        members += voter->IsInGroup(Group("Readers"));
    // Membership is drawn at random, so the mix is checked first; without it the next ratio could
    // be a plain 0 or 1. With 18 members it is 22 / 40 = 0.55.
    ASSERT_GT(members, 0);
    ASSERT_LT(members, 40);
    EXPECT_FLOAT_EQ(manager.GetPopularity(policy), static_cast<float>(40 - members) / 40);

    // Not in force: estimated at half the setting, and left inactive.
    policy->BActive = false;
    // Both links now push upwards, so halving the setting changes no sign and all voters stay
    // pleased.
    readers->SetFunction("0+(0.1*x)");
    EXPECT_EQ(manager.GetEstimatedPopularity(policy), 1.0f);
    EXPECT_FALSE(policy->BActive);

    manager.Voters.clear();
    EXPECT_EQ(manager.GetPopularity(policy), 0.5f);
    EXPECT_EQ(manager.GetEstimatedPopularity(policy), 0.5f);
}
