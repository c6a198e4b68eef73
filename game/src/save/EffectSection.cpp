// The state the links build up over turns, which the data cannot give back: the input of every
// link that follows its host over several turns, and the effect history of every link that
// averages its effect. A link is named by its host's and its target's names.

#include "SIM_SaveSections.h"

#include "CSV.h"
#include "GDebugEngine.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Neuron.h"
#include "SIM_SaveText.h"
#include "SIM_Simulation.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace
{
bool IsDelayed(const SIM_NeuralEffect* link)
{
    return link->Delay >= 2;
}

bool HasInertia(const SIM_NeuralEffect* link)
{
    return link->InertialDrag >= 1;
}

// A link as written: its host's and target's names, then its input or its history.
struct LinkRecord
{
    std::string Host;
    std::string Target;
    float Input = 0;
    float History[SIM_NeuralEffect::HISTORY_SIZE] = {};
    int HistoryLength = 0; // values read; the slots past them keep the link's own

    explicit LinkRecord(const SIM_NeuralEffect* link = nullptr)
    {
        if (!link)
            return;
        Host = link->PHost ? link->PHost->Name : "";
        Target = link->PTarget ? link->PTarget->Name : "";
        Input = link->OutputThrottle;
        std::copy(std::begin(link->History), std::end(link->History), History);
        HistoryLength = SIM_NeuralEffect::HISTORY_SIZE;
    }

    std::string Names() const { return SIM_EscapeSaveItem(Host) + "," + SIM_EscapeSaveItem(Target) + ","; }

    // Reads the names; the list is left at what follows them.
    void ReadNames(CSV& list)
    {
        Host = SIM_UnescapeSaveText(list.GetNextString());
        Target = SIM_UnescapeSaveText(list.GetNextString());
    }
};

// "host,target,input", the input with six decimals.
const SIM_SaveTable<LinkRecord>& ThrottleFields()
{
    using L = LinkRecord;
    static const SIM_SaveTable<L> table = {
        SIM_Fields::Custom<L>(
            "throttle",
            [](SIM_SaveGame& w, const char* k, const L& r)
            { w.SaveRawValue(k, r.Names() + w.Float(r.Input, 6)); },
            [](SIM_LoadGame& l, const char* k, L& r)
            {
                l.LoadVar(k);
                CSV list;
                list.Initialise(l.Value, ',');
                r.ReadNames(list);
                r.Input = l.ToFloat(list.GetNextToken(), k);
            }),
    };
    return table;
}

// "host,target," and the 33 history values, each "%.3f,".
const SIM_SaveTable<LinkRecord>& HistoryFields()
{
    using L = LinkRecord;
    static const SIM_SaveTable<L> table = {
        SIM_Fields::Custom<L>(
            "effecthistory",
            [](SIM_SaveGame& w, const char* k, const L& r)
            { w.SaveRawValue(k, r.Names() + w.FloatList(r.History, SIM_NeuralEffect::HISTORY_SIZE, 3)); },
            [](SIM_LoadGame& l, const char* k, L& r)
            {
                l.LoadVar(k);
                CSV list;
                list.Initialise(l.Value, ',');
                r.ReadNames(list);
                for (r.HistoryLength = 0;
                     r.HistoryLength < SIM_NeuralEffect::HISTORY_SIZE && !list.Finished(); ++r.HistoryLength)
                    r.History[r.HistoryLength] = l.ToFloat(list.GetNextToken(), k);
            }),
    };
    return table;
}

// The links the records name, found through the first neuron of each name.
class LinkFinder
{
  public:
    LinkFinder()
    {
        for (SIM_Neuron* neuron : SIM_GetSimulation().AllNeurons)
            Neurons.emplace(neuron->Name, neuron);
    }

    // A link of the pool, or one of a voter's links from a group, which voters keep in their
    // tables; neither, reported, when the record names no link.
    struct Found
    {
        SIM_NeuralEffect* Link = nullptr;
        SIM_VoterLink* VoterLink = nullptr;
    };

    Found Find(SIM_LoadGame& reader, const LinkRecord& record)
    {
        Found found;
        SIM_Neuron* host = Neuron(reader, record.Host, "phost");
        SIM_Neuron* target = host ? Neuron(reader, record.Target, "ptarg") : nullptr;
        if (target && target->Type == NEURON_VOTER && host->Type == NEURON_VOTERTYPE)
            found.VoterLink = static_cast<SIM_Voter*>(target)->GetGroupLink(static_cast<SIM_VoterType*>(host));
        if (target && !found.VoterLink)
            found.Link = target->GetInputFromHost(host);
        if (target && !found.Link && !found.VoterLink)
            reader.ReportSkipped("peffect", "Saved link from [" + record.Host + "] to [" + record.Target +
                                                "] is not in the game's data; it is skipped");
        return found;
    }

  private:
    SIM_Neuron* Neuron(SIM_LoadGame& reader, const std::string& name, const char* assertion)
    {
        auto found = Neurons.find(name);
        if (found != Neurons.end())
            return found->second;
        GWarning(("Failed to find neuron: [" + name + "]").c_str(), __FILE__, __LINE__);
        reader.ReportSkipped(assertion, "Saved link names the neuron [" + name +
                                            "], which the game does not have; it is skipped");
        return nullptr;
    }

    std::unordered_map<std::string, SIM_Neuron*> Neurons;
};
} // namespace

// The links that are delayed and the links that average, each by their host's and target's
// names rather than in the order the links were made, which differs between a game and the same
// game loaded (a loaded game makes its dilemmas' links later): the same game then always writes
// the same file. One pass over the model's links finds both.
static void SortedLinks(std::vector<const SIM_NeuralEffect*>& delayed,
                        std::vector<const SIM_NeuralEffect*>& inertial)
{
    for (const SIM_NeuralEffect* link : SIM_GetSimulation().AllEffects)
    {
        if (IsDelayed(link))
            delayed.push_back(link);
        if (HasInertia(link))
            inertial.push_back(link);
    }
    static const std::string none;
    auto name = [](const SIM_Neuron* neuron) -> const std::string& { return neuron ? neuron->Name : none; };
    auto byNames = [&name](const SIM_NeuralEffect* a, const SIM_NeuralEffect* b)
    {
        const int host = name(a->PHost).compare(name(b->PHost));
        return host != 0 ? host < 0 : name(a->PTarget) < name(b->PTarget);
    };
    std::stable_sort(delayed.begin(), delayed.end(), byNames);
    std::stable_sort(inertial.begin(), inertial.end(), byNames);
}

void SIM_SaveGame::SaveEffects()
{
    std::vector<const SIM_NeuralEffect*> delayed;
    std::vector<const SIM_NeuralEffect*> inertial;
    SortedLinks(delayed, inertial);
    SaveString("<effects>");
    for (const SIM_NeuralEffect* link : delayed)
    {
        SaveString("<effect>");
        SIM_SaveFields(*this, ThrottleFields(), LinkRecord(link));
        SaveString("</effect>");
    }
    SaveString("</effects>");
    SaveString("<effecthistories>");
    for (const SIM_NeuralEffect* link : inertial)
    {
        SaveString("<effect>");
        SIM_SaveFields(*this, HistoryFields(), LinkRecord(link));
        SaveString("</effect>");
    }
    SaveString("</effecthistories>");
}

void SIM_LoadGame::LoadEffects()
{
    // A link the file does not name starts the loaded game at its desired input.
    for (SIM_NeuralEffect* link : SIM_GetSimulation().AllEffects)
        link->SetOutputThrottle(link->DesiredOutputThrottle);
    // A voter's link from an active group takes its desired input again when the effects are
    // recalculated after every section is read, and nothing reads it before: only those from an
    // inactive group, which that recalculation leaves as they are, are set here.
    for (SIM_VoterType* group : SIM_GetVoterManager().Groups)
        group->StepVoterLinks(SIM_VoterLink::STEP_INPUT_TO_DESIRED, true);
    LinkFinder finder;

    Seek("effects");
    while (CheckNextTag("effect"))
    {
        Seek("effect");
        LinkRecord record;
        SIM_LoadFields(*this, ThrottleFields(), record);
        // Stored as it is: the effects are recalculated once every section is read.
        const LinkFinder::Found found = finder.Find(*this, record);
        if (found.Link)
            found.Link->OutputThrottle = record.Input;
        else if (found.VoterLink)
            found.VoterLink->OutputThrottle = record.Input;
        Seek("/effect");
    }
    Seek("/effects");

    Seek("effecthistories");
    while (CheckNextTag("effect"))
    {
        Seek("effect");
        LinkRecord record;
        SIM_LoadFields(*this, HistoryFields(), record);
        // A voter's link from a group averages nothing and keeps no history.
        if (SIM_NeuralEffect* link = finder.Find(*this, record).Link)
            std::copy(record.History, record.History + record.HistoryLength, link->History);
        Seek("/effect");
    }
    Seek("/effecthistories");
}
