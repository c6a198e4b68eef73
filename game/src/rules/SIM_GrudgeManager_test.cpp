#include "SIM_GrudgeManager.h"

#include "ModelTestSupport.h"
#include "SIM_Grudge.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Simulation.h"

#include <gtest/gtest.h>

#include <cmath>

using testsupport::ModelTest;

namespace
{
class GrudgeTest : public ModelTest
{
  protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Target = MakeNeuron("farmers", NEURON_PLAIN, true, true);
    }

    static SIM_Grudge* Create(float value, float decay, const std::string& name = "anger",
                              const std::string& target = "farmers")
    {
        return SIM_GetGrudgeManager().SCR_CreateGrudge("Angry farmers", name, target, value, decay);
    }

    // The turn in which the only grudge is removed; 0 when it is still there after limit turns.
    static int TurnsUntilRemoved(int limit)
    {
        for (int turn = 1; turn <= limit; ++turn)
        {
            SIM_GetGrudgeManager().NextTurn();
            if (SIM_GetGrudgeManager().Grudges.empty())
                return turn;
        }
        return 0;
    }

    SIM_Neuron* Target = nullptr;
};
} // namespace

TEST_F(GrudgeTest, CreatedGrudgeActsOnItsTargetAtOnce)
{
    SIM_Grudge* grudge = Create(-0.3f, 0.9f);
    EXPECT_EQ(grudge->Type, NEURON_GRUDGE);
    EXPECT_TRUE(grudge->BActive);
    EXPECT_FALSE(grudge->BHidden);
    ASSERT_EQ(grudge->Outputs.size(), 1u);
    EXPECT_EQ(grudge->Outputs[0]->PTarget, Target);
    EXPECT_EQ(grudge->Outputs[0]->Function, "0+1.0*x"); // stored without parentheses
    // Grudges are not calculated by the passes.
    const auto& all = SIM_GetSimulation().AllNeurons;
    EXPECT_EQ(std::find(all.begin(), all.end(), grudge), all.end());

    // Two grudges on one target add up through two links.
    Create(0.1f, 0.9f, "relief");
    EXPECT_NEAR(Target->CalculateValue(), -0.2f, 1e-6);
    SIM_GetGrudgeManager().NextTurn();
    EXPECT_NEAR(Target->CalculateValue(), -0.18f, 1e-6);
}

TEST_F(GrudgeTest, GrudgesAreRemovedOnceStrictlyWithinOneHundredthOfZero)
{
    struct Case
    {
        float Value;
        float Decay;
        int RemovedInTurn; // 0: never within the turns tried
    };
    const Case cases[] = {
        {0.005f, 1, 1},
        // 0.02 x 0.5 is exactly the bound, which is kept; 0.005 next turn is not.
        {0.02f, 0.5f, 2},
        {-0.02f, 0.5f, 2},
        {-0.2f, 0.9f, 29},
        {0.5f, 1, 0},
        // A value of exactly 0 stays, without effect, until the model is reset.
        {0, 0.5f, 0},
        {0.3f, 0, 0},
    };
    for (const Case& c : cases)
    {
        Create(c.Value, c.Decay);
        EXPECT_EQ(TurnsUntilRemoved(60), c.RemovedInTurn) << c.Value << " x " << c.Decay;
        SIM_GetGrudgeManager().ClearGrudges();
    }
}

TEST_F(GrudgeTest, AGrowingGrudgeNeverBecomesInfinite)
{
    SIM_Grudge* grudge = Create(0.5f, 10);
    for (int turn = 0; turn < 60; ++turn)
        SIM_GetGrudgeManager().NextTurn();
    EXPECT_TRUE(std::isfinite(grudge->Value));
    EXPECT_EQ(ErrorCount("is not a finite number"), 1u);
    EXPECT_TRUE(std::isfinite(Target->CalculateValue()));
}

TEST_F(GrudgeTest, RemovedGrudgeTakesItsLinkWithIt)
{
    Create(0.005f, 1);
    ASSERT_EQ(Target->GetInputs().size(), 1u);
    SIM_NeuralEffect* link = Target->GetInputs()[0];
    auto& effects = SIM_GetSimulation().AllEffects;
    EXPECT_NE(std::find(effects.begin(), effects.end(), link), effects.end());
    SIM_GetGrudgeManager().NextTurn();
    EXPECT_TRUE(Target->GetInputs().empty());
    EXPECT_EQ(std::find(effects.begin(), effects.end(), link), effects.end());
}

TEST_F(GrudgeTest, AGrudgeOnAnUnknownTargetIsReportedAndStillDecays)
{
    SIM_Grudge* grudge = Create(-0.2f, 0.5f, "anger", "no_such_group");
    EXPECT_EQ(ErrorCount("ptarget"), 2u);
    EXPECT_TRUE(grudge->Outputs.empty());
    EXPECT_EQ(TurnsUntilRemoved(10), 5);
}

TEST_F(GrudgeTest, HiddenGrudgesAndReset)
{
    EXPECT_TRUE(Create(0.2f, 1, "_hidden_")->BHidden);
    EXPECT_FALSE(Create(0.2f, 1, "_Hidden_")->BHidden);
    SIM_GetGrudgeManager().Initialise();
    EXPECT_TRUE(SIM_GetGrudgeManager().Grudges.empty());
    EXPECT_TRUE(Target->GetInputs().empty());

    // Grudges made by their owners join the list too and go when the model is released.
    auto* own = new SIM_Grudge();
    own->Initialise(1, 0.3f, "farmers");
    EXPECT_EQ(SIM_GetGrudgeManager().Grudges, std::vector<SIM_Grudge*>{own});
    EXPECT_EQ(Target->GetInputs().size(), 1u);
    SIM_GetGrudgeManager().ClearGrudges();
    EXPECT_TRUE(SIM_GetGrudgeManager().Grudges.empty());
    EXPECT_TRUE(Target->GetInputs().empty());
}
