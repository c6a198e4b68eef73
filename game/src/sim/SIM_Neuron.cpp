#include "SIM_Neuron.h"

#include "CSV.h"
#include "GDebugEngine.h"
#include "GRandom.h"
#include "SIM_Format.h"
#include "SIM_NeuralEffect.h"
#include "SIM_NeuralFactory.h"
#include "SIM_RandomNeuron.h"
#include "SIM_Simulation.h"
#include "TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace
{
// A link cell of the data split once. The model is rebuilt from the same data at every reload,
// so each cell's text is split the first time it comes and kept, for the whole program (each
// turn's job runs on a thread of its own), keyed by the text itself: a changed file or a mod
// brings other texts, never a stale split. Names are looked up and numbers that may be reported
// are read at each use, as they were. The data holds a few thousand cells; should there be far
// more, the kept ones start over.
constexpr size_t KEPT_CELLS_LIMIT = 1 << 15;

struct InputCell
{
    enum KIND : uint8_t
    {
        NONE, // no comma: nothing to add
        RANDOM,
        DEFAULT,
        PREREQ,
        LINK,
    };
    KIND Kind = NONE;
    std::string Name;    // the host (LINK) or the prerequisite (PREREQ)
    std::string Formula; // LINK
    // RANDOM's bounds and DEFAULT's value (in Low), as the cell's texts: a number that is not
    // finite is reported at each reading.
    std::string Low;
    std::string High;
    int Inertia = 0; // LINK
};

struct EffectCell
{
    bool BLink = false;
    std::string Target; // raw: a blank before the comma stays part of the name
    std::string Formula;
    int Inertia = 0;
};

InputCell SplitInputCell(const std::string& cell)
{
    InputCell split;
    if (cell.find(',') == std::string::npos)
        return split;
    CSV csv;
    csv.Initialise(cell, ',');
    std::string first = csv.GetNextString();
    if (first == "_random_")
    {
        split.Kind = InputCell::RANDOM;
        split.Low = TrimEnd(csv.GetNextToken());
        split.High = TrimEnd(csv.GetNextToken());
        return split;
    }
    if (first == "_default_")
    {
        split.Kind = InputCell::DEFAULT;
        split.Low = TrimEnd(csv.GetNextToken());
        return split;
    }
    if (first == "_prereq_")
    {
        split.Kind = InputCell::PREREQ;
        split.Name = csv.GetNextString();
        return split;
    }
    split.Kind = InputCell::LINK;
    split.Name = std::move(first);
    split.Formula = csv.GetNextString();
    if (!csv.Finished())
        split.Inertia = csv.GetNextInt();
    return split;
}

EffectCell SplitEffectCell(const std::string& cell)
{
    EffectCell split;
    if (cell.find(',') == std::string::npos)
        return split;
    CSV csv;
    csv.Initialise(cell, ',');
    split.BLink = true;
    split.Target = csv.GetNextToken();
    split.Formula = csv.GetNextToken();
    if (!csv.Finished())
        split.Inertia = csv.GetNextInt();
    return split;
}

// The kept splits of one kind of cell, used under their lock: what the map holds stays in
// place while the lock is held.
template <typename CELL> struct KeptCells
{
    std::mutex Lock;
    std::unordered_map<std::string, CELL> Cells;

    template <typename SPLIT> const CELL& Get(const std::string& text, SPLIT split)
    {
        const auto found = Cells.find(text);
        if (found != Cells.end())
            return found->second;
        if (Cells.size() >= KEPT_CELLS_LIMIT)
            Cells.clear();
        return Cells.emplace(text, split(text)).first->second;
    }
};

// The rows' cells, by the cell they start from and the row's text.
struct KeptRows
{
    std::mutex Lock;
    std::unordered_map<int, std::unordered_map<std::string, std::shared_ptr<const std::vector<std::string>>>> Rows;
    size_t Count = 0;
};

KeptRows& GetKeptRows()
{
    static KeptRows kept;
    return kept;
}

KeptCells<InputCell>& GetKeptInputs()
{
    static KeptCells<InputCell> kept;
    return kept;
}

KeptCells<EffectCell>& GetKeptEffects()
{
    static KeptCells<EffectCell> kept;
    return kept;
}

SIM_NeuralEffect* MakeLink(SIM_Neuron* host, SIM_Neuron* target, float input, const std::string& formula)
{
    SIM_NeuralEffect* link = SIM_GetNeuralFactory().CreateEffect();
    link->Initialise(host, target, 1, input);
    link->SetFunction(formula);
    return link;
}
} // namespace

bool SIM_IsVoterGroup(const SIM_Neuron* neuron)
{
    return neuron && neuron->Type == NEURON_VOTERTYPE;
}

SIM_Neuron::SIM_Neuron()
{
    All.push_back(this);
}

SIM_Neuron::~SIM_Neuron()
{
    if (BIgnoreAll)
        return;
    RemoveFromRunningModel();
}

void SIM_Neuron::RemoveFromRunningModel()
{
    SIM_Simulation& simulation = SIM_GetSimulation();
    SIM_NeuralFactory& factory = SIM_GetNeuralFactory();
    // The output links go with their host. A link into this neuron goes too: left in its
    // host's outputs it would push values into a neuron that no longer exists.
    std::vector<SIM_NeuralEffect*> outputs;
    outputs.swap(Outputs);
    for (SIM_NeuralEffect* link : outputs)
    {
        if (link->PTarget)
            link->PTarget->RemoveInput(link);
    }
    // Taken off the simulation's lists in one pass, not a pass for each link.
    simulation.RemoveNeuralEffects(outputs);
    for (SIM_NeuralEffect* link : outputs)
        factory.DeleteEffect(link);
    std::vector<SIM_NeuralEffect*> inputs;
    inputs.swap(Inputs);
    InputHosts.clear();
    for (SIM_NeuralEffect* link : inputs)
    {
        if (link->PHost)
            link->PHost->RemoveOutput(link);
    }
    simulation.RemoveNeuralEffects(inputs);
    for (SIM_NeuralEffect* link : inputs)
        factory.DeleteEffect(link);
    simulation.RemoveNeuron(this);
    std::erase(CachedForNameLookup, this);
    std::erase(All, this);
    // Another neuron of the same name may answer now.
    ClearNameCache();
}

float SIM_Neuron::Finite(float value, const char* what)
{
    if (std::isfinite(value))
        return value;
    if (!BReportedNonFinite)
    {
        BReportedNonFinite = true;
        GetDebug().Error("Neuron [%s]: %s is not a finite number; 0 is used", Name.c_str(), what);
    }
    return 0;
}

float SIM_Neuron::CalculateValue()
{
    Value = Mode == 1 ? 1.0f : 0.0f;
    CombineInputs();
    return SettleValue();
}

void SIM_Neuron::CombineInputs()
{
    const size_t count = Inputs.size();
    for (size_t i = 0; i < count; ++i)
    {
        if (i + PREFETCH_DISTANCE < count)
            __builtin_prefetch(Inputs[i + PREFETCH_DISTANCE]);
        SIM_NeuralEffect* link = Inputs[i];
        if (!IsApplicable(link))
            continue;
        float e = GetEffect(link);
        if (Mode == 1)
        {
            // A link from an inactive host is passed over rather than multiplying by 0.
            if (link->PHost && link->PHost->BActive)
                Value *= e;
        }
        else
            Value += e;
    }
}

float SIM_Neuron::SettleValue()
{
    Value += Base;
    for (SIM_Neuron* prerequisite : PreRequisites)
    {
        if (!prerequisite->BActive)
            Value = 0;
    }
    Value = Finite(Value, "the value");
    if (Min > Value)
        Value = Min;
    if (Value > Max)
        Value = Max;
    UpdateOutputs();
    return Value;
}

bool SIM_Neuron::IsApplicable(SIM_NeuralEffect*)
{
    return true;
}

float SIM_Neuron::GetEffect(SIM_NeuralEffect* link)
{
    return link->GetEffect();
}

void SIM_Neuron::AddInput(SIM_NeuralEffect* link)
{
    Inputs.push_back(link);
    InputHosts.push_back(link->PHost);
}

void SIM_Neuron::AddOutput(SIM_NeuralEffect* link)
{
    Outputs.push_back(link);
}

void SIM_Neuron::RemoveInput(SIM_NeuralEffect* link)
{
    size_t kept = 0;
    for (size_t i = 0; i < Inputs.size(); ++i)
    {
        if (Inputs[i] == link)
            continue;
        Inputs[kept] = Inputs[i];
        InputHosts[kept] = InputHosts[i];
        ++kept;
    }
    Inputs.resize(kept);
    InputHosts.resize(kept);
}

void SIM_Neuron::ClearInputs()
{
    Inputs.clear();
    InputHosts.clear();
}

void SIM_Neuron::RemoveOutput(SIM_NeuralEffect* link)
{
    std::erase(Outputs, link);
}

void SIM_Neuron::UpdateOutputs()
{
    // A voter group feeds thousands of links spread over the pool: each is fetched from memory
    // a few links ahead of its turn.
    const size_t count = Outputs.size();
    for (size_t i = 0; i < count; ++i)
    {
        if (i + PREFETCH_DISTANCE < count)
            __builtin_prefetch(Outputs[i + PREFETCH_DISTANCE]);
        SIM_NeuralEffect* link = Outputs[i];
        link->SetDesiredOutputThrottle(Value);
        link->CalculateCurrentEffect();
    }
}

SIM_NeuralEffect* SIM_Neuron::GetInputFromHost(const SIM_Neuron* host) const
{
    const auto found = std::find(InputHosts.begin(), InputHosts.end(), host);
    return found == InputHosts.end() ? nullptr : Inputs[static_cast<size_t>(found - InputHosts.begin())];
}

SIM_NeuralEffect* SIM_Neuron::GetInputFromName(const std::string& name) const
{
    for (SIM_NeuralEffect* link : Inputs)
    {
        if (link->PHost && link->PHost->Name == name)
            return link;
    }
    return nullptr;
}

std::shared_ptr<const std::vector<std::string>> SIM_Neuron::SplitRowCells(const std::string& row, int firstCell)
{
    KeptRows& kept = GetKeptRows();
    const std::lock_guard<std::mutex> guard(kept.Lock);
    auto& rows = kept.Rows[firstCell];
    const auto found = rows.find(row);
    if (found != rows.end())
        return found->second;
    auto cells = std::make_shared<std::vector<std::string>>();
    CSV csv;
    csv.Initialise(row, ',');
    for (int cell = 0; cell < firstCell; ++cell)
        csv.SkipNextToken();
    while (!csv.Finished())
        cells->push_back(csv.GetNextString());
    if (kept.Count >= KEPT_CELLS_LIMIT)
    {
        kept.Rows.clear();
        kept.Count = 0;
    }
    ++kept.Count;
    kept.Rows[firstCell].emplace(row, cells);
    return cells;
}

void SIM_Neuron::AddLinksFromRow(const std::string& row, int firstCell)
{
    const std::shared_ptr<const std::vector<std::string>> cells = SplitRowCells(row, firstCell);
    bool inputs = true;
    for (const std::string& cell : *cells)
    {
        if (cell.empty())
            continue;
        if (cell[0] == '#')
            inputs = false;
        else if (cell.size() >= 3)
        {
            if (inputs)
                AddInputFromString(cell);
            else
                AddEffectFromString(cell);
        }
    }
}

void SIM_Neuron::AddInputFromString(const std::string& cell)
{
    KeptCells<InputCell>& kept = GetKeptInputs();
    const std::lock_guard<std::mutex> guard(kept.Lock);
    const InputCell& split = kept.Get(cell, SplitInputCell);
    switch (split.Kind)
    {
    case InputCell::NONE:
        return;
    case InputCell::RANDOM:
    {
        float low = TextToFloat(split.Low, "CSV field");
        float high = TextToFloat(split.High, "CSV field");
        SIM_RandomNeuron* source = new SIM_RandomNeuron(low, high); // owned by the simulation
        MakeLink(source, this, 1, "0+(1.0*x)");
        return;
    }
    case InputCell::DEFAULT:
        Base = TextToFloat(split.Low, "CSV field");
        return;
    case InputCell::PREREQ:
    {
        SIM_Neuron* neuron = GetNeuronFromName(split.Name);
        GAssert(neuron != nullptr, __FILE__, __LINE__, "%s", "pneuron");
        if (neuron)
            PreRequisites.push_back(neuron);
        return;
    }
    case InputCell::LINK:
        break;
    }
    SIM_Neuron* host = GetNeuronFromName(split.Name);
    if (!host)
    {
        GError(SIM_Format("Failed to find %s for %s,", split.Name.c_str(), Name.c_str()).c_str(), __FILE__,
               __LINE__);
        return;
    }
    SIM_NeuralEffect* link = MakeLink(host, this, 0, split.Formula);
    if (split.Inertia != 0)
        link->SetInertialDrag(split.Inertia);
}

void SIM_Neuron::AddEffectFromString(const std::string& cell)
{
    KeptCells<EffectCell>& kept = GetKeptEffects();
    const std::lock_guard<std::mutex> guard(kept.Lock);
    const EffectCell& split = kept.Get(cell, SplitEffectCell);
    if (!split.BLink)
        return;
    SIM_Neuron* target = GetNeuronFromName(split.Target);
    if (!target)
    {
        GWarning(SIM_Format("Failed to find %s for %s,", split.Target.c_str(), Name.c_str()).c_str(), __FILE__,
                 __LINE__);
        return;
    }
    SIM_NeuralEffect* link = MakeLink(this, target, 0, split.Formula);
    if (split.Inertia != 0)
        link->SetInertialDrag(split.Inertia);
}

void SIM_Neuron::ClearNameCache()
{
    CachedForNameLookup.clear();
    // Cleared for every neuron released: an empty index is left alone, as clearing one still
    // wipes its whole bucket table.
    if (!CacheIndex.empty())
        CacheIndex.clear();
    ++NameLookupGeneration;
}

SIM_Neuron* SIM_Neuron::GetNeuronFromName(const std::string& name)
{
    // The index gives the first cached neuron of each name, as a search of the cache in order
    // would; it is checked against the neuron's current name in case the name has changed.
    auto indexed = CacheIndex.find(name);
    if (indexed != CacheIndex.end())
    {
        if (indexed->second->Name == name)
            return indexed->second;
        CacheIndex.erase(indexed);
        for (SIM_Neuron* neuron : CachedForNameLookup)
        {
            if (neuron->Name == name)
            {
                CacheIndex.emplace(name, neuron);
                return neuron;
            }
        }
    }
    for (SIM_Neuron* neuron : All)
    {
        if (neuron->Name == name)
        {
            CachedForNameLookup.push_back(neuron);
            CacheIndex.emplace(name, neuron);
            return neuron;
        }
    }
    GWarning("Failed to find neuron", __FILE__, __LINE__);
    return nullptr;
}

void SIM_Neuron::UpdateHistory()
{
    // The record is kept within -1..1 even where Min and Max allow more.
    History.Push(std::clamp(Finite(Value, "the value recorded in the history"), -1.0f, 1.0f));
    ActiveHistory.Push(BActive);
}

void SIM_Neuron::SetHistory(int index, float value)
{
    if (index < 0 || index >= HISTORY_SIZE)
        return;
    History[index] = Finite(value, "a history value");
}

void SIM_Neuron::BackProjectHistory(float noise)
{
    float value = Finite(Value, "the value");
    for (int i = 0; i < HISTORY_SIZE; ++i)
    {
        if (BActive)
        {
            History[i] = value;
            if (noise > 0)
                History[i] += GRandom::RandReal(-noise, noise);
            ActiveHistory[i] = true;
        }
        else
        {
            History[i] = 0;
            ActiveHistory[i] = false;
        }
    }
}
