#pragma once
// Helpers for the model's tests: logs in a fresh folder (so reports can be counted), a clean
// model before and after each test, and neurons owned by the test.

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GameMissionSupport.h"
#include "SIM_Gameplay.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_NeuralEffect.h"
#include "SIM_NeuralFactory.h"
#include "SIM_Neuron.h"
#include "SIM_Simulation.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testsupport
{
inline size_t CountOccurrences(const std::string& text, const std::string& what)
{
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

// The log lines of the simulation's turn, in the order its steps run.
inline const std::vector<std::string>& SimulationStepLines()
{
    static const std::vector<std::string> lines = {
        "Debug::IssueManager initialising",
        "Debug::Ministers next turn...",
        "Debug::eventmanager next turn...",
        "Debug::Pressure Groups next turn...",
        "Debug::policy manager next turn...",
        "Debug::global economy next turn...",
        "Debug::situations manager next turn...",
        "Debug::finance manager next turn...",
        "Debug::neural processing begins...",
        "Debug::neural processing complete",
        "Debug::dilemma next turn...",
        "Debug::party manager next turn...",
        "Debug::voter manager next turn...",
        "Debug::polls manager next turn...",
        "Debug::grudge manager next turn...",
        "Debug::finance manager next turn...",
    };
    return lines;
}

// The source tree, where the fixtures live, as an absolute path.
inline std::string SourceDir()
{
    return std::filesystem::path(PALVANE_TEST_SOURCE_DIR).lexically_normal().string();
}

// Makes the fixture country's mission of that name the current one, customised as the country
// tests play it: the fixture parties, terms of that many turns, no term limit, seed 3. Null
// when the data has no such mission.
inline SIM_Mission* ChooseCountryMission(const std::string& name, int termLength)
{
    SIM_Mission* mission = ChooseMissionWith(name, "Reed Party", "Heron League", termLength);
    if (mission)
        SIM_GetSimulation().ChosenSeed = 3;
    return mission;
}

// The first number of the neuron network that is not finite (a neuron's value or history, a
// link's effect, input, weight or history), or "".
inline std::string FirstNonFiniteInNetwork()
{
    const SIM_Simulation& simulation = SIM_GetSimulation();
    for (const SIM_Neuron* neuron : simulation.AllNeurons)
    {
        if (!std::isfinite(neuron->Value))
            return "value of " + neuron->Name;
        for (float slot : neuron->History)
            if (!std::isfinite(slot))
                return "history of " + neuron->Name;
    }
    for (const SIM_NeuralEffect* link : simulation.AllEffects)
    {
        const std::string name = link->PHost ? link->PHost->Name : std::string("?");
        if (!std::isfinite(link->GetEffect()) || !std::isfinite(link->OutputThrottle) ||
            !std::isfinite(link->Scale))
            return "link of " + name;
        for (float slot : link->History)
            if (!std::isfinite(slot))
                return "link history of " + name;
    }
    return "";
}

inline std::string FixtureDir()
{
    return SourceDir() + "/tests/fixtures/sim";
}

class ModelTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        setenv("PALVANE_NO_DIALOGS", "1", 1);
        setenv("PALVANE_HOME", Home.Path.c_str(), 1);
        GetDebug().Initialise(Home.Path);
        GetGame().OverridesDirectory.clear();
        SIM_GetSimulation().Release();
    }

    void TearDown() override
    {
        // Neurons of the test go first, while the model still knows their links.
        Neurons.clear();
        SIM_GetSimulation().Release();
        GetDebug().Shutdown();
    }

    // A plain neuron owned by the test; with calculated, also one of the model's neurons.
    SIM_Neuron* MakeNeuron(const std::string& name, int type = NEURON_PLAIN, bool active = true,
                           bool calculated = false)
    {
        auto neuron = std::make_unique<SIM_Neuron>();
        neuron->Name = name;
        neuron->Type = type;
        neuron->BActive = active;
        if (calculated)
            SIM_GetSimulation().AddNeuron(neuron.get());
        Neurons.push_back(std::move(neuron));
        return Neurons.back().get();
    }

    template <typename T> T* Own(std::unique_ptr<T> neuron)
    {
        T* raw = neuron.get();
        Neurons.push_back(std::move(neuron));
        return raw;
    }

    static SIM_NeuralEffect* Link(SIM_Neuron* host, SIM_Neuron* target, const std::string& formula,
                                  float scale = 1, float input = 0)
    {
        SIM_NeuralEffect* link = SIM_GetNeuralFactory().CreateEffect();
        link->Initialise(host, target, scale, input);
        link->SetFunction(formula);
        return link;
    }

    // A mission of the fixture tree by its name: its file is "data/missions/<name>/<name>.txt".
    static void NameFixtureMission(SIM_Mission& mission, const std::string& name)
    {
        mission.Name = name;
        mission.File = "data/missions/" + name + "/" + name + ".txt";
    }

    // A new game of the current mission, started as the new-game screen starts one.
    static void StartGame()
    {
        SIM_GetSimulation().Initialise();
        ASSERT_TRUE(SIM_GetSimulation().BInitialised);
    }

    // One turn as the game plays it: the model's turn, then the count of turns.
    static void PlayTurn()
    {
        SIM_GetSimulation().NextTurn();
        ++SIM_GetGameplay().CurrentTurn;
    }

    std::string ErrorLog() const { return ReadFile(Home / "debug/errors.txt"); }
    std::string DebugLog() const { return ReadFile(Home / "debug/debug.txt"); }
    size_t ErrorCount(const std::string& what) const { return CountOccurrences(ErrorLog(), what); }
    size_t DebugCount(const std::string& what) const { return CountOccurrences(DebugLog(), what); }

    TempFolder Home;
    std::vector<std::unique_ptr<SIM_Neuron>> Neurons;
};
} // namespace testsupport
