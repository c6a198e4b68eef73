/*
 * Checks a voter group at two levels: read alone from one text row, and as part of a small
 * electorate made by Build. The row tests cover the parsed fields, the auxiliary neurons with
 * their links, and cells outside the layout, which are dropped and counted in the error log. The
 * electorate tests set weights, member lists, votes or the voter count by hand, call one method of
 * the group and compare the outcome. The voter manager and the simulation are reached through
 * global accessors, so the groups and neurons a test makes land in shared lists.
 */
#include "SIM_VoterType.h"

#include "ElectorateTestSupport.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Simulation.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

using testsupport::ElectorateTest;

namespace
{
// Adds two helpers to the electorate fixture: one makes a group from a bare row without building
// any voters, the other finds a neuron's place in the simulation's calculation list.
class VoterTypeTest : public ElectorateTest
{
  protected:
    // A group read from one row, owned by the test's electorate (the model's release deletes it).
    SIM_VoterType* Read(const std::string& row)
    {
        SIM_VoterType* group = new SIM_VoterType();
        group->Initialise(row);
        SIM_GetVoterManager().Groups.push_back(group);
        return group;
    }

    // Place of the neuron in the simulation's list, which is the order of calculation. For a
    // neuron that is not listed, std::find gives end(), so the result equals the list's size; the
    // row test relies on this to show that a neuron is absent.
    static size_t Position(SIM_Neuron* neuron)
    {
        const std::vector<SIM_Neuron*>& all = SIM_GetSimulation().AllNeurons;
        return static_cast<size_t>(std::find(all.begin(), all.end(), neuron) - all.begin());
    }
};
} // namespace

TEST_F(VoterTypeTest, ARowFillsTheGroupAndNamesItsAuxiliaryNeurons)
{
    // The blank after "Retired" must be trimmed, since the auxiliary neurons build their names on
    // it. The quotes keep the commas of the colour and of each adjuster inside one cell.
    SIM_VoterType* group = Read("#,Retired ,Pensioners,Past working age,retired.dds,0,0.05,0.25,old,"
                                "\"10,20,30,40\",#,\"Conservatives,0.15\",\"Parents,-0.2\"");
    EXPECT_EQ(group->Name, "Retired");
    EXPECT_EQ(group->GUIName, "Pensioners");
    EXPECT_EQ(group->FirstText, "Past working age");
    EXPECT_EQ(group->Picture, "retired.dds");
    EXPECT_FALSE(group->BComputedMembership);
    EXPECT_FLOAT_EQ(group->Base, 0.05f);
    EXPECT_FLOAT_EQ(group->Percentage.Base, 0.25f);
    // The value already equals the base after reading, before any calculation has run.
    EXPECT_FLOAT_EQ(group->Percentage.Value, 0.25f);
    EXPECT_EQ(group->SecondText, "old");
    EXPECT_EQ(group->Colour.r, 10);
    EXPECT_EQ(group->Colour.g, 20);
    EXPECT_EQ(group->Colour.b, 30);
    EXPECT_EQ(group->Colour.a, 40);
    ASSERT_EQ(group->Adjusters.size(), 2u);
    EXPECT_EQ(group->Adjusters[1].Name, "Parents");
    EXPECT_FLOAT_EQ(group->Adjusters[1].Amount, -0.2f);
    EXPECT_EQ(group->Type, NEURON_VOTERTYPE);
    EXPECT_TRUE(group->BActive);

    EXPECT_EQ(group->Frequency.Name, "Retired_freq");
    EXPECT_EQ(group->Percentage.Name, "Retired_perc");
    EXPECT_EQ(group->Income.Name, "Retired_income");
    EXPECT_EQ(group->Cynicism.Name, "Retired_cynicism");
    EXPECT_EQ(group->Complacency.Name, "_complacency_");
    EXPECT_EQ(group->Income.GUIName, "Pensioners(income)");
    EXPECT_EQ(group->Cynicism.GUIName, "Cynicism");
    EXPECT_EQ(group->Frequency.Type, NEURON_GROUP_FREQUENCY);
    EXPECT_EQ(group->Income.Type, NEURON_GROUP_INCOME);
    EXPECT_EQ(group->Cynicism.Type, NEURON_GROUP_CYNICISM);

    // Frequency, income, cynicism and the group are calculated by the passes, in that order;
    // the percentage and the complacency are not.
    size_t end = SIM_GetSimulation().AllNeurons.size();
    EXPECT_LT(Position(&group->Frequency), Position(&group->Income));
    EXPECT_LT(Position(&group->Income), Position(&group->Cynicism));
    EXPECT_LT(Position(&group->Cynicism), Position(group));
    EXPECT_LT(Position(group), end);
    EXPECT_EQ(Position(&group->Percentage), end);
    EXPECT_EQ(Position(&group->Complacency), end);

    // The cynicism constant 0.333 enters the formula with two decimals; the complacency takes
    // its own value off the group.
    SIM_NeuralEffect* cynicism = group->GetInputFromHost(&group->Cynicism);
    ASSERT_NE(cynicism, nullptr);
    EXPECT_EQ(cynicism->Function, "0-0.33*x");
    SIM_NeuralEffect* complacency = group->GetInputFromHost(&group->Complacency);
    ASSERT_NE(complacency, nullptr);
    EXPECT_EQ(complacency->Function, "0-1.0*x");
    EXPECT_EQ(complacency->OutputThrottle, 1.0f);
}

TEST_F(VoterTypeTest, ABadMarkerIsReportedOnceAndTheAdjustersAreStillRead)
{
    // An "x" stands where the row needs its second "#". That is logged once, and the adjuster
    // cells behind it are still read.
    SIM_VoterType* group = Read("#,Farmers,Growers,x,farm.dds,0,0,0.1,x,\"1,2,3,4\",x,"
                                "\"Conservatives,0.1\",Retired,\"Young,0.3\"");
    EXPECT_EQ(ErrorCount("VoterType data corrupted"), 1u);
    // A cell without a comma adds nothing and reports nothing.
    ASSERT_EQ(group->Adjusters.size(), 2u);
    EXPECT_EQ(group->Adjusters[0].Name, "Conservatives");
    EXPECT_EQ(group->Adjusters[1].Name, "Young");

    // Adjusters without a name or an amount are outside the file's layout: skipped and logged.
    SIM_VoterType* other =
        Read("#,Greens,Green,x,g.dds,0,0,0.1,x,\"1,2,3,4\",#,\",0.2\",\"Young,\",\"Liberal,0.05\"");
    // Of the three adjuster cells, ",0.2" has no name and "Young," has no amount, so only Liberal
    // is kept.
    ASSERT_EQ(other->Adjusters.size(), 1u);
    EXPECT_EQ(other->Adjusters[0].Name, "Liberal");
    EXPECT_EQ(ErrorCount("lacks a name or an amount"), 2u);
    // The count is still 1 from the first row, as the second row has its marker in place.
    EXPECT_EQ(ErrorCount("VoterType data corrupted"), 1u);
}

TEST_F(VoterTypeTest, APictureThatIsNotAPlainFileNameIsDropped)
{
    // Both kinds of slash are refused, whether the path is relative or absolute, and so is "..",
    // which contains no slash at all.
    for (const char* picture : {"../../secret.dds", "/etc/passwd", "sub/group.dds", "sub\\group.dds", ".."})
    {
        SIM_VoterType* group = Read(std::string("#,G,G,x,") + picture + ",0,0,0.1,x,\"1,2,3,4\",#");
        EXPECT_EQ(group->Picture, "") << picture;
    }
    // One report for each of the five names; the group itself is still created, with an empty
    // picture.
    EXPECT_EQ(ErrorCount("is not a plain file name"), 5u);
}

TEST_F(VoterTypeTest, SineWindow)
{
    struct Case
    {
        float Low, High, V, Expected;
    };
    // The expected values are sin(pi * (v - low) / (high - low)). For 0.27 in 0.2..0.8 that is
    // sin(pi * 0.07 / 0.6), about 0.358. The last case is a window of no width, which must give 0
    // and not a division by zero.
    const Case cases[] = {
        {0.2f, 0.8f, 0.5f, 1.0f},     {0.2f, 0.8f, 0.81f, 0.0f},  {0.2f, 0.8f, 0.2f, 0.0f},
        {-0.3f, 0.3f, 0.1f, 0.866f},  {0.7f, 1.3f, 0.9f, 0.866f}, {0.2f, 0.8f, 0.27f, 0.358f},
        {-0.3f, 0.3f, 0.27f, 0.156f}, {0.2f, 0.8f, 0.19f, 0.0f},  {0.5f, 0.5f, 0.5f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GetSineMembership(c.Low, c.High, c.V), c.Expected, 1e-3)
            << c.Low << " " << c.High << " " << c.V;
}

TEST_F(VoterTypeTest, AdjusterLookupIgnoresTheGroupItself)
{
    // Young names itself with 0.5, yet the lookup for itself must give 0: a group does not raise
    // its own weight.
    SIM_VoterType* young =
        Read("#,Young,Young,x,y.dds,0,0,0.2,x,\"1,2,3,4\",#,\"Young,0.5\",\"Retired,-0.3\"");
    SIM_VoterType* retired = Read("#,Retired,Old,x,r.dds,0,0,0.2,x,\"1,2,3,4\",#");
    SIM_VoterType* parents = Read("#,Parents,Parents,x,p.dds,0,0,0.2,x,\"1,2,3,4\",#");
    EXPECT_EQ(young->GetAdjuster(young), 0.0f);
    EXPECT_FLOAT_EQ(young->GetAdjuster(retired), -0.3f);
    EXPECT_EQ(young->GetAdjuster(parents), 0.0f);
}

TEST_F(VoterTypeTest, ForcingAtTheThresholdLeavesWhileTheInitialDrawAtItJoins)
{
    ASSERT_TRUE(Build("#,Readers,Readers,x,r.dds,0,0,0,x,\"1,2,3,4\",#\n", 4));
    SIM_VoterType* readers = Group("Readers");
    SIM_Voter* voter = Voter(0);
    EXPECT_TRUE(readers->Members.empty()); // a share of 0 draws nobody in

    // The weight is written straight into the link, because ForceVoter would also settle the
    // membership.
    voter->GetGroupLink(readers)->Scale = T;
    readers->AddMostSuitable();
    EXPECT_TRUE(IsMember(readers, voter));

    // The same weight T that has just joined now leaves: the initial draw takes weights from T
    // upwards, while forcing needs more than T.
    readers->ForceVoter(voter, T);
    EXPECT_FALSE(voter->IsInGroup(readers));
    EXPECT_TRUE(readers->Members.empty());
    // Leaving does not reset the weight; the forced value stays in the link.
    EXPECT_EQ(RawWeight(voter, readers), T);

    readers->ForceVoter(voter, T + 0.01f);
    EXPECT_TRUE(IsMember(readers, voter));
    // Forced again above the threshold: only the weight changes.
    readers->ForceVoter(voter, 0.9f);
    EXPECT_TRUE(IsMember(readers, voter));
    EXPECT_EQ(RawWeight(voter, readers), 0.9f);
}

// A member leaves from wherever it stands, every place it holds, and the others keep their order.
TEST_F(VoterTypeTest, RemovingAMemberTakesEveryPlaceItHoldsAndKeepsTheOthersInOrder)
{
    ASSERT_TRUE(Build("#,Readers,Readers,x,r.dds,0,0,0,x,\"1,2,3,4\",#\n", 4));
    SIM_VoterType* readers = Group("Readers");
    SIM_Voter* a = Voter(0);
    SIM_Voter* b = Voter(1);
    SIM_Voter* c = Voter(2);
    SIM_Voter* d = Voter(3);
    struct Case
    {
        std::vector<SIM_Voter*> Before;
        SIM_Voter* Leaving;
        std::vector<SIM_Voter*> After;
    };
    // The fourth case holds the leaving voter at the front, in the middle and at the end, so a
    // removal that stops at the first match fails. The last two remove a voter who is not in the
    // list, and one from an empty list.
    const Case cases[] = {
        {{a, b, c}, a, {b, c}},
        {{a, b, c}, b, {a, c}},
        {{a, b, c}, c, {a, b}},
        {{a, b, a, c, a}, a, {b, c}},
        {{a, b, c}, d, {a, b, c}},
        {{}, a, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        readers->Members = cases[i].Before;
        readers->RemoveMember(cases[i].Leaving);
        EXPECT_EQ(readers->Members, cases[i].After) << i;
    }
    // The last case already ends with an empty list; clearing it here keeps that true whichever
    // case comes last.
    readers->Members.clear();
}

TEST_F(VoterTypeTest, ComputedGroupsOtherThanEveryoneGetNoInitialMembers)
{
    // Drivers is marked as computed and has a share of 1, so it would draw voters in if the share
    // were applied to it.
    ASSERT_TRUE(Build("#,Drivers,Drivers,x,d.dds,1,0,1,x,\"1,2,3,4\",#\n", 5));
    EXPECT_TRUE(Group("Drivers")->Members.empty());
    EXPECT_TRUE(Group("Poor")->Members.empty());
    SIM_VoterType* all = Group("_All_");
    EXPECT_EQ(all->Members.size(), 5u);
    for (SIM_Voter* voter : SIM_GetVoterManager().Voters)
    {
        // Everyone's group is computed too, but takes in each voter with full weight.
        EXPECT_EQ(RawWeight(voter, all), 1.0f);
        EXPECT_EQ(RawWeight(voter, Group("Drivers")), 0.0f);
        EXPECT_TRUE(IsMember(all, voter));
    }
}

TEST_F(VoterTypeTest, PercentageRandomMemberAndElectionFigures)
{
    ASSERT_TRUE(Build("", 4));
    SIM_VoterType* poor = Group("Poor");
    SIM_VoterManager& manager = SIM_GetVoterManager();

    EXPECT_EQ(poor->GetRandomMember(), nullptr);
    poor->CalculateElectionData();
    EXPECT_EQ(poor->ElectionPlayerShare, 0.0f);
    EXPECT_EQ(poor->ElectionTurnout, 0.0f);

    // The count is set by hand, and one voter fills 500 places: the percentage goes by the length
    // of the member list, so 500 / 2000 = 0.25.
    manager.VoterCount = 2000;
    poor->Members.assign(500, Voter(0));
    EXPECT_EQ(poor->GetPercentage(), 0.25f);
    poor->CalculatePercentage();
    EXPECT_EQ(poor->Percentage.Value, 0.25f);
    EXPECT_EQ(poor->Percentage.History[0], 0.25f);
    // With 500 members still listed, a count of 0 must give 0 and not a division by zero.
    manager.VoterCount = 0;
    EXPECT_EQ(poor->GetPercentage(), 0.0f);
    // Back to the number of voters that Build really made.
    manager.VoterCount = 4;

    poor->Members.assign(manager.Voters.begin(), manager.Voters.end());
    EXPECT_NE(poor->GetRandomMember(), nullptr);
    const int votes[] = {SIM_Voter::VOTE_PLAYER, SIM_Voter::VOTE_OPPOSITION, SIM_Voter::VOTE_ABSTAINED,
                         SIM_Voter::VOTE_PLAYER};
    for (size_t i = 0; i < 4; ++i)
        Voter(i)->LastVote = votes[i];
    poor->CalculateElectionData();
    // The share is taken of the votes cast, 2 of 3, and the turnout of all members, 3 of 4.
    EXPECT_FLOAT_EQ(poor->ElectionPlayerShare, 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(poor->ElectionTurnout, 0.75f);

    // Members who all abstained: no share rather than 0 / 0.
    for (SIM_Voter* voter : manager.Voters)
        voter->LastVote = SIM_Voter::VOTE_ABSTAINED;
    poor->CalculateElectionData();
    EXPECT_EQ(poor->ElectionPlayerShare, 0.0f);
    EXPECT_EQ(poor->ElectionTurnout, 0.0f);
}
