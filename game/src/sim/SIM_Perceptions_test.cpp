/*
 * Checks the perceptions made by the set-up, the total impact drawn from them, and the polls' vote
 * rate with its history and peak. SetIntentions writes the voters' approval directly, so the
 * expected rate is its count divided by the number of voters. The polls test is one running
 * sequence in which each turn builds on the history and peak left by the last.
 */
#include "SIM_Perceptions.h"

#include "ElectorateTestSupport.h"
#include "SIM_Perception.h"
#include "SIM_PollsManager.h"
#include "SIM_Simulation.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"

#include <gtest/gtest.h>

#include <algorithm>

using testsupport::ElectorateTest;

namespace
{
class PerceptionsTest : public ElectorateTest
{
  protected:
    // The first count voters would vote for the player, the others not.
    static void SetIntentions(size_t count)
    {
        std::vector<SIM_Voter*>& voters = SIM_GetVoterManager().Voters;
        for (size_t i = 0; i < voters.size(); ++i)
        {
            // The same for both groups, so that only approval and opinion set them apart.
            voters[i]->PParty = nullptr;
            // Approval 0.8 goes with an opinion of 0.6, and 0.2 with -0.6.
            voters[i]->Approval = i < count ? 0.8f : 0.2f;
            // The opinion that gives it: a new game's polls take the approval from the opinion.
            voters[i]->Value = voters[i]->Approval * 2 - 1;
        }
    }
};
} // namespace

TEST_F(PerceptionsTest, ThreePerceptionsStartNeutralWithANoisyHistory)
{
    // Made with the globals (the test's set-up).
    SIM_Perceptions& perceptions = SIM_GetPerceptions();
    const char* names[] = {"_percept_trust", "_percept_strength", "_percept_compassion"};
    const char* guiNames[] = {"Trustworthy", "Strong", "Compassionate"};
    const char* icons[] = {"perception_trustworthy.dds", "perception_strong.dds",
                           "perception_compassion.dds"};
    // A reference to the live list, so after Release it shows what is left.
    const std::vector<SIM_Neuron*>& all = SIM_GetSimulation().AllNeurons;
    for (int i = 0; i < SIM_Perceptions::NUM_PERCEPTIONS; ++i)
    {
        SIM_Perception* perception = perceptions.GetPerception(i);
        ASSERT_NE(perception, nullptr);
        EXPECT_EQ(perception->Index, i);
        EXPECT_EQ(perception->Name, names[i]);
        EXPECT_EQ(perception->GUIName, guiNames[i]);
        EXPECT_EQ(perception->Icon, icons[i]);
        EXPECT_FALSE(perception->Description.empty());
        EXPECT_EQ(perception->Type, NEURON_PERCEPTION);
        EXPECT_TRUE(perception->BActive);
        EXPECT_EQ(perception->Value, 0.5f);
        EXPECT_EQ(perception->Min, 0.0f);
        EXPECT_EQ(perception->Max, 1.0f);
        EXPECT_NE(std::find(all.begin(), all.end(), perception), all.end());
        for (int slot = 0; slot < SIM_Neuron::HISTORY_SIZE; ++slot)
        {
            // The constructor passes 0.02 as the noise, which keeps each slot within 0.48 to 0.52.
            EXPECT_GE(perception->History[slot], 0.48f);
            EXPECT_LE(perception->History[slot], 0.52f);
            EXPECT_TRUE(perception->ActiveHistory[slot]);
        }
    }
    // Equal to NUM_PERCEPTIONS, the first index out of range.
    EXPECT_EQ(perceptions.GetPerception(3), nullptr);
    // Initialise names a perception only after adding it to the model, and the lookup must still
    // find it.
    EXPECT_EQ(SIM_Neuron::GetNeuronFromName("_percept_trust"), perceptions.GetPerception(0));

    perceptions.Release();
    for (int i = 0; i < SIM_Perceptions::NUM_PERCEPTIONS; ++i)
        EXPECT_EQ(perceptions.GetPerception(i), nullptr);
    for (SIM_Neuron* neuron : all)
        EXPECT_NE(neuron->Type, NEURON_PERCEPTION);
}

TEST_F(PerceptionsTest, TotalImpactIsTheScaledSumWithinMinusOneToOne)
{
    SIM_Perceptions& perceptions = SIM_GetPerceptions();
    struct Case
    {
        float Values[3];
        float Expected;
    };
    // "ELECT_PERCEPTION_TOTAL_IMPACT" is 0.2 in the test configuration.
    const Case cases[] = {
        {{0.5f, 0.5f, 0.5f}, 0.3f}, {{1, 1, 1}, 0.6f}, {{0, 0, 0}, 0}, {{5, 5, 5}, 1}, // clamped from 3
        {{-5, -5, -5}, -1},
    };
    for (const Case& c : cases)
    {
        // Written straight to Value with no recalculation, so 5 and -5 get past the neuron's own
        // limits and put the clamp to the test.
        for (int i = 0; i < 3; ++i)
            perceptions.GetPerception(i)->Value = c.Values[i];
        // Three values of 0.5 sum to 1.5, and times 0.2 that is 0.3. For -5 the product is -3,
        // held at -1.
        perceptions.NextTurn();
        EXPECT_NEAR(perceptions.TotalImpact, c.Expected, 1e-6) << c.Values[0];
    }
}

TEST_F(PerceptionsTest, PollsKeepTheRateItsHistoryAndItsPeak)
{
    SIM_PollsManager& polls = SIM_GetPollsManager();
    ASSERT_TRUE(Build("", 1000));
    // 400 of 1000 voters make a rate of 0.4.
    SetIntentions(400);
    polls.Initialise();
    EXPECT_FLOAT_EQ(polls.PotentialVoteRate, 0.4f);
    // Below any possible rate, so the first slot replaces it.
    float highest = -1;
    for (float slot : polls.VoteRateHistory)
    {
        EXPECT_NEAR(slot, 0.4f, 0.02f + 1e-6);
        highest = std::max(highest, slot);
    }
    // The peak of a new game is the highest noisy value, not the rate.
    EXPECT_EQ(polls.PeakVoteRate, highest);

    // Saved before the turn shifts the history by one: slot 0 moves to 1 and slot 18 to 19.
    float first = polls.VoteRateHistory[0];
    float last = polls.VoteRateHistory[18];
    SetIntentions(450);
    polls.NextTurn();
    EXPECT_FLOAT_EQ(polls.VoteRateHistory[0], 0.45f);
    EXPECT_EQ(polls.VoteRateHistory[1], first);
    EXPECT_EQ(polls.VoteRateHistory[19], last);
    // The noisy start reached 0.42 at most, so 0.45 is a new peak.
    EXPECT_FLOAT_EQ(polls.PeakVoteRate, 0.45f);

    // A rate equal to the peak leaves it; a lower one too.
    polls.PeakVoteRate = 0.45f;
    polls.NextTurn();
    EXPECT_EQ(polls.PeakVoteRate, 0.45f);
    // Drops the rate to 0.1, well under the peak, which must hold.
    SetIntentions(100);
    polls.NextTurn();
    EXPECT_FLOAT_EQ(polls.PotentialVoteRate, 0.1f);
    EXPECT_FLOAT_EQ(polls.PeakVoteRate, 0.45f);

    // No voters: no rate, rather than 0 / 0.
    SIM_GetVoterManager().Voters.clear();
    polls.NextTurn();
    EXPECT_EQ(polls.PotentialVoteRate, 0.0f);
    EXPECT_EQ(polls.VoteRateHistory[0], 0.0f);
}
