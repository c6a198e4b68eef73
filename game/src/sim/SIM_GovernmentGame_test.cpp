// A headless new game of the test country, played for forty turns with the player's actions
// between turns: policies, values and situations built from the data, and every number the
// model holds finite all along.

#include "GUI_PolicySliderConfig.h"
#include "GUI_PolicySliderManager.h"
#include "GovernmentTestSupport.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Policy.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_PolicyManager.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Simulation.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using testsupport::GovernmentTest;

namespace
{
class GovernmentGameTest : public GovernmentTest
{
  protected:
    void SetUp() override
    {
        GovernmentTest::SetUp();
        GUI_GetPolicySliders().ClearSliderConfigs();
    }

    // The first thing found that is not a finite number, or "".
    static std::string FirstNonFinite()
    {
        const std::string network = testsupport::FirstNonFiniteInNetwork();
        if (!network.empty())
            return network;
        for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
        {
            float money[] = {policy->Implementation, policy->GetCost(), policy->GetIncome(),
                             policy->GetPopularity()};
            for (float number : money)
                if (!std::isfinite(number))
                    return "money or popularity of " + policy->Name;
            for (int i = 0; i < SIM_Policy::FINANCE_HISTORY_SIZE; ++i)
                if (!std::isfinite(policy->CostHistory[i]) || !std::isfinite(policy->IncomeHistory[i]))
                    return "money history of " + policy->Name;
        }
        for (SIM_Situation* situation : SIM_GetSituationsManager().Situations)
            if (!std::isfinite(situation->GetCost()) || !std::isfinite(situation->GetIncome()))
                return "money of " + situation->Name;
        SIM_PolicyGroupManager& groups = SIM_GetPolicyGroupManager();
        if (!std::isfinite(groups.GetCabinetEffectiveness()) || !std::isfinite(groups.GetCabinetLoyalty()))
            return "cabinet means";
        return "";
    }
};
} // namespace

TEST_F(GovernmentGameTest, ANewGameBuildsTheGovernmentAndPlaysFortyTurns)
{
    ASSERT_NO_FATAL_FAILURE(StartGame());

    SIM_PolicyManager& policies = SIM_GetPolicyManager();
    ASSERT_EQ(policies.Policies.size(), 5u);
    EXPECT_EQ(SIM_GetSimValueManager().Values.size(), 12u);
    EXPECT_EQ(SIM_GetSituationsManager().Situations.size(), 3u);
    // Three rows of unknown departments were reported and left out.
    EXPECT_EQ(ErrorCount("Failed to find policy group ["), 3u);

    // The uncancellable policy is in force from the start, with its money history.
    SIM_Policy* pension = policies.GetPolicy("PensionTopUp");
    EXPECT_TRUE(pension->BActive);
    EXPECT_EQ(pension->Implementation, 1.0f);
    EXPECT_EQ(pension->Value, 1.0f);
    // Its department's minister is new to the post (no experience): effectiveness 0.2.
    EXPECT_NEAR(pension->CostHistory[19], (1.125f - 0.25f * 0.2f) * 150, 1e-3);
    EXPECT_FALSE(policies.GetPolicy("IslandFerries")->BActive);
    // The pre-calculation settled the values through the policy's effect.
    SIM_SimValue* poverty = SIM_GetSimValueManager().GetSimValue("PovertyRate");
    float unemployment = SIM_GetSimValueManager().GetSimValue("Unemployment")->Value;
    EXPECT_NEAR(poverty->Value, 0.3f + 0.3f * unemployment - 0.2f * 0.8f, 1e-5);
    EXPECT_EQ(FirstNonFinite(), "");

    SIM_Policy* rail = policies.GetPolicy("RailGrants");
    SIM_Policy* fuel = policies.GetPolicy("FuelDuty");
    SIM_Situation* boom = SIM_GetSituationsManager().GetSituation("TradeBoom");
    int boomChanges = 0;
    bool wasBooming = boom->BActive;
    for (int turn = 0; turn < 40; ++turn)
    {
        // The player's actions between turns.
        if (turn == 3)
        {
            rail->Implement();
            rail->ApplyInitialSetting();
        }
        if (turn == 6)
            rail->SetSlider(1);
        if (turn == 10)
        {
            fuel->Implement();
            fuel->SetSlider(fuel->PSliderConfig->GetNotchSnap(0.8f));
        }
        if (turn == 25)
            rail->Cancel();
        PlayTurn();
        ASSERT_EQ(FirstNonFinite(), "") << "turn " << turn;
        if (boom->BActive != wasBooming)
        {
            ++boomChanges;
            wasBooming = boom->BActive;
        }
        if (turn == 9)
        {
            EXPECT_EQ(rail->Value, 1.0f); // the slider reached over the delay
            EXPECT_NEAR(rail->Implementation, 1.0f, 1e-6);
        }
    }
    // The world economy's cycle made the boom come and go.
    EXPECT_GE(boomChanges, 2);
    EXPECT_FALSE(rail->BActive);
    EXPECT_TRUE(fuel->BActive);
    EXPECT_EQ(fuel->Implementation, 1.0f);
    EXPECT_GT(fuel->IncomeHistory[0], 0.0f);
    EXPECT_EQ(rail->CostHistory[0], 0.0f);
    SIM_PolicyGroup* transport = SIM_GetPolicyGroupManager().GetGroupByName("Transport");
    EXPECT_TRUE(transport->Policies.empty());
}

TEST_F(GovernmentGameTest, AGameWithAModAddsItsRowsBesideTheGamesOwn)
{
    EnableMod();
    ASSERT_NO_FATAL_FAILURE(StartGame());
    EXPECT_EQ(SIM_GetPolicyManager().Policies.size(), 7u);
    EXPECT_EQ(SIM_GetSimValueManager().Values.size(), 15u);
    EXPECT_EQ(SIM_GetSituationsManager().Situations.size(), 4u);
    EXPECT_EQ(SIM_GetSimulation().GetNeuronByName("GDP"), SIM_GetSimValueManager().GetSimValue("GDP"));
    EXPECT_EQ(SIM_GetSimValueManager().GetSimValue("GDP")->GUIName, "Output");
    for (int turn = 0; turn < 8; ++turn)
    {
        PlayTurn();
        ASSERT_EQ(FirstNonFinite(), "") << "turn " << turn;
    }
}
