/*
 * Tests how situations are read from rows, start and stop at their thresholds, act on other values
 * through links, cost money and come back from a load. The fixture rebuilds the model's managers
 * before each test. Most tests then set Value by hand and call NextTurn, so the threshold test
 * runs without the neural pass; one runs the whole pre-calculation instead. Results are read from
 * the situation, its department's list, the changelog and the issue manager, which are shared
 * global state.
 */
#include "SIM_SituationManager.h"

#include "GovernmentTestSupport.h"
#include "SIM_Changelog.h"
#include "SIM_IssueManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_SimValueManager.h"
#include "SIM_Simulation.h"
#include "SIM_Situation.h"
#include "SIM_SimValue.h"

#include <gtest/gtest.h>

using testsupport::GovernmentTest;

namespace
{
class SituationTest : public GovernmentTest
{
  protected:
    void SetUp() override
    {
        GovernmentTest::SetUp();
        ReadSituations();
    }

    // Both managers read their rows before either resolves connections, because the links cross
    // between them: CrimeRate feeds CrimeWave, which in turn acts on Health.
    void ReadSituations()
    {
        SIM_GetSimulation().InitialiseGlobals();
        SIM_GetPolicyGroupManager().Initialise();
        SIM_GetSimValueManager().Initialise();
        SIM_GetSituationsManager().Initialise();
        SIM_GetSimValueManager().ResolveConnections();
        SIM_GetSituationsManager().ResolveConnections();
    }

    static SIM_Situation* Situation(const std::string& name)
    {
        return SIM_GetSituationsManager().GetSituation(name);
    }

    // A situation of the department "Justice" with these thresholds and money.
    SIM_Situation* ReadRow(float start, float stop, const std::string& good = "0", int cost = 0,
                           int income = 0)
    {
        SIM_SituationManager& situations = SIM_GetSituationsManager();
        situations.InitialiseFromFile(
            WriteData("situations.csv", "#,Test,Test,,Justice,sit.jpg,,Over.," + good + "," +
                                            std::to_string(start) + "," + std::to_string(stop) + "," +
                                            std::to_string(cost) + "," + std::to_string(income) + "\n"));
        // The new row is appended, so it is the last one. Looking it up by name would not do: each
        // call adds another "Test", and GetSituation returns the first.
        return situations.Situations.back();
    }

    static size_t Issues(ISSUETYPE type)
    {
        size_t count = 0;
        for (const auto& issue : SIM_GetIssueManager().Issues)
            count += issue->Type == type ? 1 : 0;
        return count;
    }

    static size_t Changes(SIM_ChangeEvent::CHANGETYPE type)
    {
        size_t count = 0;
        for (const SIM_ChangeEvent& event : SIM_GetChangelog().Entries)
            count += event.Type == type ? 1 : 0;
        return count;
    }
};
} // namespace

TEST_F(SituationTest, RowsAreReadWithTheirThresholdsMoneyAndLinks)
{
    SIM_Situation* wave = Situation("CrimeWave");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->Type, NEURON_SITUATION);
    EXPECT_EQ(wave->GUIName, "Crime Wave");
    EXPECT_EQ(wave->IconFile, "sit_crimewave.jpg");
    EXPECT_EQ(wave->EndMessage, "The streets are quiet again.");
    EXPECT_FALSE(wave->BGood);
    EXPECT_FLOAT_EQ(wave->StartThreshold, 0.6f);
    EXPECT_FLOAT_EQ(wave->StopThreshold, 0.4f);
    // The row's single cost fills both ends of the range, which makes the cost independent of
    // Value.
    EXPECT_EQ(wave->Finance.CostAtZero, 100.0f);
    EXPECT_EQ(wave->Finance.CostAtOne, 100.0f);
    EXPECT_EQ(wave->Min, 0.0f);
    EXPECT_EQ(wave->Max, 1.0f);
    EXPECT_FALSE(wave->BActive);
    EXPECT_EQ(wave->PGroup, SIM_GetPolicyGroupManager().GetGroupByName("Justice"));
    // Not in its department until it starts.
    EXPECT_TRUE(wave->PGroup->Situations.empty());
    // The sizes are asserted, not just expected, so that a missing link stops the test before the
    // indexing below.
    ASSERT_EQ(wave->GetInputs().size(), 1u);
    EXPECT_EQ(wave->GetInputs()[0]->PHost->Name, "CrimeRate");
    ASSERT_EQ(wave->Outputs.size(), 1u);
    EXPECT_EQ(wave->Outputs[0]->PTarget->Name, "Health");
    EXPECT_TRUE(Situation("TradeBoom")->BGood);

    // Good flag: any integer but 0; an empty cell reads 0.
    const std::pair<const char*, bool> flags[] = {{"2", true}, {"0", false}, {"", false}, {"-1", true}};
    for (const auto& [cell, good] : flags)
        EXPECT_EQ(ReadRow(0.5f, 0.5f, cell)->BGood, good) << "[" << cell << "]";
}

TEST_F(SituationTest, SituationsStartAtTheStartThresholdAndEndBelowTheStop)
{
    struct Case
    {
        float Start;
        float Stop;
        std::vector<float> Values;
        // The expected state after the turn that used the value at the same index.
        std::vector<bool> Active;
    };
    // In the first case 0.5 is too low, 0.6 starts it, 0.5 lies between the thresholds and keeps
    // it active, and 0.39 ends it: two changes. In the last case 0.5 is both above the start and
    // below the stop. A turn makes only one of the two tests, depending on the state, so the
    // situation flips every turn: four changes.
    const Case cases[] = {
        {0.6f, 0.4f, {0.5f, 0.6f, 0.5f, 0.39f}, {false, true, true, false}},
        {0.6f, 0.4f, {0.6f, 0.4f, 0.3999f}, {true, true, false}},           // exactly at either threshold
        {0.4f, 0.6f, {0.5f, 0.5f, 0.5f, 0.5f}, {true, false, true, false}}, // crossed thresholds
    };
    for (const Case& c : cases)
    {
        SIM_Situation* situation = ReadRow(c.Start, c.Stop);
        // Both records are emptied, as the totals below count this case's changes alone.
        SIM_GetChangelog().Clear();
        SIM_GetIssueManager().Initialise();
        size_t changes = 0;
        for (size_t turn = 0; turn < c.Values.size(); ++turn)
        {
            // Taken before the turn, so that a flip can be counted afterwards.
            bool before = situation->BActive;
            situation->Value = c.Values[turn];
            situation->NextTurn();
            EXPECT_EQ(situation->BActive, c.Active[turn]) << c.Start << "/" << c.Stop << " turn " << turn;
            // Entry 0 of the history already holds the state this turn decided.
            EXPECT_EQ(situation->ActiveHistory[0], c.Active[turn]);
            changes += before != situation->BActive ? 1 : 0;
            // The emptiness test must come first, since back() on an empty list is undefined.
            bool listed =
                !situation->PGroup->Situations.empty() && situation->PGroup->Situations.back() == situation;
            EXPECT_EQ(listed, situation->BActive);
        }
        // Every start and end is logged and raised as a notice.
        EXPECT_EQ(SIM_GetChangelog().Entries.size(), changes);
        EXPECT_EQ(SIM_GetIssueManager().Issues.size(), changes);
        // With the totals equal, comparing by kind also catches a start raised as an end.
        EXPECT_EQ(Changes(SIM_ChangeEvent::CHANGE_SITUATION_STARTED), Issues(ISSUE_SITUATION_START));
        EXPECT_EQ(Changes(SIM_ChangeEvent::CHANGE_SITUATION_ENDED), Issues(ISSUE_SITUATION_END));
        // A case that ended active would leave its situation in the department for the next one.
        // The cases above all end inactive.
        situation->Deactivate();
    }
}

TEST_F(SituationTest, StartingRecordsTheEffectsAndActsThroughThem)
{
    SIM_Situation* wave = Situation("CrimeWave");
    // Above the start threshold of 0.6. One changelog entry below shows that no other situation
    // starts with it.
    wave->Value = 0.7f;
    EXPECT_EQ(wave->Outputs[0]->GetEffect(), 0.0f);
    SIM_GetSituationsManager().NextTurn();
    ASSERT_EQ(SIM_GetChangelog().Entries.size(), 1u);
    const SIM_ChangeEvent& event = SIM_GetChangelog().Entries[0];
    EXPECT_EQ(event.Name, "CrimeWave");
    EXPECT_EQ(event.Targets, std::vector<std::string>{"Health"});
    ASSERT_EQ(SIM_GetIssueManager().Issues.size(), 1u);
    EXPECT_EQ(SIM_GetIssueManager().Issues[0]->PObject, wave);
    // The link gives -0.1 x Value, so -0.1 x 0.7 = -0.07, available straight after the turn test
    // with no neural pass.
    EXPECT_NEAR(wave->Outputs[0]->GetEffect(), -0.07f, 1e-6);
}

TEST_F(SituationTest, ThePreCalculationChecksTheSituationsInEveryPass)
{
    // Crime high enough from the start: the wave starts in the first pass, and the later
    // passes already feel it, so a new game starts settled with the situation in force.
    SIM_Simulation& simulation = SIM_GetSimulation();
    // Only the cause is raised. The wave's own value has to follow through its input link.
    SIM_GetSimValueManager().GetSimValue("CrimeRate")->Base = 0.9f;
    simulation.ResortNeurons();
    SIM_NeuralEffect::FirstCalc = true;
    simulation.PreCalcCoreSimulation();
    SIM_Situation* wave = Situation("CrimeWave");
    EXPECT_TRUE(wave->BActive);
    SIM_Neuron* health = SIM_GetSimValueManager().GetSimValue("Health");
    ASSERT_EQ(wave->Outputs.size(), 1u);
    EXPECT_NEAR(wave->Outputs[0]->GetEffect(), -0.1f * wave->Value, 1e-6);
    // The last pass's value holds every input, the wave's among them.
    float settled = health->Base;
    for (SIM_NeuralEffect* link : health->GetInputs())
        settled += link->GetEffect();
    EXPECT_NEAR(health->History[0], settled, 1e-5);
    // Two equal entries show that the value had stopped moving between passes.
    EXPECT_NEAR(health->History[1], settled, 1e-5);
    EXPECT_EQ(SIM_GetChangelog().Entries.size(), 1u); // started once
}

TEST_F(SituationTest, MoneyIsTheSameAtAnyValueAndFollowsTheDifficulty)
{
    SIM_Situation* costly = ReadRow(0.5f, 0.5f, "0", 100, 40);
    struct Case
    {
        float Difficulty;
        float Wealth;
        float Cost;
        float Income;
    };
    // Difficulty 0.5 is neutral. At 1.0 the cost is 100 x 1.2 = 120 and the income 40 x 0.8 = 32;
    // at 0 the two factors swap. Wealth multiplies both: at 1.5 they are 150 and 60.
    const Case cases[] = {{0.5f, 1, 100, 40}, {1.0f, 1, 120, 32}, {0.0f, 1, 80, 48}, {0.5f, 1.5f, 150, 60}};
    for (const Case& c : cases)
    {
        SIM_GetMissionOptions().Difficulty = c.Difficulty;
        Mission.WealthMod = c.Wealth;
        for (float value : {0.0f, 0.3f, 1.0f})
        {
            costly->Value = value;
            EXPECT_NEAR(costly->GetCost(), c.Cost, 1e-4) << c.Difficulty << " at " << value;
            EXPECT_NEAR(costly->GetIncome(), c.Income, 1e-4) << c.Difficulty << " at " << value;
        }
    }
}

TEST_F(SituationTest, LoadingAnActiveSituationRaisesNothing)
{
    SIM_Situation* boom = Situation("TradeBoom");
    boom->LoadAsActive();
    EXPECT_TRUE(boom->BActive);
    // Loading still has to list the situation in its department, though it logs nothing.
    EXPECT_EQ(boom->PGroup->Situations, std::vector<SIM_Situation*>{boom});
    EXPECT_TRUE(SIM_GetChangelog().Entries.empty());
    EXPECT_TRUE(SIM_GetIssueManager().Issues.empty());

    // Starting one already active is reported and goes on.
    boom->Activate();
    EXPECT_EQ(ErrorCount("-- !BActive"), 1u);
    // The repeated start adds a second entry for the same situation, as the list does not filter
    // duplicates.
    EXPECT_EQ(boom->PGroup->Situations.size(), 2u);
    // Ending an inactive one raises no notice.
    boom->Deactivate();
    // Counted after the first end, so that only the second, on an inactive situation, is measured.
    size_t issues = SIM_GetIssueManager().Issues.size();
    boom->Deactivate();
    EXPECT_EQ(SIM_GetIssueManager().Issues.size(), issues);
    EXPECT_TRUE(boom->PGroup->Situations.empty());
}
