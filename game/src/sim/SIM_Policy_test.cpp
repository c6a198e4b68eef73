/*
 * Follows a policy through its life: read and connected from a row, introduced, adjusted, grown
 * into force over its delay, costed, cancelled and put back after a load. Each test starts from
 * the test country that SetUp reads with the capital option off. A test that needs an unusual
 * policy composes a row and reads it into the same manager, behind the existing ones. Turns are
 * stepped by hand on the policy or on its input link, so each expected figure can be worked out
 * from the delay, the minister and the money range.
 */
#include "SIM_Policy.h"

#include "APP_Options.h"
#include "GUI_PolicySliderConfig.h"
#include "GUI_PolicySliderManager.h"
#include "GovernmentTestSupport.h"
#include "SIM_Minister.h"
#include "SIM_NeuralEffect.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_PolicyManager.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Simulation.h"
#include "SIM_SituationManager.h"
#include "SIM_WindowHooks.h"

#include "GRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using testsupport::GovernmentTest;

namespace
{
// The test country read and connected, as a new game reads it, without the pre-calculation.
class PolicyTest : public GovernmentTest
{
  protected:
    void SetUp() override
    {
        GovernmentTest::SetUp();
        // The slider configurations are global, so those of an earlier test are cleared before the
        // country is read.
        GUI_GetPolicySliders().ClearSliderConfigs();
        APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", 0);
        SIM_GetPoliticalCapital().CurrentPoints = 0;
        ReadGovernment();
    }

    void TearDown() override
    {
        // The option is global too, and some tests switch it on; it is put back to 0 here whatever
        // the test did.
        APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", 0);
        GovernmentTest::TearDown();
    }

    static SIM_Policy* Policy(const std::string& name) { return SIM_GetPolicyManager().GetPolicy(name); }

    // Reads and connects one more row; null when the row was not taken.
    SIM_Policy* ReadRow(const std::string& row)
    {
        SIM_PolicyManager& policies = SIM_GetPolicyManager();
        size_t before = policies.Policies.size();
        policies.InitialiseFromFile(WriteData("policies.csv", row + "\n"));
        // A refused row adds nothing, so an unchanged count is how the refusal shows.
        if (policies.Policies.size() == before)
            return nullptr;
        // Rows are appended, so the new policy is the last one. Only it needs connecting, as SetUp
        // has connected the others.
        SIM_Policy* policy = policies.Policies.back();
        policy->InitialiseConnections();
        return policy;
    }

    // A row of the test department "Treasury" with the given slider, flags, money and delay.
    static std::string Row(const std::string& name, int delay, float cost0 = 100, float cost1 = 200,
                           float income0 = 0, float income1 = 0, const std::string& tail = "#Effects",
                           const std::string& flags = "", const std::string& slider = "FiveSteps",
                           const std::string& department = "Treasury")
    {
        // Counted from 0, cell 5 holds the flags, 10 the department, 11 and 12 the cost range, 14
        // the delay, 15 and 16 the income range, and 18 the start of the tail, where the
        // "#Effects" marker belongs. Cells 13 and 17 are left empty, so the money has no
        // multipliers.
        return "#," + name + "," + name + " display," + slider + ",Test.," + flags + ",1,2,3,4," +
               department + "," + std::to_string(cost0) + "," + std::to_string(cost1) + ",," +
               std::to_string(delay) + "," + std::to_string(income0) + "," + std::to_string(income1) + ",," +
               tail;
    }

    // The policy must already have its department. The new minister takes the place of any earlier
    // one and belongs to the fixture, not to the department.
    SIM_Minister* Appoint(SIM_Policy* policy, float effectiveness, float ministerialEffect)
    {
        SIM_Minister* minister = Own(std::make_unique<SIM_Minister>());
        minister->Effectiveness = effectiveness;
        minister->MinisterialEffect = ministerialEffect;
        policy->PGroup->SetMinister(minister);
        return minister;
    }

    static bool Lists(SIM_PolicyGroup* group, SIM_Policy* policy)
    {
        // Counting, where a plain search would do for presence, makes a policy listed twice fail
        // as well.
        return std::count(group->Policies.begin(), group->Policies.end(), policy) == 1;
    }
};
} // namespace

TEST_F(PolicyTest, AFreshPolicyIsReadAndConnectedInactive)
{
    SIM_Policy* rail = Policy("RailGrants");
    ASSERT_NE(rail, nullptr);
    EXPECT_EQ(rail->Type, NEURON_POLICY);
    EXPECT_EQ(rail->GUIName, "Rail Grants");
    EXPECT_EQ(rail->Description, "Money for the branch lines.");
    EXPECT_EQ(rail->IconFile, "icons_railgrants.dds");
    EXPECT_EQ(rail->PGroup, SIM_GetPolicyGroupManager().GetGroupByName("Transport"));
    EXPECT_EQ(rail->PSliderConfig, GUI_GetPolicySliders().GetConfig("FiveSteps"));
    // Compared as one list, so that a failure prints all four costs together.
    EXPECT_EQ(std::vector<int>({rail->IntroduceCost, rail->CancelCost, rail->RaiseCost, rail->LowerCost}),
              std::vector<int>({12, 6, 4, 4}));
    EXPECT_EQ(rail->ImplementationDelay, 4);
    EXPECT_TRUE(rail->CanBeCancelled());

    EXPECT_FALSE(rail->BActive);
    EXPECT_EQ(rail->Value, 0.0f);
    EXPECT_EQ(rail->Implementation, 0.0f);
    // The money neurons are factors on the money curve, so 1 leaves the curve's figure unchanged.
    // They start there even though the policy's own value is 0.
    EXPECT_EQ(rail->CostNeuron.Value, 1.0f);
    EXPECT_EQ(rail->IncomeNeuron.Value, 1.0f);
    EXPECT_FALSE(rail->CostNeuron.BActive);
    EXPECT_EQ(rail->CostNeuron.Name, "RailGrants_cost");
    EXPECT_EQ(rail->CostNeuron.Type, NEURON_POLICY_MONEY);
    EXPECT_EQ(rail->CostNeuron.GUIName, "Rail Grants[outlay]");
    EXPECT_EQ(rail->IncomeNeuron.GUIName, "Rail Grants[receipts]");

    SIM_Neuron* input = rail->PPlayerInputNeuron.get();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->Name, "RailGrants_input");
    EXPECT_EQ(input->Type, NEURON_POLICY_INPUT);
    EXPECT_TRUE(input->BActive);
    EXPECT_FALSE(input->BHidden);
    EXPECT_EQ(input->GUIName, rail->GUIName);
    SIM_NeuralEffect* link = rail->GetInputLink();
    ASSERT_NE(link, nullptr);
    // The player's setting is a neuron of its own. Its link leads to the policy and carries the
    // policy's delay, which is how a moved slider reaches the value gradually.
    EXPECT_EQ(link->PTarget, rail);
    EXPECT_EQ(link->Delay, 4);
    EXPECT_EQ(link->Function, "0+1.0*x");
    EXPECT_EQ(rail->GetInputs(), std::vector<SIM_NeuralEffect*>{link});

    // The effects, the second with inertia.
    ASSERT_EQ(rail->Outputs.size(), 2u);
    EXPECT_EQ(rail->Outputs[0]->PTarget->Name, "RailUse");
    EXPECT_EQ(rail->Outputs[1]->PTarget->Name, "Congestion");
    EXPECT_EQ(rail->Outputs[1]->InertialDrag, 3);

    // The master list holds the policy, its income, cost and input neurons, in that order.
    const std::vector<SIM_Neuron*>& all = SIM_GetSimulation().AllNeurons;
    auto at = std::find(all.begin(), all.end(), rail);
    // At least four entries must remain from the policy onwards, or the copy below would run past
    // the end of the list.
    ASSERT_LE(at + 4, all.end());
    EXPECT_EQ(std::vector<SIM_Neuron*>(at, at + 4),
              (std::vector<SIM_Neuron*>{rail, &rail->IncomeNeuron, &rail->CostNeuron, input}));
}

TEST_F(PolicyTest, FlagsAndMultipliersShapeTheMoneyNeurons)
{
    SIM_Policy* fuel = Policy("FuelDuty");
    EXPECT_EQ(fuel->Flags, (std::vector<std::string>{"MULTIPLYINCOME", "TAX"}));
    EXPECT_TRUE(fuel->IsFlagSet("TAX"));
    // Flag names are matched with their case.
    EXPECT_FALSE(fuel->IsFlagSet("tax"));
    EXPECT_EQ(fuel->IncomeNeuron.Mode, 1);
    // With multipliers the base is 0 and the inputs supply the whole factor. Without them, as for
    // the cost below, the base is 1 and there are no inputs, so the factor stays 1.
    EXPECT_EQ(fuel->IncomeNeuron.Base, 0.0f);
    ASSERT_EQ(fuel->IncomeNeuron.GetInputs().size(), 2u);
    EXPECT_EQ(fuel->IncomeNeuron.GetInputs()[0]->PHost->Name, "GDP");
    EXPECT_EQ(fuel->IncomeNeuron.GetInputs()[1]->PHost->Name, "RailUse");
    EXPECT_EQ(fuel->CostNeuron.Base, 1.0f);
    EXPECT_TRUE(fuel->CostNeuron.GetInputs().empty());

    SIM_Policy* wardens = Policy("StreetWardens");
    EXPECT_EQ(wardens->CostNeuron.Base, 0.0f);
    ASSERT_EQ(wardens->CostNeuron.GetInputs().size(), 1u);
    EXPECT_EQ(wardens->CostNeuron.GetInputs()[0]->PHost->Name, "CrimeRate");
    // An income multiplier of a single character is no multiplier.
    EXPECT_EQ(wardens->IncomeMultiplierText, "0");
    EXPECT_EQ(wardens->IncomeNeuron.Base, 1.0f);
    EXPECT_TRUE(wardens->IncomeNeuron.GetInputs().empty());

    EXPECT_FALSE(Policy("PensionTopUp")->CanBeCancelled());
}

// The report and the skip are shared with the other readers (SIM_GovernmentReaders_test).
TEST_F(PolicyTest, ARowOfAnUnknownDepartmentLeavesNoNeuronAndLooksUpNoSlider)
{
    EXPECT_EQ(SIM_Neuron::GetNeuronFromName("HarbourTolls_input"), nullptr);
    // Searching backwards from position 0 can match only at the start of the name, so this also
    // catches neurons named with a suffix, such as "_cost".
    for (SIM_Neuron* neuron : SIM_GetSimulation().AllNeurons)
        EXPECT_EQ(neuron->Name.rfind("HarbourTolls", 0), std::string::npos);
    // The unknown slider of that row was never looked up.
    EXPECT_EQ(ErrorCount("-- PSliderConfig"), 0u);
}

TEST_F(PolicyTest, ReadingProblemsAreReportedAndTheRowStillServes)
{
    // Cell 18 is not the marker: reported, and the later cells are still effects.
    SIM_Policy* corrupt = ReadRow(Row("Corrupt", 2, 1, 1, 0, 0, "#Efects,\"RailUse,0+(0.1*x)\""));
    // A wrong marker does not cost the row: the policy is made, and the effect after the marker is
    // still connected.
    ASSERT_NE(corrupt, nullptr);
    EXPECT_EQ(ErrorCount("Policy data corrupted"), 1u);
    ASSERT_EQ(corrupt->Outputs.size(), 1u);
    EXPECT_EQ(corrupt->Outputs[0]->PTarget->Name, "RailUse");

    // An unknown slider configuration: reported, no snapping.
    SIM_Policy* unsnapped = ReadRow(Row("Unsnapped", 2, 1, 1, 0, 0, "#Effects", "", "NoSuchSlider"));
    ASSERT_NE(unsnapped, nullptr);
    EXPECT_EQ(unsnapped->PSliderConfig, nullptr);
    EXPECT_EQ(ErrorCount("-- PSliderConfig"), 1u);

    // A name that would reach out of the icon folder gives no icon.
    SIM_Policy* sneaky = ReadRow(Row("../sneaky", 2));
    // Only the icon is lost; the policy itself is read as usual.
    ASSERT_NE(sneaky, nullptr);
    EXPECT_EQ(sneaky->IconFile, "");
    EXPECT_EQ(ErrorCount("is not a plain file name"), 1u);
}

TEST_F(PolicyTest, IntroducingSetsHalfWithoutSnappingAndListsThePolicyOnce)
{
    SIM_Policy* pension = Policy("PensionTopUp"); // two notches: 0.5 is none of them
    pension->Implement();
    EXPECT_TRUE(pension->BActive);
    EXPECT_TRUE(pension->ActiveHistory[0]);
    EXPECT_EQ(pension->GetSlider(), 0.5f);
    EXPECT_EQ(pension->Value, 0.5f);
    EXPECT_EQ(pension->History[0], 0.5f);
    // Value and implementation are separate: the setting is 0.5 at once, while the fraction in
    // force starts at 0 and grows with the turns.
    EXPECT_EQ(pension->Implementation, 0.0f);
    EXPECT_TRUE(pension->CostNeuron.BActive);
    EXPECT_TRUE(pension->IncomeNeuron.BActive);
    EXPECT_EQ(pension->GetInputLink()->OutputThrottle, 0.5f);
    ASSERT_EQ(pension->Outputs.size(), 1u);
    EXPECT_EQ(pension->Outputs[0]->OutputThrottle, 0.5f);
    // The effect grows with the implementation, which has not begun.
    EXPECT_EQ(pension->Outputs[0]->GetEffect(), 0.0f);
    EXPECT_TRUE(Lists(pension->PGroup, pension));

    // A second introduction is reported and changes nothing in the department's list.
    pension->Implement();
    EXPECT_EQ(ErrorCount("Policy already implemented"), 1u);
    EXPECT_TRUE(Lists(pension->PGroup, pension));
}

TEST_F(PolicyTest, CancellingSpendsTheCostAndIntroducingAgainKeepsTheFraction)
{
    // The icon web's lines are rebuilt when a policy is cancelled.
    struct Screens : SIM_WindowHooks
    {
        // The comparison adds 1 for the icon web's lines and 0 for any other window, so unrelated
        // refreshes do not disturb the count.
        void Refresh(WINDOW window) override { Refreshes += window == ICON_CONNECTIONS; }
        int Refreshes = 0;
    } screens;
    SIM_SetWindowHooks(&screens);
    APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", 1);
    SIM_GetPoliticalCapital().CurrentPoints = 20;
    SIM_Policy* rail = Policy("RailGrants");
    rail->Implement();
    rail->NextTurn();
    rail->NextTurn();
    EXPECT_FLOAT_EQ(rail->Implementation, 0.4f); // 0.8 / 4 a turn without a minister

    rail->Cancel();
    EXPECT_FALSE(rail->BActive);
    EXPECT_FALSE(rail->ActiveHistory[0]);
    EXPECT_FALSE(rail->CostNeuron.BActive);
    EXPECT_FALSE(Lists(rail->PGroup, rail));
    // 20 - 6 = 14: the cancel cost alone is gone, so Implement itself charges nothing.
    EXPECT_EQ(SIM_GetPoliticalCapital().CurrentPoints, 14);
    EXPECT_EQ(screens.Refreshes, 1);
    // Slider and value stay; the effects give nothing from an inactive host.
    EXPECT_EQ(rail->Value, 0.5f);
    EXPECT_EQ(rail->Outputs[0]->GetEffect(), 0.0f);
    // A turn out of force leaves the fraction at 0.4 and records a cost of 0 for the quarter.
    rail->NextTurn();
    EXPECT_FLOAT_EQ(rail->Implementation, 0.4f);
    EXPECT_EQ(rail->CostHistory[0], 0.0f);

    rail->Cancel();
    EXPECT_EQ(ErrorCount("Policy Already cancelled"), 1u);
    // The repeated cancel is refused before it spends anything.
    EXPECT_EQ(SIM_GetPoliticalCapital().CurrentPoints, 14);

    rail->Implement();
    EXPECT_FLOAT_EQ(rail->Implementation, 0.4f);
    // Growth resumes from the kept fraction: 0.4 + 0.2 = 0.6.
    rail->NextTurn();
    EXPECT_FLOAT_EQ(rail->Implementation, 0.6f);
    EXPECT_EQ(screens.Refreshes, 1);
    // The hooks point to a local object, so they must be taken out before it goes out of scope.
    SIM_SetWindowHooks(nullptr);
}

TEST_F(PolicyTest, ImplementationGrowsByTheMinistersEffectOverTheDelay)
{
    struct Case
    {
        int Delay;
        float MinisterialEffect; // 0: the post is vacant
        std::vector<float> Fractions;
    };
    // Each turn adds the minister's effect divided by the delay, with 0.8 standing in for a vacant
    // post, and the sum stops at 1. In the third case 1.2 / 2 = 0.6, and the second turn's 1.2 is
    // cut to 1. A delay of 0 or less brings the policy fully into force on its first turn, even
    // without a minister.
    const Case cases[] = {
        {4, 1.0f, {0.25f, 0.5f, 0.75f, 1.0f, 1.0f}},
        {4, 0.0f, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},
        {2, 1.2f, {0.6f, 1.0f, 1.0f}},
        {0, 0.0f, {1.0f, 1.0f}},
        {-3, 0.0f, {1.0f}},
    };
    int made = 0;
    for (const Case& c : cases)
    {
        // The running number gives each case a name of its own.
        SIM_Policy* policy = ReadRow(Row("Delay" + std::to_string(made++), c.Delay));
        ASSERT_NE(policy, nullptr);
        // All these rows belong to "Treasury", so the minister of the case before would otherwise
        // still hold the post.
        policy->PGroup->SetMinister(nullptr);
        if (c.MinisterialEffect > 0)
            Appoint(policy, 0.5f, c.MinisterialEffect);
        // The link's delay is held to at least 1, even where the policy's own delay is 0 or
        // negative.
        EXPECT_EQ(policy->GetInputLink()->Delay, std::max(c.Delay, 1));
        policy->Implement();
        for (size_t turn = 0; turn < c.Fractions.size(); ++turn)
        {
            policy->NextTurn();
            EXPECT_NEAR(policy->Implementation, c.Fractions[turn], 1e-6)
                << "delay " << c.Delay << " turn " << turn;
        }
        policy->Cancel();
    }
}

TEST_F(PolicyTest, TheMoneyCurveFollowsDifficultyWealthAndTheMinister)
{
    // Cost runs from 100 to 200 and income from 0 to 300, so both are 150 halfway; the differences
    // between the cases come from the factors alone.
    SIM_Policy* policy = ReadRow(Row("Money", 1, 100, 200, 0, 300));
    ASSERT_NE(policy, nullptr);
    policy->PGroup->SetMinister(nullptr);
    struct Case
    {
        float Difficulty;
        float Wealth;
        float Effectiveness; // below 0: the post is vacant
        float Cost;          // at 0.5
        float Income;        // at 0.5
    };
    // A vacant post costs 1.0625 and earns 0.9375 of the range's figure. That lies between a
    // minister of effectiveness 0 (1.125 and 0.875) and one of 1 (0.875 and 1.125), where a
    // straight line would put an effectiveness of 0.25. Difficulty then scales the result: 140.625
    // x 0.8 = 112.5 for income at the hardest.
    const Case cases[] = {
        {0.5f, 1, -1, 159.375f, 140.625f},       // 1.0625 x 150, 0.9375 x 150
        {0.0f, 1, -1, 159.375f * 0.8f, 168.75f}, // 80% of the cost, 120% of the income
        {1.0f, 1, -1, 159.375f * 1.2f, 112.5f},  // 120% of the cost, 80% of the income
        {0.5f, 2, -1, 318.75f, 281.25f},         // "wealth_mod" doubles both
        {0.5f, 0, -1, 0, 0},                     // a mission without "wealth_mod"
        {0.5f, 1, 1.0f, 131.25f, 168.75f},       // 0.875 x 150, 1.125 x 150
        {0.5f, 1, 0.0f, 168.75f, 131.25f},       // a minister of no effectiveness
    };
    for (const Case& c : cases)
    {
        SIM_GetMissionOptions().Difficulty = c.Difficulty;
        Mission.WealthMod = c.Wealth;
        // Vacated first, so that a case without a minister does not inherit the last one.
        policy->PGroup->SetMinister(nullptr);
        if (c.Effectiveness >= 0)
            Appoint(policy, c.Effectiveness, 1);
        // The case's conditions are all set before the policy is recalculated and its curve is
        // asked.
        policy->CalculateValue();
        EXPECT_NEAR(policy->Finance.GetQuarterlyCost(0.5f), c.Cost, 1e-3) << c.Difficulty << " " << c.Wealth;
        EXPECT_NEAR(policy->Finance.GetQuarterlyIncome(0.5f), c.Income, 1e-3)
            << c.Difficulty << " " << c.Wealth;
    }
    policy->PGroup->SetMinister(nullptr);
}

TEST_F(PolicyTest, IncomeIsNeverNegativeWhileACostMayBe)
{
    // Both ends of each range are equal, so the figures do not depend on the slider: 100 for cost
    // and -50 for income, which is then held at 0.
    SIM_Policy* policy = ReadRow(Row("Odd", 1, 100, 100, -50, -50));
    ASSERT_NE(policy, nullptr);
    policy->Implement();
    EXPECT_EQ(policy->GetIncome(), 0.0f);
    EXPECT_EQ(policy->GetIncomeAtVal(1), 0.0f);
    EXPECT_EQ(policy->PredictQuarterlyIncome(0), 0.0f);

    // This policy has no cost multipliers, so the base alone makes the factor: -0.5.
    policy->CostNeuron.Base = -0.5f;
    policy->CostNeuron.CalculateValue();
    // The vacant post's 1.0625 times 100 times -0.5 gives -53.125.
    float cost = 1.0625f * 100 * -0.5f;
    EXPECT_NEAR(policy->GetCost(), cost, 1e-4);
    EXPECT_NEAR(policy->GetCostAtVal(1), cost, 1e-4);
    // The prediction stops at 0, although the present cost checked above is negative.
    EXPECT_EQ(policy->PredictQuarterlyCost(1), 0.0f);

    // A money curve asked outside 0..1 reports it and stays finite.
    EXPECT_EQ(ErrorCount("-- perc>=0"), 0u);
    EXPECT_NEAR(policy->Finance.GetQuarterlyCost(std::nanf("")), 106.25f, 1e-3); // read as 0
    // A value that is not a number fails both comparisons, so one call reports both limits.
    // Reading it as 0 gives 1.0625 x 100 = 106.25.
    EXPECT_EQ(ErrorCount("-- perc>=0"), 1u);
    EXPECT_EQ(ErrorCount("-- perc<=1.0f"), 1u);
    policy->Finance.GetQuarterlyCost(-0.5f);
    // -0.5 breaks the lower limit alone, which brings that count to two.
    EXPECT_EQ(ErrorCount("-- perc>=0"), 2u);
}

TEST_F(PolicyTest, RestrictedPoliciesAreAllowedOnlyInTheirMissions)
{
    SIM_Policy* ferries = Policy("IslandFerries");
    EXPECT_EQ(ferries->RestrictedMissions, (std::vector<std::string>{"archipelago", "reefs"}));
    EXPECT_FALSE(ferries->IsAllowed());
    // The answer follows the current mission's name, so changing the name is enough to allow the
    // policy.
    Mission.Name = "reefs";
    EXPECT_TRUE(ferries->IsAllowed());
    // The restriction list ends the effects.
    ASSERT_EQ(ferries->Outputs.size(), 1u);

    SIM_Policy* open = ReadRow(Row("Open", 1, 1, 1, 0, 0, "#Effects,#Restricted"));
    ASSERT_NE(open, nullptr);
    // A restriction marker with no missions after it restricts nothing, so the policy is allowed
    // in any mission.
    EXPECT_TRUE(open->RestrictedMissions.empty());
    Mission.Name = "anywhere";
    EXPECT_TRUE(open->IsAllowed());
}

TEST_F(PolicyTest, UncancellablePoliciesStartSnappedAndFullyInForce)
{
    // An uncancellable policy that the mission does not allow stays out.
    SIM_Policy* barred =
        ReadRow(Row("Barred", 1, 1, 1, 0, 0, "#Effects,#Restricted,archipelago", "UNCANCELLABLE", "OnOff"));
    ASSERT_NE(barred, nullptr);
    // No such slider exists, so this policy has no notches to snap to and keeps the plain 0.5.
    SIM_Policy* unsnapped = ReadRow(Row("Plain", 1, 100, 200, 0, 0, "#Effects", "UNCANCELLABLE", "NoSlider"));
    ASSERT_NE(unsnapped, nullptr);
    SIM_GetPolicyManager().ImplementUncancellablePolicies();

    SIM_Policy* pension = Policy("PensionTopUp");
    EXPECT_TRUE(pension->BActive);
    EXPECT_EQ(pension->GetSlider(), 1.0f); // 0.5 snapped up on two notches
    EXPECT_EQ(pension->Implementation, 1.0f);
    EXPECT_TRUE(pension->CostNeuron.BActive);
    EXPECT_TRUE(Lists(pension->PGroup, pension));
    // Every slot is filled, as though the policy had been in force at this setting all along; the
    // cost history below is treated the same way.
    for (int i = 0; i < SIM_Neuron::HISTORY_SIZE; ++i)
    {
        EXPECT_EQ(pension->History[i], pension->Value);
        EXPECT_TRUE(pension->ActiveHistory[i]);
    }
    for (float cost : pension->CostHistory)
        EXPECT_NEAR(cost, pension->GetCost(), 1e-4);
    SIM_NeuralEffect* effect = pension->Outputs[0];
    EXPECT_EQ(effect->OutputThrottle, pension->Value);
    EXPECT_EQ(effect->DesiredOutputThrottle, pension->Value);
    // At a value of 1 this is -0.2 x 0.8 = -0.16; the 0.8 is the same figure a vacant post gives
    // in the growth of the implementation.
    EXPECT_NEAR(effect->GetEffect(), -0.2f * pension->Value * 0.8f, 1e-6);

    EXPECT_FALSE(barred->BActive);
    EXPECT_TRUE(unsnapped->BActive);
    EXPECT_EQ(unsnapped->GetSlider(), 0.5f);
    // A policy that can be cancelled is left for the player to introduce.
    EXPECT_FALSE(Policy("RailGrants")->BActive);
}

TEST_F(PolicyTest, TheSliderMovesTheValueOverTheDelayUnlessAppliedAtOnce)
{
    SIM_Policy* rail = Policy("RailGrants");
    rail->Implement();
    rail->SetSlider(1);
    SIM_NeuralEffect* input = rail->GetInputLink();
    // Moving the slider sets the link's target at once; the policy's value has not moved yet.
    EXPECT_EQ(input->DesiredOutputThrottle, 1.0f);
    EXPECT_EQ(rail->Value, 0.5f);
    // With a delay of 4 the link moves by a quarter a turn, so 0.5 reaches 1 in two turns and then
    // stays there. The delay is the time for the full range, not for each move.
    const float expected[] = {0.75f, 1.0f, 1.0f};
    for (float value : expected)
    {
        // The link has to step first, because the policy takes its new value from it.
        input->NextTurn();
        rail->CalculateValue();
        EXPECT_FLOAT_EQ(rail->Value, value);
    }

    SIM_Policy* wardens = Policy("StreetWardens");
    wardens->Implement();
    wardens->SetSlider(1);
    wardens->ApplyInitialSetting();
    EXPECT_EQ(wardens->Value, 1.0f);
    // Applying the setting also rewrites the newest cost, here 1.0625 x 160 times the cost factor.
    EXPECT_NEAR(wardens->CostHistory[0], 1.0625f * 160 * wardens->CostNeuron.Value, 1e-3);
}

TEST_F(PolicyTest, FinanceHistoriesMoveOneSlotATurn)
{
    SIM_Policy* rail = Policy("RailGrants");
    SIM_Policy* fuel = Policy("FuelDuty");
    rail->Implement();
    rail->InitialiseFinanceHistory();
    // This policy is not in force, so its history is filled with zeros and not with what it would
    // cost.
    fuel->InitialiseFinanceHistory();
    // The vacant post's factor on the halfway cost: 1.0625 x 150 = 159.375.
    float cost = 1.0625f * 150;
    for (float slot : rail->CostHistory)
        EXPECT_NEAR(slot, cost, 1e-3);
    for (float slot : fuel->CostHistory)
        EXPECT_EQ(slot, 0.0f);

    rail->SetSlider(1);
    rail->ApplyInitialSetting();
    // The turn moves the slots up by one and writes the new quarter in slot 0. Slots 0 and 1 then
    // both hold 212.5, and the older 159.375 begins at slot 2.
    rail->NextTurn();
    EXPECT_NEAR(rail->CostHistory[0], 1.0625f * 200, 1e-3);
    EXPECT_NEAR(rail->CostHistory[1], 1.0625f * 200, 1e-3); // set by ApplyInitialSetting
    EXPECT_NEAR(rail->CostHistory[2], cost, 1e-3);
    EXPECT_NEAR(rail->CostHistory[19], cost, 1e-3);
}

TEST_F(PolicyTest, PopularityIsComputedOnceATurn)
{
    SIM_Policy* rail = Policy("RailGrants");
    float guess = rail->GetPopularity();
    // No voters: one half, with the configured fuzz for a policy not in force.
    EXPECT_GE(guess, 0.4f);
    EXPECT_LE(guess, 0.6f);
    // The second call within a turn gives the stored estimate and not a freshly blurred one.
    EXPECT_EQ(rail->GetPopularity(), guess);
    // Looking at an estimate leaves the game's own stream where it was.
    const int32_t drawn = GRandom::GetPosition().Simulation;
    rail->NextTurn();
    // A new turn drops the stored estimate, so the fuzz is drawn again.
    EXPECT_NE(rail->GetPopularity(), guess);
    EXPECT_EQ(GRandom::GetPosition().Simulation, drawn);

    rail->Implement();
    rail->NextTurn();
    // Once the policy is in force the fuzz is gone and the figure is exactly one half.
    EXPECT_EQ(rail->GetPopularity(), 0.5f);
}

TEST_F(PolicyTest, LoadingPutsAnActivePolicyBackInItsDepartment)
{
    SIM_Policy* rail = Policy("RailGrants");
    rail->BActive = true; // as the saved game sets it
    // A load restores the active flag alone here; PostLoad brings the department's list and the
    // two money neurons into line with it.
    rail->PostLoad();
    EXPECT_TRUE(Lists(rail->PGroup, rail));
    EXPECT_TRUE(rail->CostNeuron.BActive);
    EXPECT_TRUE(rail->IncomeNeuron.BActive);

    SIM_Policy* fuel = Policy("FuelDuty");
    fuel->PostLoad();
    // An inactive policy must stay out of the list and keep its money neurons off.
    EXPECT_FALSE(Lists(fuel->PGroup, fuel));
    EXPECT_FALSE(fuel->IncomeNeuron.BActive);
}

// Where the mod's rows go is shared with the other readers (SIM_GovernmentReaders_test).
TEST_F(PolicyTest, ModPoliciesTakeTheGamesSlidersAndAModWithoutDataIsPassedOver)
{
    // A mod without data files of its own is passed over without a message.
    APP_GetModSupport().EnabledFolders = {"data/mods/harbourmod", "data/mods/silentmod"};
    // SetUp has already read the country without the mods, so that country is released before the
    // second reading.
    SIM_GetSimulation().Release();
    GUI_GetPolicySliders().ClearSliderConfigs();
    ReadGovernment();
    SIM_PolicyManager& policies = SIM_GetPolicyManager();
    ASSERT_EQ(policies.Policies.size(), 7u);
    // The mod's policy comes last because the mods' files are read after the game's.
    EXPECT_EQ(policies.Policies[6]->Name, "PierRepairs");
    EXPECT_EQ(SIM_Neuron::GetNeuronFromName("RailGrants"), policies.GetPolicy("RailGrants"));
    // The mod's policies take the game's slider of a shared name.
    EXPECT_EQ(policies.Policies[6]->PSliderConfig->NotchCount, 5);
    ASSERT_EQ(policies.Policies[6]->Outputs.size(), 1u);
    EXPECT_EQ(DebugCount("silentmod"), 0u);
    EXPECT_EQ(ErrorCount("silentmod"), 0u);
}
