// A voter's link from a group, kept in the group's tables, calculates as a link of the pool with
// the same formula, weight and input: every step leaves the same bits, and so does a group's
// push into all its voters' links at once.

#include "SIM_VoterLink.h"

#include "ElectorateTestSupport.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Voter.h"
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
class VoterLinkTest : public ElectorateTest
{
};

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

TEST_F(VoterLinkTest, EveryStepLeavesTheBitsOfAPoolLink)
{
    SIM_Neuron* host = MakeNeuron("Host");
    SIM_Neuron* target = MakeNeuron("Target");
    const float infinity = std::numeric_limits<float>::infinity();
    // Weights inside and outside 0..1, negative zero, and one that makes the effect infinite.
    const float scales[] = {0.37f, 1, 0, -0.0f, 3, -0.45f, 1e38f, infinity};
    const float desired[] = {0.61f, -0.73f, -0.0f, 1, 0.3333333f};
    const SIM_VoterLink::STEP steps[] = {SIM_VoterLink::STEP_CALCULATE, SIM_VoterLink::STEP_NEXT_TURN,
                                         SIM_VoterLink::STEP_INPUT_TO_DESIRED};
    for (SIM_VoterLink::STEP step : steps)
        for (float scale : scales)
            for (float wanted : desired)
                for (bool active : {true, false})
                {
                    host->BActive = active;
                    SIM_NeuralEffect* pool = Link(host, target, "0+(x*1.0)", scale, 0.2f);
                    pool->DesiredOutputThrottle = wanted;
                    SIM_VoterLink table;
                    table.Scale = scale;
                    table.OutputThrottle = 0.2f;
                    table.DesiredOutputThrottle = wanted;
                    const char* problem = table.Step(step, active);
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
                    bool finite = true;
                    EXPECT_EQ(Bits(table.CalcEffectFunction(finite)), Bits(pool->CalcEffectFunction())) << where;
                }
    EXPECT_EQ(SIM_VoterLink::FUNCTION, Link(host, target, "0+(x*1.0)")->Function);
}

TEST_F(VoterLinkTest, AGroupsPushLeavesEachLinkAsItsOwnCalculationWould)
{
    ASSERT_TRUE(Build("#,Readers,Readers,x,r.dds,0,0,0.5,x,\"1,2,3,4\",#\n", 6));
    SIM_VoterType* readers = Group("Readers");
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
                SIM_VoterLink alone = *link;
                alone.DesiredOutputThrottle = base;
                alone.CalculateCurrentEffect(active);
                expected.push_back(alone);
            }
            readers->BActive = active;
            readers->Base = base;
            readers->CalculateValue();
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
    readers->Income.CalculateValue();
    for (size_t i = 0; i < 6; ++i)
    {
        const SIM_VoterLink* link = Voter(i)->GetIncomeLink(readers);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->DesiredOutputThrottle, 0.2f);
        EXPECT_FLOAT_EQ(link->Effect, std::clamp(0.2f * link->Scale, -1.0f, 1.0f));
    }
}
