#include "SIM_Neuron.h"

#include "CSV.h"
#include "GDebugEngine.h"
#include "GRandom.h"
#include "SIM_Format.h"
#include "SIM_NeuralEffect.h"
#include "SIM_NeuralFactory.h"
#include "SIM_RandomNeuron.h"
#include "SIM_Simulation.h"

#include <algorithm>
#include <cmath>

namespace
{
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

void SIM_Neuron::AddLinksFromRow(const std::string& row, int firstCell)
{
    CSV csv;
    csv.Initialise(row, ',');
    for (int cell = 0; cell < firstCell; ++cell)
        csv.SkipNextToken();
    bool inputs = true;
    while (!csv.Finished())
    {
        std::string cell = csv.GetNextString();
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
    if (cell.find(',') == std::string::npos)
        return;
    CSV csv;
    csv.Initialise(cell, ',');
    std::string first = csv.GetNextString();
    if (first == "_random_")
    {
        float low = csv.GetNextFloat();
        float high = csv.GetNextFloat();
        SIM_RandomNeuron* source = new SIM_RandomNeuron(low, high); // owned by the simulation
        MakeLink(source, this, 1, "0+(1.0*x)");
        return;
    }
    if (first == "_default_")
    {
        Base = csv.GetNextFloat();
        return;
    }
    if (first == "_prereq_")
    {
        SIM_Neuron* neuron = GetNeuronFromName(csv.GetNextString());
        GAssert(neuron != nullptr, __FILE__, __LINE__, "%s", "pneuron");
        if (neuron)
            PreRequisites.push_back(neuron);
        return;
    }
    SIM_Neuron* host = GetNeuronFromName(first);
    if (!host)
    {
        GError(SIM_Format("Failed to find %s for %s,", first.c_str(), Name.c_str()).c_str(), __FILE__,
               __LINE__);
        return;
    }
    std::string formula = csv.GetNextString();
    bool hasInertia = !csv.Finished();
    int inertia = hasInertia ? csv.GetNextInt() : 0;
    SIM_NeuralEffect* link = MakeLink(host, this, 0, formula);
    if (inertia != 0)
        link->SetInertialDrag(inertia);
}

void SIM_Neuron::AddEffectFromString(const std::string& cell)
{
    if (cell.find(',') == std::string::npos)
        return;
    CSV csv;
    csv.Initialise(cell, ',');
    // Raw tokens: a blank before the comma stays part of the name.
    std::string targetName = csv.GetNextToken();
    std::string formula = csv.GetNextToken();
    bool hasInertia = !csv.Finished();
    int inertia = hasInertia ? csv.GetNextInt() : 0;
    SIM_Neuron* target = GetNeuronFromName(targetName);
    if (!target)
    {
        GWarning(SIM_Format("Failed to find %s for %s,", targetName.c_str(), Name.c_str()).c_str(), __FILE__,
                 __LINE__);
        return;
    }
    SIM_NeuralEffect* link = MakeLink(this, target, 0, formula);
    if (inertia != 0)
        link->SetInertialDrag(inertia);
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
