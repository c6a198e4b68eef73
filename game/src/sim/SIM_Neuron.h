#pragma once
// A node of the simulation graph. Every quantity the rules reason about is a neuron: it holds
// one value, recomputed from the effects of its input links, and pushes that value into its
// output links. Links are not owned (they belong to the link pool); neurons are owned by
// whoever creates them.

#include "SIM_HistoryRing.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class SIM_NeuralEffect;

// The kind of a neuron. The passes order neurons by kind and the screens test kinds by number,
// so the numbers are fixed.
enum NEURONTYPE : int32_t
{
    NEURON_PLAIN = 0,
    NEURON_POLICY_INPUT = 1,
    NEURON_POLICY_MONEY = 2,
    NEURON_VOTER = 3,
    NEURON_SITUATION = 4,
    NEURON_SIMVALUE = 5,
    NEURON_DILEMMA = 6,
    NEURON_VOTERTYPE = 7,
    NEURON_RANDOM = 8,
    NEURON_GRUDGE = 9,
    NEURON_POLICY = 10,
    NEURON_UNUSED = 11,
    NEURON_EVENT = 12,
    NEURON_GROUP_FREQUENCY = 13,
    NEURON_GROUP_INCOME = 14,
    NEURON_MINISTER = 15,
    NEURON_VOTER_INCOME = 16,
    NEURON_GROUP_CYNICISM = 17,
    NEURON_PERCEPTION = 18,
    NUM_NEURON_TYPES = 19,
};

class SIM_Neuron;
// Whether the neuron is there and is a voter group.
bool SIM_IsVoterGroup(const SIM_Neuron* neuron);

class SIM_Neuron
{
  public:
    static constexpr int HISTORY_SIZE = 33;
    // How many links ahead a pass over a neuron's links asks for them from memory.
    static constexpr size_t PREFETCH_DISTANCE = 8;

    SIM_Neuron();
    virtual ~SIM_Neuron();
    SIM_Neuron(const SIM_Neuron&) = delete;
    SIM_Neuron& operator=(const SIM_Neuron&) = delete;

    // Recomputes Value from the inputs, pushes it into the outputs and returns it.
    virtual float CalculateValue();
    virtual bool IsApplicable(SIM_NeuralEffect* link);
    virtual float GetEffect(SIM_NeuralEffect* link);

    // The links into this neuron, in the order they were added.
    const std::vector<SIM_NeuralEffect*>& GetInputs() const { return Inputs; }
    // Called by the link itself once its host is set.
    void AddInput(SIM_NeuralEffect* link);
    void AddOutput(SIM_NeuralEffect* link);
    // Remove every occurrence; the link itself is untouched.
    void RemoveInput(SIM_NeuralEffect* link);
    // Forgets every input link; the links themselves are untouched.
    void ClearInputs();
    void RemoveOutput(SIM_NeuralEffect* link);

    // Pushes the current Value into every output link without recomputing it. A voter group
    // also pushes it into the links it keeps in its voters' tables.
    virtual void UpdateOutputs();

    SIM_NeuralEffect* GetInputFromHost(const SIM_Neuron* host) const;
    SIM_NeuralEffect* GetInputFromName(const std::string& name) const;

    // One link cell on the row of this neuron: an input (this neuron is the target) or an
    // effect (this neuron is the host).
    void AddInputFromString(const std::string& cell);
    void AddEffectFromString(const std::string& cell);
    // Reads the link cells of a data row from firstCell on: inputs, then, after a cell
    // beginning with '#', effects. Empty cells and cells shorter than three are skipped.
    void AddLinksFromRow(const std::string& row, int firstCell);
    // The cells of a data row from firstCell on, each less its trailing blanks, as CSV reads
    // them one by one until the row is finished. Split once per text and kept: the model is
    // rebuilt from the same rows at every reload.
    static std::shared_ptr<const std::vector<std::string>> SplitRowCells(const std::string& row, int firstCell);

    // Exact, case-sensitive; the neuron found first for a name stays the answer until a
    // neuron is deleted during play. Null, with a warning, when there is none.
    static SIM_Neuron* GetNeuronFromName(const std::string& name);
    // Counts every emptying of the name cache, so that callers who remember a neuron found
    // by name know when to look it up again.
    static uint64_t GetNameLookupGeneration() { return NameLookupGeneration; }
    // Empties the name cache (the list and its index) and starts a new lookup generation.
    static void ClearNameCache();

    void UpdateHistory();
    // Asks for what the turn's pass reads and writes of the neuron (its fields and its history)
    // a few neurons before it gets there: the neurons lie apart on the heap, and each pass over
    // them would otherwise wait on memory for every one.
    void PrefetchForPass() const
    {
        __builtin_prefetch(this, 1);
        __builtin_prefetch(&PreRequisites, 1);
        // The first fields of a kind of neuron that adds its own (a voter's flags by group).
        __builtin_prefetch(reinterpret_cast<const char*>(this) + sizeof(SIM_Neuron), 1);
        // The whole record: where its next slot lies is itself in memory.
        for (const char* at = reinterpret_cast<const char*>(&History);
             at < reinterpret_cast<const char*>(&ActiveHistory + 1); at += 64)
            __builtin_prefetch(at, 1);
    }
    void SetHistory(int index, float value);
    void BackProjectHistory(float noise);

    // The fields a pass over the neurons reads come first, in the neuron's first two cache lines
    // (the links into it among them), the names and the record after.
    float Value = 0;
    bool BActive = false;
    bool BHidden = false;
    float Min = -1;
    float Max = 1;
    float Base = 0;
    int32_t Mode = 0; // 0 sum of the inputs, 1 their product
    int32_t Type = NEURON_PLAIN;

  private:
    std::vector<SIM_NeuralEffect*> Inputs;

  public:
    std::vector<SIM_NeuralEffect*> Outputs;
    std::vector<SIM_Neuron*> PreRequisites;
    std::string Name;
    std::string GUIName;
    void* PIcon = nullptr; // the icon of the main screen showing this neuron; never read by the model
    // Index 0 the latest turn.
    SIM_HistoryRing<float, HISTORY_SIZE> History;
    SIM_HistoryRing<bool, HISTORY_SIZE> ActiveHistory;

    // Every neuron constructed and not yet destroyed, in construction order.
    static inline std::vector<SIM_Neuron*> All;
    // Neurons already found by name, searched before All.
    static inline std::vector<SIM_Neuron*> CachedForNameLookup;
    // Set while the whole model is torn down: destructors then skip the per-neuron bookkeeping.
    static inline bool BIgnoreAll = false;

  protected:
    // A value that is not a finite number becomes 0, reported once for this neuron.
    float Finite(float value, const char* what);
    // The two halves of the value rule, for a neuron with inputs kept outside its list, which
    // adds theirs between them: the inputs of the list combined into Value, then the base, the
    // prerequisites, the clamp and the push into the outputs. Returns Value.
    void CombineInputs();
    float SettleValue();
    // One such input's effect, combined into Value as the rule combines a link's.
    void CombineEffect(float effect, bool hostActive)
    {
        if (Mode == 1)
        {
            if (hostActive)
                Value *= effect;
        }
        else
            Value += effect;
    }

  private:
    void RemoveFromRunningModel();

    // The host of each input, beside it (a link's host never changes): a search for the input
    // from a given host reads this short list instead of fetching every link.
    std::vector<const SIM_Neuron*> InputHosts;

    bool BReportedNonFinite = false;

    // Index over CachedForNameLookup: each name to the first cached neuron of that name.
    static inline std::unordered_map<std::string, SIM_Neuron*> CacheIndex;
    static inline uint64_t NameLookupGeneration = 0;
};
