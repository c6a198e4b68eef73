#include "SIM_Simulation.h"

#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "ModelTestSupport.h"
#include "SIM_Gameplay.h"
#include "SIM_GlobalEconomy.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_NeuralFactory.h"
#include "SIM_Neuron.h"
#include "SIM_RandomNeuron.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using testsupport::FixtureDir;
using testsupport::ModelTest;

namespace
{
// A game set up from the fixture tree: its own "data" folder (configuration, strings and the
// mission "testland" with its overrides) and a user overrides folder.
class SimulationTest : public ModelTest
{
  protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Previous = std::filesystem::current_path();
        Game = FixtureDir() + "/game";
        std::filesystem::current_path(Game);
        NameFixtureMission(Mission, "testland");
        Mission.EconomicCycleStart = 0.1f;
        SIM_GetMissions().SetCurrent(&Mission);
        GetGame().OverridesDirectory = Game + "/user/overrides";
        SIM_GetGameplay().CurrentTurn = 0;
    }

    void TearDown() override
    {
        ModelTest::TearDown();
        std::filesystem::current_path(Previous);
    }

    SIM_Neuron* Global(int slot) { return SIM_GetSimulation().Globals[slot]; }

    std::filesystem::path Previous;
    std::string Game;
    SIM_Mission Mission;
};

bool AllFinite(const SIM_Simulation& simulation)
{
    for (SIM_Neuron* neuron : simulation.AllNeurons)
    {
        if (!std::isfinite(neuron->Value))
            return false;
        for (float slot : neuron->History)
            if (!std::isfinite(slot))
                return false;
    }
    for (SIM_NeuralEffect* link : simulation.AllEffects)
    {
        if (!std::isfinite(link->GetEffect()))
            return false;
    }
    return true;
}

// Links between global neurons: those the overrides of the fixture make.
size_t GlobalLinks(const SIM_Simulation& simulation)
{
    size_t count = 0;
    for (SIM_NeuralEffect* link : simulation.AllEffects)
    {
        if (link->PHost->Type == NEURON_SIMVALUE && link->PTarget->Type == NEURON_SIMVALUE)
            ++count;
    }
    return count;
}
} // namespace

TEST_F(SimulationTest, NewGameBuildsTheGlobalsInTheirSlots)
{
    SIM_Simulation& simulation = SIM_GetSimulation();
    simulation.Initialise();
    EXPECT_TRUE(simulation.BInitialised);
    EXPECT_FALSE(SIM_NeuralEffect::FirstCalc);

    struct Expected
    {
        const char* Name;
        const char* GUIName;
        float Base;
        bool Active;
        bool Hidden;
    };
    const Expected expected[SIM_Simulation::NUM_GLOBALS] = {
        {"_global_socialism", "Collective Spirit", 0.5f, true, false},
        {"_global_liberalism", "Personal Freedom", 0.5f, true, false},
        {"_security_", "_security_", 0, false, true},
        {"_winning_", "_winning_", 0, true, true},
        {"", "", 0, false, true},
        {"_effectivedebt_", "_effectivedebt_", 0, true, true},
        {"_globaleconomy_", "World Markets", 0, true, false},
        {"_global_interest_rates_", "Global Interest Rates", 0.5f, true, true},
        {"_year", "Year", 0, true, false},
    };
    for (int slot = 0; slot < SIM_Simulation::NUM_GLOBALS; ++slot)
    {
        SIM_Neuron* global = Global(slot);
        ASSERT_NE(global, nullptr);
        EXPECT_EQ(global->Name, expected[slot].Name);
        EXPECT_EQ(global->GUIName, expected[slot].GUIName);
        EXPECT_EQ(global->Type, NEURON_SIMVALUE);
        EXPECT_EQ(global->BActive, expected[slot].Active) << slot;
        EXPECT_EQ(global->BHidden, expected[slot].Hidden) << slot;
        if (slot != SIM_Simulation::GLOBAL_ECONOMY)
        {
            EXPECT_EQ(global->Base, expected[slot].Base) << slot;
        }
    }
    EXPECT_EQ(Global(SIM_Simulation::GLOBAL_YEAR)->Min, 0.0f);
    EXPECT_EQ(Global(SIM_Simulation::GLOBAL_YEAR)->Max, 50.0f);
    EXPECT_EQ(simulation.GetNeuronByName("_winning_"), Global(SIM_Simulation::GLOBAL_WINNING));
}

TEST_F(SimulationTest, NewGameAppliesTheMissionUserAndModOverridesInThatOrder)
{
    SIM_Simulation& simulation = SIM_GetSimulation();
    simulation.Initialise();
    SIM_NeuralEffect* economy = simulation.GetEffect("_globaleconomy_", "_winning_");
    ASSERT_NE(economy, nullptr);
    EXPECT_EQ(economy->Function, "0+0.5*x");

    // The mission makes the link, the user's override changes it, and the mod's changes it
    // last.
    SIM_NeuralEffect* link = simulation.GetEffect("_global_socialism", "_global_liberalism");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Function, "0+0.3*x");
    EXPECT_EQ(link->InertialDrag, 4);
    // The mod also adds a link of its own.
    SIM_NeuralEffect* year = simulation.GetEffect("_year", "_security_");
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->Function, "0+0.1*x");
    EXPECT_EQ(GlobalLinks(simulation), 3u);
    EXPECT_EQ(APP_GetModSupport().EnabledFolders, std::vector<std::string>{"data/mods/testmod"});

    // Without the user folder, the mission's and the mod's overrides apply.
    GetGame().OverridesDirectory.clear();
    simulation.Initialise();
    link = simulation.GetEffect("_global_socialism", "_global_liberalism");
    EXPECT_EQ(link->Function, "0+0.3*x");
    EXPECT_EQ(GlobalLinks(simulation), 3u);
}

TEST_F(SimulationTest, PreCalculationSettlesTheNetworkAndFillsTheHistory)
{
    SIM_Simulation& simulation = SIM_GetSimulation();
    simulation.Initialise();
    SIM_Neuron* liberalism = Global(SIM_Simulation::GLOBAL_LIBERALISM);
    // 0.5 of its own plus the socialism link (0.3 x 0.5), which averages four turns: the
    // first passes show it growing in, the later ones hold it.
    EXPECT_NEAR(liberalism->Value, 0.65f, 1e-6);
    for (int i = 0; i < 29; ++i)
        EXPECT_NEAR(liberalism->History[i], 0.65f, 1e-6) << i;
    EXPECT_NEAR(liberalism->History[31], 0.5f + 0.15f / 4, 1e-6);
    EXPECT_NEAR(liberalism->History[32], 0.5f, 1e-6);
    SIM_NeuralEffect* link = simulation.GetEffect("_global_socialism", "_global_liberalism");
    for (float slot : link->History)
        EXPECT_NEAR(slot, 0.15f, 1e-6);
    EXPECT_EQ(DebugCount("Starting PreCalcCoreSimulation..."), 1u);
    EXPECT_EQ(DebugCount("PreCalcCoreSimulation time:"), 1u);

    // The economy's history is the cycle's past: a quarter back lies 1/8 of a cycle back.
    SIM_Neuron* economy = Global(SIM_Simulation::GLOBAL_ECONOMY);
    float previous = 0.4f * std::sin(static_cast<float>((0.1 - 0.125 + 1) * SIM_GlobalEconomy::TAU));
    EXPECT_NEAR(economy->History[0], previous, std::fabs(previous) * 0.1f + 1e-6);
}

TEST_F(SimulationTest, TurnsRunTheStepsInOrderAndKeepEveryValueFinite)
{
    SIM_Simulation& simulation = SIM_GetSimulation();
    simulation.Initialise();
    SIM_Neuron* economy = Global(SIM_Simulation::GLOBAL_ECONOMY);
    SIM_Neuron* winning = Global(SIM_Simulation::GLOBAL_WINNING);
    SIM_Neuron* year = Global(SIM_Simulation::GLOBAL_YEAR);
    float position = SIM_GetGlobalEconomy().Position;
    for (int turn = 0; turn < 12; ++turn)
    {
        simulation.NextTurn();
        // The economy is calculated before the neural pass, so its link brings this turn's
        // value although "_winning_" comes first in the list.
        EXPECT_NEAR(winning->Value, 0.5f * economy->Value, 1e-6) << turn;
        EXPECT_EQ(year->Base, 0.25f * static_cast<float>(turn));
        EXPECT_TRUE(AllFinite(simulation)) << turn;
        ++SIM_GetGameplay().CurrentTurn;
    }
    // Twelve quarters of a two-year cycle.
    EXPECT_NEAR(SIM_GetGlobalEconomy().Position, position + 12 * 0.125f - 1, 1e-5);

    std::string log = DebugLog();
    size_t at = 0;
    for (const std::string& step : testsupport::SimulationStepLines())
    {
        size_t found = log.find(step, at);
        ASSERT_NE(found, std::string::npos) << step;
        at = found + 1;
    }
    EXPECT_EQ(testsupport::CountOccurrences(log, "Debug::neural processing complete"), 12u);
}

TEST_F(SimulationTest, EveryLinkAdvancesBeforeAnyNeuronRecalculates)
{
    // The host comes before its target in the list and its link moves half way a turn. The
    // links step first, from what the neurons handed them last turn; then the neurons
    // recalculate. Stepping each target's links just before it, or the links after the
    // neurons, moves the target or the link a turn early.
    SIM_Simulation& simulation = SIM_GetSimulation();
    simulation.Initialise();
    SIM_Neuron* host = MakeNeuron("OrderHost", NEURON_PLAIN, true, true);
    SIM_Neuron* target = MakeNeuron("OrderTarget", NEURON_PLAIN, true, true);
    SIM_NeuralEffect* link = Link(host, target, "0+(1*x)");
    link->SetDelay(2);
    host->Base = 1;
    struct Turn
    {
        float Input, Target;
    };
    const Turn turns[] = {{0, 0}, {0.5f, 0.5f}, {1, 1}, {1, 1}};
    for (const Turn& turn : turns)
    {
        simulation.NextTurn();
        ++SIM_GetGameplay().CurrentTurn;
        EXPECT_FLOAT_EQ(host->Value, 1);
        EXPECT_FLOAT_EQ(link->OutputThrottle, turn.Input) << SIM_GetGameplay().CurrentTurn;
        EXPECT_FLOAT_EQ(target->Value, turn.Target) << SIM_GetGameplay().CurrentTurn;
    }
}

TEST_F(SimulationTest, TheYearFollowsTheTurnAndRecordsAtMostOne)
{
    SIM_Simulation& simulation = SIM_GetSimulation();
    simulation.Initialise();
    SIM_GetGameplay().CurrentTurn = 8;
    simulation.NextTurn();
    SIM_Neuron* year = Global(SIM_Simulation::GLOBAL_YEAR);
    EXPECT_EQ(year->Base, 2.0f);
    EXPECT_EQ(year->Value, 2.0f);
    EXPECT_EQ(year->History[0], 1.0f);
}

TEST_F(SimulationTest, NeuronsAreSortedByKindAndLinksByTheirTargetsSide)
{
    SIM_Simulation& simulation = SIM_GetSimulation();
    // Neurons of every kind in reverse kind order, so that the sort has work to do.
    std::vector<SIM_Neuron*> made;
    for (int kind = NUM_NEURON_TYPES - 1; kind >= 0; --kind)
        made.push_back(MakeNeuron("K" + std::to_string(kind), kind, true, true));
    SIM_Neuron* secondPolicy = MakeNeuron("K10b", NEURON_POLICY, true, true);
    SIM_NeuralEffect* groupToPerception = Link(made[NUM_NEURON_TYPES - 1 - NEURON_VOTERTYPE],
                                               made[NUM_NEURON_TYPES - 1 - NEURON_PERCEPTION], "0+(1*x)");
    SIM_NeuralEffect* policyToGroup = Link(made[NUM_NEURON_TYPES - 1 - NEURON_POLICY],
                                           made[NUM_NEURON_TYPES - 1 - NEURON_VOTERTYPE], "0+(1*x)");
    simulation.ResortNeurons();

    std::vector<int> kinds;
    for (SIM_Neuron* neuron : simulation.AllNeurons)
        kinds.push_back(neuron->Type);
    EXPECT_EQ(kinds,
              (std::vector<int>{0, 1, 2, 11, 10, 10, 8, 9, 5, 18, 4, 12, 6, 15, 16, 7, 13, 14, 17, 3}));
    // Within a kind the earlier order stays.
    EXPECT_EQ(simulation.AllNeurons[5], secondPolicy);

    kinds.clear();
    for (SIM_Neuron* neuron : simulation.CoreNeurons)
        kinds.push_back(neuron->Type);
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 2, 11, 10, 10, 8, 9, 5, 4, 12, 6, 15}));
    kinds.clear();
    for (SIM_Neuron* neuron : simulation.VoterNeurons)
        kinds.push_back(neuron->Type);
    EXPECT_EQ(kinds, (std::vector<int>{16, 7, 13, 14, 17, 3, 18}));

    EXPECT_EQ(simulation.CoreEffects, std::vector<SIM_NeuralEffect*>{groupToPerception});
    EXPECT_EQ(simulation.VoterEffects, std::vector<SIM_NeuralEffect*>{policyToGroup});

    // A neuron added later is calculated after the sorted ones until the next sort.
    SIM_Neuron* minister = MakeNeuron("Late", NEURON_MINISTER, true, true);
    EXPECT_EQ(simulation.AllNeurons.back(), minister);
}

TEST_F(SimulationTest, NameLookupsDifferInWhatTheySearch)
{
    SIM_Simulation& simulation = SIM_GetSimulation();
    SIM_Neuron* loose = MakeNeuron("Loose");
    EXPECT_EQ(simulation.GetNeuronByName("Loose"), nullptr);
    EXPECT_EQ(DebugCount("Failed to find neuron: [Loose]"), 1u);
    EXPECT_EQ(SIM_Neuron::GetNeuronFromName("Loose"), loose);
    simulation.AddNeuron(loose);
    EXPECT_EQ(simulation.GetNeuronByName("Loose"), loose);
}

// Of two neurons of one name, the one first in the calculation order answers, through every
// change of that order: a sort, a removal, a neuron named after it was added, the release.
TEST_F(SimulationTest, ALookupByNameFollowsTheOrderOfTheNeurons)
{
    SIM_Simulation& simulation = SIM_GetSimulation();
    SIM_Neuron* situation = MakeNeuron("Twin", NEURON_SITUATION, true, true);
    SIM_Neuron* plain = MakeNeuron("Twin", NEURON_PLAIN, true, true);
    EXPECT_EQ(simulation.GetNeuronByName("Twin"), situation);
    // The sort puts the plain neurons first.
    simulation.ResortNeurons();
    EXPECT_EQ(simulation.GetNeuronByName("Twin"), plain);
    simulation.RemoveNeuron(plain);
    EXPECT_EQ(simulation.GetNeuronByName("Twin"), situation);

    // Named once added, as the model's own neurons are: found by the name it was given.
    SIM_Neuron* late = MakeNeuron("", NEURON_PLAIN, true, true);
    late->Name = "Late";
    EXPECT_EQ(simulation.GetNeuronByName("Late"), late);
    // A neuron renamed after a lookup is found by its new name, and no longer by its old one.
    late->Name = "Later";
    EXPECT_EQ(simulation.GetNeuronByName("Later"), late);
    EXPECT_EQ(simulation.GetNeuronByName("Late"), nullptr);

    simulation.Release();
    EXPECT_EQ(simulation.GetNeuronByName("Twin"), nullptr);
    EXPECT_EQ(simulation.GetNeuronByName("Later"), nullptr);
}

TEST_F(SimulationTest, LoadingRebuildsTheModelAroundTheRestoredValues)
{
    SIM_Simulation& simulation = SIM_GetSimulation();
    simulation.Initialise();
    simulation.PreLoad();
    EXPECT_TRUE(simulation.BInitialised);
    EXPECT_EQ(GlobalLinks(simulation), 0u); // the overrides come with the mission section
    EXPECT_EQ(DebugCount("Debug:Simulation pre-load completed"), 1u);

    // What the loader does: the mission's overrides, then the saved values and inputs.
    simulation.ApplyMissionSpecificData(false);
    SIM_Neuron* winning = Global(SIM_Simulation::GLOBAL_WINNING);
    winning->Value = 0.35f;
    SIM_NeuralEffect* link = simulation.GetEffect("_global_socialism", "_global_liberalism");
    ASSERT_NE(link, nullptr);
    link->SetDelay(4); // a delayed link's input is what the saved game restores
    link->OutputThrottle = 0.5f;
    link->SetInertialDrag(0);
    simulation.PostLoad();
    EXPECT_EQ(winning->Base, 0.35f);
    EXPECT_NEAR(link->GetEffect(), 0.15f, 1e-6);
    EXPECT_EQ(simulation.CoreNeurons.size() + simulation.VoterNeurons.size(), simulation.AllNeurons.size());
}

TEST_F(SimulationTest, ReleaseEmptiesTheModel)
{
    SIM_Simulation& simulation = SIM_GetSimulation();
    simulation.Initialise();
    SIM_Neuron* neuron = MakeNeuron("Noisy", NEURON_SIMVALUE, true, true);
    neuron->AddInputFromString("_random_,-0.1,0.1");
    EXPECT_EQ(simulation.RandomNeurons.size(), 1u);
    Neurons.clear();
    simulation.Release();
    EXPECT_FALSE(simulation.BInitialised);
    EXPECT_TRUE(simulation.AllNeurons.empty());
    EXPECT_TRUE(simulation.AllEffects.empty());
    EXPECT_TRUE(simulation.RandomNeurons.empty());
    EXPECT_TRUE(SIM_Neuron::All.empty());
    EXPECT_FALSE(SIM_Neuron::BIgnoreAll);
    EXPECT_EQ(SIM_GetNeuralFactory().GetNumCreated(), 0);
    for (SIM_Neuron* global : simulation.Globals)
        EXPECT_EQ(global, nullptr);
}

TEST_F(SimulationTest, NewGameWithTheSameSeedPlaysTheSame)
{
    SIM_Simulation& simulation = SIM_GetSimulation();
    std::vector<float> first;
    for (int game = 0; game < 2; ++game)
    {
        simulation.Initialise();
        SIM_GetGameplay().CurrentTurn = 0;
        std::vector<float> values;
        for (int turn = 0; turn < 5; ++turn)
        {
            simulation.NextTurn();
            values.push_back(Global(SIM_Simulation::GLOBAL_ECONOMY)->Value);
            ++SIM_GetGameplay().CurrentTurn;
        }
        if (game == 0)
            first = values;
        else
            EXPECT_EQ(values, first);
    }
}
