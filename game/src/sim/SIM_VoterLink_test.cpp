// A voter's link from a group, kept in the group's tables, calculates as a link of the pool with
// the same formula, weight and input: every step leaves the same bits, and so does a group's
// push into all its voters' links at once.

#include "SIM_VoterLink.h"

#include "ElectorateTestSupport.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Voter.h"
#include "SIM_VoterFactory.h"
#include "SIM_VoterType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using testsupport::ElectorateTest;

namespace
{
// Adds nothing to the electorate fixture; it gives these tests a suite name of their own.
class VoterLinkTest : public ElectorateTest
{
};

// Comparing patterns tells 0.0f from -0.0f, which == calls equal; a lost sign would otherwise pass
// unseen.
uint32_t Bits(float value)
{
    return std::bit_cast<uint32_t>(value);
}

// Both links' numbers, bit for bit (a NaN never appears: it becomes 0).
void ExpectSame(const SIM_NeuralEffect& pool, const SIM_VoterLink& table, const std::string& where)
{
    EXPECT_EQ(Bits(pool.Scale), Bits(table.Scale)) << where;
    EXPECT_EQ(Bits(pool.OutputThrottle), Bits(table.OutputThrottle)) << where;
    EXPECT_EQ(Bits(pool.DesiredOutputThrottle), Bits(table.DesiredOutputThrottle)) << where;
    EXPECT_EQ(Bits(pool.Effect), Bits(table.Effect)) << where;
}
} // namespace

// Runs 3 steps, 8 weights, 5 inputs and both host states, 240 cases, each on a new pair of links
// that start alike.
TEST_F(VoterLinkTest, EveryStepLeavesTheBitsOfAPoolLink)
{
    SIM_Neuron* host = MakeNeuron("Host");
    SIM_Neuron* target = MakeNeuron("Target");
    const float infinity = std::numeric_limits<float>::infinity();
    // Weights inside and outside 0..1, negative zero, and one that makes the effect infinite.
    const float scales[] = {0.37f, 1, 0, -0.0f, 3, -0.45f, 1e38f, infinity};
    // With -0.0 the formula gives 0.0 + -0.0 = +0.0, while the stored input keeps its sign. Times
    // the infinite weight, that zero makes a NaN, which must end as 0.
    const float desired[] = {0.61f, -0.73f, -0.0f, 1, 0.3333333f};
    const SIM_VoterLink::STEP steps[] = {SIM_VoterLink::STEP_CALCULATE, SIM_VoterLink::STEP_NEXT_TURN,
                                         SIM_VoterLink::STEP_INPUT_TO_DESIRED};
    for (SIM_VoterLink::STEP step : steps)
        for (float scale : scales)
            for (float wanted : desired)
                for (bool active : {true, false})
                {
                    host->BActive = active;
                    // The starting input 0.2 equals none of the desired values, so it shows
                    // whether a step copied the desired input. With an inactive host
                    // STEP_CALCULATE leaves 0.2 in place, but the other two steps still overwrite
                    // it.
                    SIM_NeuralEffect* pool = Link(host, target, "0+(x*1.0)", scale, 0.2f);
                    pool->DesiredOutputThrottle = wanted;
                    SIM_VoterLink table;
                    table.Scale = scale;
                    table.OutputThrottle = 0.2f;
                    table.DesiredOutputThrottle = wanted;
                    const char* problem = table.Step(step, active);
                    // Calls on the pool link what SIM_VoterLink::Step chooses for the same step,
                    // so the two must be kept in line when a step is added.
                    if (step == SIM_VoterLink::STEP_CALCULATE)
                        pool->CalculateCurrentEffect();
                    else if (step == SIM_VoterLink::STEP_NEXT_TURN)
                        pool->NextTurn();
                    else
                        pool->SetOutputThrottle(pool->DesiredOutputThrottle);
                    const std::string where = "step " + std::to_string(step) + " scale " + std::to_string(scale) +
                                              " desired " + std::to_string(wanted) + (active ? " active" : "");
                    ExpectSame(*pool, table, where);
                    // Only an effect that is no number is reported, as the pool link reports it.
                    EXPECT_EQ(problem != nullptr, active && !std::isfinite(wanted * scale)) << where;
                    // Compares the formula's value before weight and clamp, which can hide a
                    // difference: a weight of 0 turns every finite value into a zero. The flag
                    // goes unchecked because every input here is finite.
                    bool finite = true;
                    EXPECT_EQ(Bits(table.CalcEffectFunction(finite)), Bits(pool->CalcEffectFunction())) << where;
                }
    // The pool link is made from the text with brackets and stores it without them; the constant
    // has to match that stored form.
    EXPECT_EQ(SIM_VoterLink::FUNCTION, Link(host, target, "0+(x*1.0)")->Function);
}

TEST_F(VoterLinkTest, AGroupsPushLeavesEachLinkAsItsOwnCalculationWould)
{
    ASSERT_TRUE(Build("#,Readers,Readers,x,r.dds,0,0,0.5,x,\"1,2,3,4\",#\n", 6));
    SIM_VoterType* readers = Group("Readers");
    // One weight per voter. The 3 reaches both clamps: 0.43 * 3 = 1.29 becomes 1, and -0.8 * 3 =
    // -2.4 becomes -1.
    const float scales[] = {0.9f, 0, 0.25f, 3, -0.5f, 0.5f};
    for (bool active : {true, false})
        for (float base : {0.43f, -0.8f})
        {
            // What each link would become by itself, from its weight and the group's new value.
            std::vector<SIM_VoterLink> expected;
            for (size_t i = 0; i < 6; ++i)
            {
                SIM_VoterLink* link = Voter(i)->GetGroupLink(readers);
                ASSERT_NE(link, nullptr);
                link->Scale = scales[i];
                // The expectation is worked out on a copy, so the link in the table still holds
                // its old input when the group pushes. In the inactive rounds the copy therefore
                // keeps the -0.8 that the last active round left in OutputThrottle.
                SIM_VoterLink alone = *link;
                alone.DesiredOutputThrottle = base;
                alone.CalculateCurrentEffect(active);
                expected.push_back(alone);
            }
            // The flag must be set before CalculateValue, which pushes the new value into the
            // links under the host's current state.
            readers->BActive = active;
            readers->Base = base;
            readers->CalculateValue();
            // The expected links were calculated from base, so the comparison below means
            // something only if the group's value came out as exactly that.
            ASSERT_EQ(readers->Value, base);
            for (size_t i = 0; i < 6; ++i)
            {
                const SIM_VoterLink* link = Voter(i)->GetGroupLink(readers);
                const std::string where = std::to_string(i) + (active ? " active" : "");
                EXPECT_EQ(Bits(link->OutputThrottle), Bits(expected[i].OutputThrottle)) << where;
                EXPECT_EQ(Bits(link->DesiredOutputThrottle), Bits(expected[i].DesiredOutputThrottle)) << where;
                EXPECT_EQ(Bits(link->Effect), Bits(expected[i].Effect)) << where;
            }
        }
    // The income neuron pushes into the income links the same way.
    readers->Income.Base = 0.2f;
    // The last round above left the group itself inactive, yet the effects expected here are not
    // forced to 0: the income neuron has an active flag of its own.
    readers->Income.CalculateValue();
    for (size_t i = 0; i < 6; ++i)
    {
        const SIM_VoterLink* link = Voter(i)->GetIncomeLink(readers);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->DesiredOutputThrottle, 0.2f);
        // The product is worked out anew here instead of by a link, so a tolerance of a few units
        // in the last place is allowed.
        EXPECT_FLOAT_EQ(link->Effect, std::clamp(0.2f * link->Scale, -1.0f, 1.0f));
    }
}

TEST_F(VoterLinkTest, AGroupsStepOverItsTablesLeavesEachLinkAsItsOwnStepWouldAndReportsAVoterOnce)
{
    ASSERT_TRUE(Build("#,Readers,Readers,x,r.dds,0,0,0.5,x,\"1,2,3,4\",#\n", 6));
    SIM_VoterType* readers = Group("Readers");
    const float infinity = std::numeric_limits<float>::infinity();
    const float scales[] = {0.9f, 0, -0.0f, 3, -0.5f, 1e38f};
    // Paired with the weights by voter: the last gives 0.7 * 1e38, still finite, so it is clamped
    // to 1 and not reported.
    const float desired[] = {0.43f, -0.8f, 1, -0.0f, 0.25f, 0.7f};
    const SIM_VoterLink::STEP steps[] = {SIM_VoterLink::STEP_CALCULATE, SIM_VoterLink::STEP_NEXT_TURN,
                                         SIM_VoterLink::STEP_INPUT_TO_DESIRED};
    // Every table finite first, then one voter's weight infinite in both tables: its effect is
    // no number while its host is active, and the voter is reported once for the whole game.
    for (bool broken : {false, true})
        for (SIM_VoterLink::STEP step : steps)
            for (bool active : {true, false})
            {
                // The two tables have different hosts, the group and its income neuron, so both
                // flags are set for the round.
                readers->BActive = active;
                readers->Income.BActive = active;
                std::vector<SIM_VoterLink> expected;
                for (size_t i = 0; i < 6; ++i)
                    for (SIM_VoterLink* link : {Voter(i)->GetGroupLink(readers), Voter(i)->GetIncomeLink(readers)})
                    {
                        ASSERT_NE(link, nullptr);
                        // Voter 2 has a desired input of 1, so its effect becomes infinite and
                        // must end as 0, not as the clamp's 1: the finite check comes before the
                        // clamp.
                        link->Scale = broken && i == 2 ? infinity : scales[i];
                        // Set again each round, since the step before may have overwritten it.
                        link->OutputThrottle = 0.2f;
                        link->DesiredOutputThrottle = desired[i];
                        SIM_VoterLink alone = *link;
                        alone.Step(step, active);
                        // Stored voter by voter, the group link before the income link, so voter 2
                        // owns entries 4 and 5. The loop that checks them must walk in the same
                        // order.
                        expected.push_back(alone);
                    }
                // One call has to step both the group links and the income links.
                readers->StepVoterLinks(step);
                size_t at = 0;
                for (size_t i = 0; i < 6; ++i)
                    for (const SIM_VoterLink* link : {Voter(i)->GetGroupLink(readers), Voter(i)->GetIncomeLink(readers)})
                    {
                        const std::string where = "voter " + std::to_string(i) + " step " + std::to_string(step) +
                                                  (active ? " active" : "") + (broken ? " broken" : "");
                        EXPECT_EQ(Bits(link->OutputThrottle), Bits(expected[at].OutputThrottle)) << where;
                        EXPECT_EQ(Bits(link->Effect), Bits(expected[at].Effect)) << where;
                        ++at;
                    }
                // The count runs on over the rounds, so their order matters: the finite rounds
                // come first and expect 0, and the first broken round is an active one, which
                // raises it to 1. Later rounds, inactive ones included, still expect 1, though two
                // links of the voter fail.
                EXPECT_EQ(ErrorCount("is not a finite number"), broken ? 1u : 0u)
                    << "step " << step << (active ? " active" : "");
            }
}

TEST_F(VoterLinkTest, AVoterLoadedInOneGoHasTheLinksOfOneMadeGroupByGroup)
{
    // Built with no voters, so the two created below take the first and second seat in every
    // group.
    ASSERT_TRUE(Build("#,Readers,Readers,x,r.dds,0,0,0.5,x,\"1,2,3,4\",#\n", 0));
    const std::vector<SIM_VoterType*>& groups = SIM_GetVoterManager().Groups;
    SIM_Voter* loaded = SIM_GetVoterFactory().CreateVoter();
    SIM_Voter* made = SIM_GetVoterFactory().CreateVoter();
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(made, nullptr);
    // Must run before the other voter is linked, or the seats checked below would be swapped.
    loaded->PreLoad();
    for (SIM_VoterType* group : groups)
        group->CreateDummyLink(made, 0);
    ASSERT_EQ(loaded->GetGroupLinkCount(), groups.size());
    ASSERT_EQ(made->GetGroupLinkCount(), groups.size());
    // The links made in one go live in the groups' tables and leave the voter's own input list
    // empty.
    EXPECT_TRUE(loaded->GetInputs().empty());
    for (SIM_VoterType* group : groups)
    {
        // The first seat, then the second, in every table.
        ASSERT_EQ(group->LinkedVoters, (std::vector<SIM_Voter*>{loaded, made})) << group->Name;
        EXPECT_EQ(group->BHasIncomeLink, (std::vector<uint8_t>{1, 1})) << group->Name;
        for (bool income : {false, true})
        {
            const SIM_VoterLink* a = income ? loaded->GetIncomeLink(group) : loaded->GetGroupLink(group);
            const SIM_VoterLink* b = income ? made->GetIncomeLink(group) : made->GetGroupLink(group);
            ASSERT_NE(a, nullptr) << group->Name;
            ASSERT_NE(b, nullptr) << group->Name;
            EXPECT_EQ(Bits(a->Scale), Bits(b->Scale)) << group->Name;
            EXPECT_EQ(Bits(a->OutputThrottle), Bits(b->OutputThrottle)) << group->Name;
            EXPECT_EQ(Bits(a->DesiredOutputThrottle), Bits(b->DesiredOutputThrottle)) << group->Name;
            EXPECT_EQ(Bits(a->Effect), Bits(b->Effect)) << group->Name;
        }
        // Having a link from a group does not make the voter a member; that takes JoinGroup,
        // below.
        EXPECT_FALSE(loaded->IsInGroup(group));
    }
    // Joined alike, both weigh the group into their opinion alike.
    SIM_VoterType* readers = Group("Readers");
    for (SIM_Voter* voter : {loaded, made})
    {
        voter->SetRawWeight(readers, 0.8f);
        voter->JoinGroup(readers);
    }
    readers->Base = 0.6f;
    // The group has to push its 0.6 into both links before the voters are calculated, since they
    // read the links' effects.
    readers->CalculateValue();
    EXPECT_EQ(Bits(loaded->CalculateValue()), Bits(made->CalculateValue()));
    // A voter whose seat is not free in every table is given its links group by group.
    SIM_Voter* late = SIM_GetVoterFactory().CreateVoter();
    // An extra voter takes seat 2 in the first group only, so the next free seat is 3 there and 2
    // in the others.
    groups.front()->CreateDummyLink(SIM_GetVoterFactory().CreateVoter(), 0);
    late->PreLoad();
    EXPECT_EQ(groups.front()->LinkedVoters.back(), late);
    EXPECT_EQ(groups.back()->LinkedVoters.size(), 2u);
    // Only the first group took the late voter into its table. The links from the other groups
    // went into the voter's own input list, one for each, and the last group's table stays at two.
    EXPECT_EQ(late->GetInputs().size(), groups.size() - 1);
}
