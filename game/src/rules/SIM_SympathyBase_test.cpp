#include "SIM_SympathyBase.h"

#include "CabinetTestSupport.h"

#include <gtest/gtest.h>

using testsupport::CabinetTest;

namespace
{
using Sympathy = SIM_SympathyBase::SIM_Sympathy;

class SympathyTest : public CabinetTest
{
  protected:
    static std::string Names(const std::vector<Sympathy>& candidates)
    {
        std::string names;
        for (const Sympathy& candidate : candidates)
            names += candidate.PVoterType->Name + " ";
        return names;
    }
};
} // namespace

TEST_F(SympathyTest, TheAxisCandidatesAndTheirWeights)
{
    const struct
    {
        float A, B, C;
        const char* Names;
        float Weights[3];
    } cases[] = {
        {0.5f, 0.5f, 0.66f, "Capitalist Conservatives MiddleIncome ", {0.5f, 0.5f, 0.72f}},
        {0.51f, 0.9f, 0.33f, "Socialist Liberal Poor ", {0.51f, 0.9f, 0.99f}},
        {0.2f, 0.1f, 0.9f, "Capitalist Conservatives Wealthy ", {0.8f, 0.9f, 0.66f}},
        {1, 1, 0, "Socialist Liberal Poor ", {1, 1, 0}},
    };
    for (const auto& c : cases)
    {
        std::vector<Sympathy> candidates = SIM_SympathyBase::AxisCandidates(c.A, c.B, c.C);
        ASSERT_EQ(Names(candidates), c.Names);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(candidates[static_cast<size_t>(i)].Weight, c.Weights[i], 1e-5) << c.Names << i;
    }
}

TEST_F(SympathyTest, TheHeaviestCandidatesWinEarliestFirst)
{
    SIM_SympathyBase person;
    // Equal greatest weights: the earlier candidate; a group's second candidate is passed over
    // when choosing the second group.
    person.ChooseFrom({{Group("Young"), 0.3f},
                       {Group("Farmers"), 0.7f},
                       {Group("Retired"), 0.7f},
                       {Group("Farmers"), 0.69f},
                       {Group("Parents"), 0.1f}});
    EXPECT_EQ(person.PSympathyGroup1, Group("Farmers"));
    EXPECT_EQ(person.PSympathyGroup2, Group("Retired"));
    EXPECT_TRUE(person.Sympathises(Group("Retired")));
    EXPECT_FALSE(person.Sympathises(Group("Young")));
}

TEST_F(SympathyTest, StrongCandidatesPullInTheGroupsThatGoWithThem)
{
    // Retired (above 0.5) adds 0.15 to Conservatives and -0.2 to Parents; Farmers (at exactly
    // 0.5) applies nothing; Young, raised above 0.5 by nobody, applies nothing either.
    SIM_SympathyBase person;
    person.ChooseFrom({{Group("Parents"), 0.6f},
                       {Group("Farmers"), 0.5f},
                       {Group("Retired"), 0.55f},
                       {Group("Conservatives"), 0.5f},
                       {Group("Young"), 0.2f},
                       {Group("Liberal"), 0.3f}});
    // Conservatives 0.65 beats Parents 0.4 and Retired 0.55; then Retired.
    EXPECT_EQ(person.PSympathyGroup1, Group("Conservatives"));
    EXPECT_EQ(person.PSympathyGroup2, Group("Retired"));

    // A candidate raised above 0.5 by an earlier one applies its own adjusters when reached.
    SIM_SympathyBase second;
    second.ChooseFrom({{Group("Wealthy"), 0.6f},     // Capitalist +0.1
                       {Group("Capitalist"), 0.45f}, // now 0.55: no adjusters of its own
                       {Group("Young"), 0.45f},
                       {Group("Retired"), 0.51f}, // Parents -0.2
                       {Group("Parents"), 0.58f}});
    EXPECT_EQ(second.PSympathyGroup1, Group("Wealthy"));
    EXPECT_EQ(second.PSympathyGroup2, Group("Capitalist"));
}

TEST_F(SympathyTest, NoCandidateAboveZeroIsReportedAndLeavesTheGroupsEmpty)
{
    SIM_SympathyBase person;
    person.ChooseFrom({{Group("Young"), 0}, {Group("Farmers"), -0.1f}});
    EXPECT_EQ(person.PSympathyGroup1, nullptr);
    EXPECT_EQ(person.PSympathyGroup2, nullptr);
    EXPECT_EQ(ErrorCount("PSympathyGroup1"), 1u);
    EXPECT_EQ(ErrorCount("PSympathyGroup2"), 1u);
}

TEST_F(SympathyTest, APersonDrawsOneCandidatePerFreeGroupThenTheAxes)
{
    // The free groups of the fixture: Young, Retired, Parents, Farmers; then the axes.
    GRandom::Init(40000, 3);
    float draws[8];
    for (float& draw : draws)
        draw = GRandom::RandUnitFloat();
    std::vector<Sympathy> expected = {{Group("Young"), draws[0]},
                                      {Group("Retired"), draws[1]},
                                      {Group("Parents"), draws[2]},
                                      {Group("Farmers"), draws[3]}};
    for (const Sympathy& axis : SIM_SympathyBase::AxisCandidates(draws[4], draws[5], draws[6]))
        expected.push_back(axis);
    SIM_SympathyBase reference;
    reference.ChooseFrom(expected);

    GRandom::Init(40000, 3);
    SIM_SympathyBase person;
    person.PickSympathies();
    EXPECT_EQ(person.PSympathyGroup1, reference.PSympathyGroup1);
    EXPECT_EQ(person.PSympathyGroup2, reference.PSympathyGroup2);
    EXPECT_NE(person.PSympathyGroup1, nullptr);
    // Seven draws were taken, no more.
    EXPECT_EQ(GRandom::RandUnitFloat(), draws[7]);
}
