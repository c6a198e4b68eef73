/*
 * Checks the cycle behind the simulation's global economy neuron: a sine of the position, scaled
 * by the intensity and varied by up to ten percent. The fixture builds the globals afresh and
 * keeps a pointer to the neuron; a test then sets position, cycle length and intensity by hand, or
 * through Initialise, advances the economy and reads the outcome from the neuron. Because of the
 * random factor, wave values are checked against bands, while positions are mostly compared
 * exactly.
 */
#include "SIM_GlobalEconomy.h"

#include "GRandom.h"
#include "ModelTestSupport.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Simulation.h"
#include "SIM_SimulationConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using testsupport::ModelTest;

namespace
{
class GlobalEconomyTest : public ModelTest
{
  protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        GRandom::Init(40000, 3);
        SIM_GetSimulation().InitialiseGlobals();
        // Taken after InitialiseGlobals, which fills the slot read here.
        Neuron = SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_ECONOMY];
        Economy.Position = 0;
        Economy.CycleLength = 5;
        Economy.Intensity = 1;
    }

    // The cycle's value at a position, before the +-10 % factor.
    static float Wave(float intensity, float position)
    {
        return intensity * std::sin(static_cast<float>(position * SIM_GlobalEconomy::TAU));
    }

    SIM_GlobalEconomy Economy;
    SIM_Neuron* Neuron = nullptr;
};
} // namespace

TEST_F(GlobalEconomyTest, CalculateSetsTheGlobalNeuronWithinTenPercentOfTheWave)
{
    // A quarter of the way round the sine is 1, so the wave is 0.5 and ten percent either way
    // gives 0.45 to 0.55.
    Economy.Position = 0.25f;
    Economy.Intensity = 0.5f;
    for (int i = 0; i < 20; ++i)
    {
        Economy.Calculate();
        EXPECT_GE(Neuron->Base, 0.45f);
        EXPECT_LE(Neuron->Base, 0.55f);
        EXPECT_EQ(Neuron->Value, Neuron->Base);
    }
    // A wave of 0 stays 0 whatever the factor, so the comparison can be exact.
    Economy.Intensity = 0;
    Economy.Calculate();
    EXPECT_EQ(Neuron->Value, 0.0f);
}

TEST_F(GlobalEconomyTest, PositionStepsAQuarterYearAndWrapsOnlyAboveOne)
{
    Economy.CycleLength = 1; // a step of 0.25
    Economy.Position = 0.75f;
    Economy.NextTurn();
    EXPECT_EQ(Economy.Position, 1.0f); // exactly 1 is not wrapped
    // 1 + 0.25 = 1.25 is above one and wraps to 0.25; quarters are exact in a float.
    Economy.NextTurn();
    EXPECT_EQ(Economy.Position, 0.25f);
}

TEST_F(GlobalEconomyTest, BackProjectionFollowsTheCycleBackwards)
{
    Economy.Position = 0.02f;
    Economy.CycleLength = 5; // a step of 0.05: 0.97, 0.92, ...
    Economy.BackProjectHistory();
    EXPECT_EQ(Economy.Position, 0.02f);
    float p = 0.02f;
    for (int i = 0; i < SIM_Neuron::HISTORY_SIZE; ++i)
    {
        p -= 0.05f;
        if (p < 0)
            p += 1;
        float wave = Wave(1, p);
        // The slack is a tenth of the wave itself, plus a little for rounding where the wave is
        // near 0.
        EXPECT_NEAR(Neuron->History[i], wave, std::fabs(wave) * 0.1f + 1e-5) << i;
    }
    // 0.02 - 33 * 0.05 = -1.63, which two wraps bring to 0.37.
    EXPECT_NEAR(p, 0.37f, 1e-4); // 33 quarters back
    EXPECT_FALSE(Neuron->ActiveHistory[0]);
}

TEST_F(GlobalEconomyTest, ZeroCycleLengthMeansNoCycle)
{
    Economy.CycleLength = 0;
    Economy.Position = 0.3f;
    EXPECT_EQ(Economy.Step(), 0.0f);
    for (int i = 0; i < 3; ++i)
    {
        Economy.NextTurn();
        EXPECT_EQ(Economy.Position, 0.3f);
        EXPECT_TRUE(std::isfinite(Neuron->Value));
    }
    Economy.BackProjectHistory();
    // The position stands still, so each slot holds about sin(0.3 * TAU) = 0.951, give or take
    // 0.095.
    for (float slot : Neuron->History)
        EXPECT_NEAR(slot, Wave(1, 0.3f), 0.11f);
}

TEST_F(GlobalEconomyTest, MissingGlobalIsReported)
{
    SIM_GetSimulation().Release();
    // Neither call may crash without the neuron, and the two together leave one report.
    Economy.Calculate();
    Economy.BackProjectHistory();
    EXPECT_EQ(ErrorCount("pneuron"), 1u);
}

TEST_F(GlobalEconomyTest, InitialiseStartsWhereTheMissionSaysAndWarnsWithoutACycle)
{
    // The only reading of the configuration in this program: a file without a cycle length.
    testsupport::TempFolder game;
    testsupport::WriteFile(game / "data/simconfig.txt", "[config]\nGLOBAL_ECONOMY_INTENSITY = 0.5\n");
    std::filesystem::path previous = std::filesystem::current_path();
    // The configuration is found relative to the working directory, which is put back before the
    // checks.
    std::filesystem::current_path(game.Path);
    SIM_Mission mission;
    mission.EconomicCycleStart = 0.25f;
    SIM_GetMissions().SetCurrent(&mission);
    Economy.Initialise();
    std::filesystem::current_path(previous);

    EXPECT_EQ(Economy.Position, 0.25f);
    EXPECT_EQ(Economy.CycleLength, 0.0f);
    EXPECT_EQ(Economy.Intensity, 0.5f);
    // Initialise has already set the neuron: 0.5 * sin(0.25 * TAU) = 0.5, within ten percent.
    EXPECT_GE(Neuron->Base, 0.45f);
    EXPECT_LE(Neuron->Base, 0.55f);
    EXPECT_EQ(DebugCount("the global economy does not cycle"), 1u);
    Economy.NextTurn();
    EXPECT_EQ(Economy.Position, 0.25f);
}
