#pragma once
// The network as a whole: the neurons and links in calculation order, the nine global neurons
// and the random neurons, and the passes that build a new game's model, advance it one turn,
// take part in loading a saved game and tear it down. The passes call the managers of the
// rules in a fixed order.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class SIM_Neuron;
class SIM_NeuralEffect;
class SIM_RandomNeuron;

class SIM_Simulation
{
  public:
    // Slots of the global neurons. Saved games store them by slot number, so the order is fixed.
    enum GLOBAL_SLOT
    {
        GLOBAL_SOCIALISM = 0,
        GLOBAL_LIBERALISM = 1,
        GLOBAL_SECURITY = 2,
        GLOBAL_WINNING = 3,
        GLOBAL_UNNAMED = 4,
        GLOBAL_EFFECTIVE_DEBT = 5,
        GLOBAL_ECONOMY = 6,
        GLOBAL_INTEREST_RATES = 7,
        GLOBAL_YEAR = 8,
        NUM_GLOBALS = 9,
    };

    SIM_Simulation() = default;
    // Frees the list cells only; the neurons belong to their owners.
    ~SIM_Simulation() = default;
    SIM_Simulation(const SIM_Simulation&) = delete;
    SIM_Simulation& operator=(const SIM_Simulation&) = delete;

    // Both leave the model released (BInitialised false) when the data lacks an item every
    // game needs.
    void Initialise();
    void NextTurn();
    void PreLoad();
    void PostLoad();
    void ApplyMissionSpecificData(bool runScripts);
    void Release();

    void InitialiseGlobals();
    void ReleaseGlobals();
    void ResortNeurons();
    void PreCalcCoreSimulation();

    void AddNeuron(SIM_Neuron* neuron);
    void RemoveNeuron(SIM_Neuron* neuron);
    void AddRandomNeuron(SIM_RandomNeuron* neuron);
    void AddNeuralEffect(SIM_NeuralEffect* link);
    void RemoveNeuralEffect(SIM_NeuralEffect* link);
    // The same for many links at once.
    void RemoveNeuralEffects(const std::vector<SIM_NeuralEffect*>& links);

    // Searches only the neurons the model calculates; of two of the same name, the one first in
    // AllNeurons.
    SIM_Neuron* GetNeuronByName(const std::string& name) const;
    SIM_NeuralEffect* GetEffect(const std::string& hostName, const std::string& targetName) const;

    bool BInitialised = false;
    std::vector<SIM_Neuron*> CoreNeurons;
    std::vector<SIM_NeuralEffect*> CoreEffects;
    std::vector<SIM_Neuron*> VoterNeurons;
    std::vector<SIM_NeuralEffect*> VoterEffects;
    std::vector<SIM_Neuron*> AllNeurons;
    std::vector<SIM_NeuralEffect*> AllEffects;
    std::vector<SIM_RandomNeuron*> RandomNeurons; // owned
    SIM_Neuron* Globals[NUM_GLOBALS] = {};        // owned
    // The seed of a new game's random streams when set (a tool replaying a chosen game);
    // otherwise the option "OPTIONS_RANDOMSTART" decides between the clock and 1.
    std::optional<int32_t> ChosenSeed;

    static constexpr int32_t RANDOM_STREAM_SIZE = 40000;
    // Fills the random streams as the program's start does: from 1, or from the clock with
    // the option "OPTIONS_RANDOMSTART".
    static void SeedStreamsAsAtStart();

  private:
    // The folder of the current mission's file; empty when no mission is current.
    std::string MissionFolder() const;
    // AllNeurons reordered or emptied: no name found before may be trusted.
    void ForgetNames() { NameCache.clear(); }

    // The names already looked up, each to the neuron GetNeuronByName found for it: the first
    // of AllNeurons that bore it. A neuron added later comes after it, so the answer holds
    // until the list is reordered or emptied, or the neuron leaves it; one that no longer
    // bears the name is looked for again. (Names are given as neurons are made: no neuron
    // takes the name of another that was looked up before it.)
    mutable std::unordered_map<std::string, SIM_Neuron*> NameCache;
};

SIM_Simulation& SIM_GetSimulation();
