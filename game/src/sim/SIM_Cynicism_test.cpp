// Complacency and cynicism: how content groups grow complacent, and how flip-flops and
// election-time changes leave grudges on the groups' cynicism.

#include "SIM_Cynicism.h"

#include "APP_ModSupport.h"
#include "ElectorateTestSupport.h"
#include "SIM_Changelog.h"
#include "SIM_Complacency.h"
#include "SIM_ElectionManager.h"
#include "SIM_Gameplay.h"
#include "SIM_Grudge.h"
#include "SIM_GrudgeManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Perception.h"
#include "SIM_Perceptions.h"
#include "SIM_Policy.h"
#include "SIM_Statistics.h"
#include "SIM_VoterType.h"

#include <gtest/gtest.h>

using testsupport::ElectorateTest;

namespace
{
// Three rows that differ only in their letter, so the groups react alike and a flip-flop of the
// fixture's policy leaves three grudges.
const char* const GROUPS = "#,A,A,x,a.dds,0,0,0.5,x,\"1,2,3,4\",#\n"
                           "#,B,B,x,b.dds,0,0,0.5,x,\"1,2,3,4\",#\n"
                           "#,C,C,x,c.dds,0,0,0.5,x,\"1,2,3,4\",#\n";

// Builds a small electorate and one policy linked into groups A, B and C and into one neuron that
// is no voter group. The change log, turn counter and election manager are shared by the whole
// process, so they are reset around each test.
class CynicismTest : public ElectorateTest
{
  protected:
    void SetUp() override
    {
        ElectorateTest::SetUp();
        SIM_GetChangelog().Clear();
        SIM_GetGameplay().CurrentTurn = 0;
        ASSERT_TRUE(Build(GROUPS, 2));
        Policy = Own(std::make_unique<SIM_Policy>());
        Policy->Name = "Tolls";
        Policy->Implementation = 1;
        Policy->PPlayerInputNeuron = std::make_unique<SIM_Neuron>();
        for (const char* group : {"A", "B", "C"})
            Link(Policy, Group(group), "0+(0.5*x)");
        // Must stay the last link: the election test takes Outputs.back() as its link to something
        // other than a voter group.
        Link(Policy, MakeNeuron("Traffic", NEURON_SIMVALUE), "0+(0.5*x)");
    }

    void TearDown() override
    {
        SIM_GetElections() = SIM_ElectionManager();
        SIM_GetGameplay().CurrentTurn = 0;
        SIM_GetChangelog().Clear();
        ElectorateTest::TearDown();
    }

    static size_t Grudges() { return SIM_GetGrudgeManager().Grudges.size(); }
    static float FlipFlops() { return SIM_GetStatistics().GetStatistic("FLIPFLOPS"); }

    // Moves the game clock before adding, because the entry is dated by CurrentTurn; a test of a
    // later moment must set the clock again afterwards.
    void Log(SIM_ChangeEvent::CHANGETYPE type, int turn)
    {
        SIM_GetGameplay().CurrentTurn = turn;
        SIM_GetChangelog().AddEvent(type, Policy->Name, Policy);
    }

    SIM_Policy* Policy = nullptr;
};
} // namespace

TEST_F(CynicismTest, ComplacencyGrowsWhileContentUpToItsCeiling)
{
    // Increase at 0.3 and above, reduction at 0.1 and below, +0.02, -0.1, ceiling 0.15.
    struct Case
    {
        float Happiness, Before, After;
    };
    // 0.14 + 0.02 = 0.16 is cut to the ceiling of 0.15; 0.2 lies between the two happiness limits
    // and changes nothing; 0.05 - 0.1 stops at 0 instead of going negative.
    const Case cases[] = {
        {0.3f, 0, 0.02f},     {0.8f, 0.14f, 0.15f}, {0.8f, 0.18f, 0.18f}, // a higher one is kept
        {0.2f, 0.05f, 0.05f}, {0.1f, 0.05f, 0},     {-0.6f, 0.3f, 0.2f},  {-0.6f, 0, 0},
    };
    SIM_VoterType* group = Group("A");
    SIM_Complacency& complacency = group->Complacency;
    EXPECT_EQ(complacency.PType, group);
    SIM_NeuralEffect* link = group->GetInputFromHost(&complacency);
    for (const Case& c : cases)
    {
        complacency.Value = c.Before;
        group->Value = c.Happiness;
        complacency.NextTurn();
        EXPECT_NEAR(complacency.Value, c.After, 1e-6) << c.Happiness << " " << c.Before;
        EXPECT_EQ(complacency.Base, complacency.Value);
        // The group loses its complacency's value.
        EXPECT_NEAR(link->GetEffect(), -c.After, 1e-6);
    }
}

TEST_F(CynicismTest, TheCeilingRisesWithEveryElectionWonUpToTheAbsoluteMaximum)
{
    // Maximum 0.15, +0.05 per election won, never above 0.2 once one is won.
    const float ceilings[] = {0.15f, 0.2f, 0.2f, 0.2f};
    // Two wins would give 0.15 + 2 x 0.05 = 0.25, so from there on the absolute maximum of 0.2
    // decides.
    for (int won = 0; won < 4; ++won)
    {
        SIM_GetElections().CurrentTerm = won;
        EXPECT_NEAR(SIM_Complacency::GetMaxComplacency(), ceilings[won], 1e-6) << won;
    }
}

// At turn 14 the entry is 14 - 10 = 4 turns old and still counts; at turn 15 it is 5 and does not.
// A second raise is no reversal, and neither is raising a policy that was just introduced, since a
// change of setting is matched against raised and lowered entries alone.
TEST_F(CynicismTest, AnOppositeChangeWithinTheWindowIsAFlipFlop)
{
    struct Case
    {
        SIM_ChangeEvent::CHANGETYPE Logged;
        int Turn;
        bool Raised;
        bool FlipFlop;
    };
    // Logged at turn 10; the window is 4 turns.
    const Case cases[] = {
        {SIM_ChangeEvent::CHANGE_POLICY_RAISED, 13, false, true},
        {SIM_ChangeEvent::CHANGE_POLICY_RAISED, 14, false, true},
        {SIM_ChangeEvent::CHANGE_POLICY_RAISED, 15, false, false},
        {SIM_ChangeEvent::CHANGE_POLICY_RAISED, 13, true, false},
        {SIM_ChangeEvent::CHANGE_POLICY_LOWERED, 12, true, true},
        {SIM_ChangeEvent::CHANGE_POLICY_INTRODUCED, 12, true, false},
    };
    SIM_Cynicism& cynicism = SIM_GetCynicism();
    for (const Case& c : cases)
    {
        SIM_GetChangelog().Clear();
        Log(c.Logged, 10);
        // Another policy's entry never counts.
        SIM_GetChangelog().AddEvent(SIM_ChangeEvent::CHANGE_POLICY_LOWERED, "Other", nullptr);
        SIM_GetChangelog().AddEvent(SIM_ChangeEvent::CHANGE_POLICY_RAISED, "Other", nullptr);
        SIM_GetGameplay().CurrentTurn = c.Turn;
        size_t grudges = Grudges();
        float flipflops = FlipFlops();
        cynicism.CheckPolicyChange(Policy, c.Raised);
        // One grudge per linked group, but a single count in the statistic; the link to Traffic
        // adds none.
        EXPECT_EQ(Grudges(), grudges + (c.FlipFlop ? 3 : 0)) << c.Turn << " " << c.Raised;
        EXPECT_EQ(FlipFlops(), flipflops + (c.FlipFlop ? 1 : 0));
    }
}

// The cancellation at turn 5 finds the introduction 2 turns back, and the new introduction at turn
// 6 finds the cancellation 1 turn back. Two flip-flops over three groups give the 6 grudges.
TEST_F(CynicismTest, IntroducingCancellingAndIntroducingAgainCountsTwice)
{
    SIM_Cynicism& cynicism = SIM_GetCynicism();
    float flipflops = FlipFlops();
    Policy->BActive = true;
    cynicism.CheckPolicyActivation(Policy); // nothing logged yet
    Log(SIM_ChangeEvent::CHANGE_POLICY_INTRODUCED, 3);
    Policy->BActive = false;
    SIM_GetGameplay().CurrentTurn = 5;
    cynicism.CheckPolicyActivation(Policy);
    Log(SIM_ChangeEvent::CHANGE_POLICY_CANCELLED, 5);
    Policy->BActive = true;
    SIM_GetGameplay().CurrentTurn = 6;
    cynicism.CheckPolicyActivation(Policy);
    EXPECT_EQ(FlipFlops(), flipflops + 2);
    EXPECT_EQ(Grudges(), 6u);

    // Each null call reports one assertion error and returns before it reaches the statistic.
    cynicism.CheckPolicyActivation(nullptr);
    cynicism.CheckPolicyChange(nullptr, true);
    cynicism.ApplyFlipFlop(nullptr);
    EXPECT_EQ(ErrorCount("ppol"), 3u);
    EXPECT_EQ(FlipFlops(), flipflops + 2);
}

TEST_F(CynicismTest, AFlipFlopLeavesAFadingGrudgeOnEveryGroupsCynicism)
{
    SIM_Perception* trust = SIM_GetPerceptions().GetPerception(SIM_Perceptions::PERCEPTION_TRUSTWORTHY);
    trust->Value = 0.9f;
    SIM_GetCynicism().ApplyFlipFlop(Policy);
    ASSERT_EQ(Grudges(), 3u);
    const char* targets[] = {"A_cynicism", "B_cynicism", "C_cynicism"};
    // The grudges stand in the order of the policy's links, which is why they can be matched by
    // index.
    for (size_t i = 0; i < 3; ++i)
    {
        SIM_Grudge* grudge = SIM_GetGrudgeManager().Grudges[i];
        EXPECT_EQ(grudge->Target, targets[i]);
        EXPECT_FLOAT_EQ(grudge->Value, 0.1f);
        EXPECT_FLOAT_EQ(grudge->Decay, 0.9f);
        ASSERT_EQ(grudge->Outputs.size(), 1u);
    }
    // Without the campaign content the trust perception is left alone.
    EXPECT_EQ(trust->Value, 0.9f);

    // The cynicism takes 0.33 of itself off the group's happiness; the grudge fades.
    SIM_VoterType* a = Group("A");
    // The cynicism neuron has to be calculated before the group that reads it: 0.33 x 0.1 = 0.033
    // comes off a value that is otherwise 0.
    a->Cynicism.CalculateValue();
    EXPECT_FLOAT_EQ(a->Cynicism.Value, 0.1f);
    a->CalculateValue();
    EXPECT_NEAR(a->Value, -0.033f, 1e-6);
    // One turn multiplies the grudge by its decay: 0.1 x 0.9 = 0.09.
    SIM_GetGrudgeManager().NextTurn();
    a->Cynicism.CalculateValue();
    EXPECT_FLOAT_EQ(a->Cynicism.Value, 0.09f);

    // With it, the trust perception is recalculated.
    APP_GetModSupport().EnabledMods.push_back("campaigncraft");
    SIM_GetCynicism().ApplyFlipFlop(Policy);
    // Taken out again at once so that the mod stays off for the tests that follow.
    APP_GetModSupport().EnabledMods.pop_back();
    EXPECT_EQ(trust->Value, 0.5f);
    // The first three grudges have faded but are still held, so the second flip-flop brings the
    // count to 6.
    EXPECT_EQ(Grudges(), 6u);
}

TEST_F(CynicismTest, ChangesJustBeforeOrAfterAnElectionAreCynical)
{
    SIM_ElectionManager& elections = SIM_GetElections();
    SIM_Cynicism& cynicism = SIM_GetCynicism();
    SIM_NeuralEffect* link = Group("A")->GetInputFromHost(Policy);
    Policy->BActive = true;
    struct Case
    {
        // The turns since the election follow from these two: 16 - 14 = 2 is inside the after
        // window, 16 - 13 = 3 is outside. A term of 3 with 2 to go is 1 turn after one election
        // and 2 before the next.
        int TermLength, TurnsUntil;
        float Now, Slider; // the link's current input and the new slider
        float Grudge;      // 0 for none
    };
    // Happiness threshold 0.05, sadness threshold -0.05, both windows 2 turns; the link gives
    // 0.5 x input x 0.8 (a vacant ministry).
    const Case cases[] = {
        {16, 2, 0.2f, 1, 0.05f}, // raised just before: +0.32
        {16, 2, 0.2f, 0.3f, 0},  // +0.04 only
        {16, 16, 1, 0, 0.05f},   // lowered at the start of the term: -0.4
        {16, 14, 1, 0, 0.05f},   // two turns after the election
        {16, 13, 1, 0, 0},       // three turns after it
        {3, 2, 1, 0, 0},         // both windows: only the before test is made
        {16, 8, 0.2f, 1, 0},     // mid-term
    };
    for (const Case& c : cases)
    {
        SIM_GetGrudgeManager().ClearGrudges();
        elections.TermLength = c.TermLength;
        elections.TurnsUntilElection = c.TurnsUntil;
        // Both throttles hold the old input, so GetEffect() gives the effect before the change
        // while the slider carries the new input. In the first case that is 0.5 x 0.2 x 0.8 = 0.08
        // now against 0.5 x 1 x 0.8 = 0.4 ahead.
        link->SetDesiredOutputThrottle(c.Now);
        link->SetOutputThrottle(c.Now);
        Policy->PPlayerInputNeuron->Value = c.Slider;
        cynicism.ApplyCynicism(link);
        if (c.Grudge == 0)
        {
            EXPECT_EQ(Grudges(), 0u) << c.TermLength << " " << c.TurnsUntil;
            continue;
        }
        ASSERT_EQ(Grudges(), 1u) << c.TermLength << " " << c.TurnsUntil;
        EXPECT_EQ(SIM_GetGrudgeManager().Grudges[0]->Target, "A_cynicism");
        // The grudge has the size of the threshold, not of the change: +0.32 and -0.4 both leave
        // 0.05.
        EXPECT_FLOAT_EQ(SIM_GetGrudgeManager().Grudges[0]->Value, c.Grudge);
    }
    // A link into anything but a voter group is never cynical.
    SIM_GetGrudgeManager().ClearGrudges();
    // One turn before the election the timing test would pass, so it is the target's type that
    // stops this link.
    elections.TurnsUntilElection = 1;
    cynicism.ApplyCynicism(Policy->Outputs.back());
    cynicism.ApplyCynicism(nullptr);
    EXPECT_EQ(Grudges(), 0u);
}
