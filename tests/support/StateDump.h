#pragma once
// A dump of the whole running game, one line per item and figure, for comparing a game with the
// same game after something that should not change it (a save and a load, a refused load). It
// reads the model itself, not the saved text: every neuron (value, active flag, histories),
// every link (weight, inputs, effect, history), every voter (value, income, approval,
// memberships), the parties, the ministers, the donors and the random streams' positions.
//
// Floats are written with the precision the saved game holds them at: values with eight
// decimals, histories with three.

#include "GRandom.h"
#include "SIM_Donor.h"
#include "SIM_ElectionManager.h"
#include "SIM_Fundraising.h"
#include "SIM_Gameplay.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Neuron.h"
#include "SIM_Party.h"
#include "SIM_Perceptions.h"
#include "SIM_PartyManager.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_Simulation.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace testsupport
{
// Item name to its figures, each "field=value;".
using StateDump = std::map<std::string, std::string>;

namespace dumpdetail
{
inline std::string F(float value, int decimals = 8)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    // "-0.000" and "0.000" are one value.
    std::string out = text;
    if (out.find_first_not_of("-0.") == std::string::npos)
        out = out.substr(out[0] == '-' ? 1 : 0);
    return out;
}

inline std::string History(const float* values, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += F(values[i], 3) + ",";
    return out;
}

inline std::string Name(const SIM_Neuron* neuron)
{
    if (!neuron)
        return "-";
    // A minister's neuron has no name of its own.
    const auto* minister = neuron->Type == NEURON_MINISTER ? dynamic_cast<const SIM_Minister*>(neuron) : nullptr;
    return std::to_string(neuron->Type) + ":" + (minister ? minister->FullName : neuron->Name);
}

// A unique key: the same name met again is numbered.
inline void Put(StateDump& dump, const std::string& key, const std::string& value)
{
    std::string unique = key;
    for (int n = 2; dump.count(unique); ++n)
        unique = key + "#" + std::to_string(n);
    dump[unique] = value;
}

// The links a voter keeps in its tables count among the inputs of the voter and of its income
// neuron and among the outputs of the group and of the group's income neuron.
inline std::string Neuron(const SIM_Neuron& neuron, size_t tableInputs = 0, size_t tableOutputs = 0)
{
    std::string out = "value=" + F(neuron.Value) + ";active=" + std::to_string(neuron.BActive) +
                      ";history=" + History(neuron.History, SIM_Neuron::HISTORY_SIZE) + ";activehistory=";
    for (bool active : neuron.ActiveHistory)
        out += active ? '1' : '0';
    out += ";inputs=" + std::to_string(neuron.GetInputs().size() + tableInputs) +
           ";outputs=" + std::to_string(neuron.Outputs.size() + tableOutputs);
    return out;
}

inline size_t TableLinks(const SIM_Voter& voter, bool income)
{
    size_t count = 0;
    for (size_t g = 0; g < voter.GetGroupLinkCount(); ++g)
        count += (income ? voter.GetIncomeLinkAt(g) : voter.GetGroupLinkAt(g)) != nullptr;
    return count;
}

// The links from a group (or its income neuron) kept in its voters' tables.
inline size_t TableOutputs(const SIM_Neuron& neuron)
{
    for (const SIM_VoterType* group : SIM_GetVoterManager().Groups)
    {
        if (&neuron != group && &neuron != &group->Income)
            continue;
        size_t count = 0;
        for (const SIM_Voter* voter : group->LinkedVoters)
            count += (&neuron == group ? voter->GetGroupLink(group) : voter->GetIncomeLinkAt(
                                                                         static_cast<size_t>(group->Index))) != nullptr;
        return count;
    }
    return 0;
}
} // namespace dumpdetail

inline StateDump DumpState()
{
    using namespace dumpdetail;
    StateDump dump;
    const SIM_Simulation& simulation = SIM_GetSimulation();
    Put(dump, "game", "initialised=" + std::to_string(simulation.BInitialised) +
                          ";turn=" + std::to_string(SIM_GetGameplay().CurrentTurn) +
                          ";capital=" + std::to_string(SIM_GetPoliticalCapital().CurrentPoints) +
                          ";perceptions=" + F(SIM_GetPerceptions().TotalImpact) +
                          ";spend=" + F(SIM_GetFundraising().RelativeSpend) +
                          ";ministers=" + F(SIM_GetElections().GetMinisterEffect()));
    const GRandom::Position streams = GRandom::GetPosition();
    std::string generator;
    for (unsigned word : streams.Generator.Words)
        generator += std::to_string(word) + ",";
    Put(dump, "random", "simulation=" + std::to_string(streams.Simulation) + ";ui=" + std::to_string(streams.UI) +
                            ";generator=" + generator + std::to_string(streams.Generator.Index));

    // The voters and their own income neurons by their place in the electorate.
    const std::vector<SIM_Voter*>& voters = SIM_GetVoterManager().Voters;
    for (size_t i = 0; i < voters.size(); ++i)
    {
        const SIM_Voter& voter = *voters[i];
        std::string out = Neuron(voter, TableLinks(voter, false)) + ";income=" + F(voter.Income) + ";approval=" + F(voter.Approval) +
                          ";votechance=" + F(voter.VoteChance) + ";party=" +
                          (voter.PParty ? voter.PParty->Name : "-") + ";lastvote=" + std::to_string(voter.LastVote) +
                          ";bands=" + F(voter.InnatePoor) + "," + F(voter.InnateMiddle) + "," +
                          F(voter.InnateWealthy) + ";groups=";
        std::vector<std::string> groups;
        for (const SIM_VoterType* group : voter.Groups)
            groups.push_back(group->Name);
        std::string order;
        for (const std::string& group : groups)
            order += group + ",";
        std::sort(groups.begin(), groups.end());
        for (const std::string& group : groups)
            out += group + ",";
        out += ";grouporder=" + order;
        out += ";orgs=";
        for (const SIM_PressureGroupBase* group : voter.Organisations)
            out += group->Name + ",";
        out += ";weights=";
        // Written with six decimals; the table's links first, as they come first among the inputs.
        const std::vector<SIM_VoterType*>& groupList = SIM_GetVoterManager().Groups;
        for (size_t g = 0; g < voter.GetGroupLinkCount() && g < groupList.size(); ++g)
        {
            if (const SIM_VoterLink* link = voter.GetGroupLinkAt(g))
                out += Name(groupList[g]) + "=" + F(link->Scale, 6) + "/" + F(link->OutputThrottle) + ",";
        }
        for (const SIM_NeuralEffect* link : voter.GetInputs())
            out += Name(link->PHost) + "=" + F(link->Scale, 6) + "/" + F(link->OutputThrottle) + ",";
        if (voter.PIncomeNeuron)
            out += ";incomeneuron=" + Neuron(*voter.PIncomeNeuron, TableLinks(voter, true));
        Put(dump, "voter " + std::to_string(i), out);
    }

    for (const SIM_Neuron* neuron : simulation.AllNeurons)
    {
        if (neuron->Type == NEURON_VOTER || neuron->Type == NEURON_VOTER_INCOME)
            continue;
        Put(dump, "neuron " + Name(neuron), Neuron(*neuron, 0, TableOutputs(*neuron)));
    }
    for (const SIM_NeuralEffect* link : simulation.AllEffects)
    {
        if (link->PTarget && link->PTarget->Type == NEURON_VOTER)
            continue; // with their voter
        if (link->PTarget && link->PTarget->Type == NEURON_VOTER_INCOME)
            continue;
        Put(dump, "link " + Name(link->PHost) + " > " + Name(link->PTarget),
            "scale=" + F(link->Scale) + ";input=" + F(link->OutputThrottle) +
                ";desired=" + F(link->DesiredOutputThrottle) + ";effect=" + F(link->Effect) +
                ";inertia=" + std::to_string(link->InertialDrag) + ";delay=" + std::to_string(link->Delay) +
                ";function=" + link->Function + ";history=" + History(link->History, SIM_NeuralEffect::HISTORY_SIZE));
    }

    for (const auto& party : SIM_GetPartyManager().Parties)
        Put(dump, "party " + party->Name,
            "opposition=" + std::to_string(party->Opposition) + ";members=" + std::to_string(party->Members.size()) +
                ";activists=" + std::to_string(party->Activists) +
                ";lastturn=" + std::to_string(party->MembersLastTurn));

    for (const SIM_Minister* minister : SIM_GetMinisters().Ministers)
    {
        std::string out = Neuron(*minister) + ";job=" + (minister->PCurrentJob ? minister->PCurrentJob->Name : "-") +
                          ";status=" + std::to_string(minister->Status) + ";loyalty=" + F(minister->Loyalty) +
                          ";experience=" + F(minister->Experience) + ";effect=" + F(minister->MinisterialEffect) +
                          ";sympathies=" + Name(minister->PSympathyGroup1) + "," + Name(minister->PSympathyGroup2) +
                          ";grudges=" + (minister->PSympathyGrudge1 ? "1" : "0") +
                          (minister->PSympathyGrudge2 ? "1" : "0") + ";inputs=";
        for (const SIM_NeuralEffect* link : minister->GetInputs())
            out += Name(link->PHost) + "=" + F(link->Scale) + "/" + F(link->OutputThrottle) + ",";
        Put(dump, "minister " + minister->FullName, out);
    }

    const SIM_Fundraising& fundraising = SIM_GetFundraising();
    for (int slot = 0; slot < SIM_Fundraising::NUM_DONORS; ++slot)
    {
        const SIM_Donor* donor = fundraising.Donors[slot].get();
        Put(dump, "donor " + std::to_string(slot),
            !donor ? "-"
                   : donor->Name + ";portrait=" + donor->Portrait + ";generosity=" + F(donor->Generosity) +
                         ";happiness=" + F(donor->Happiness) + ";gender=" + std::to_string(donor->Gender) +
                         ";sympathies=" + Name(donor->PSympathyGroup1) + "," + Name(donor->PSympathyGroup2));
    }
    return dump;
}

// The items that differ between two dumps, each with both figures, at most limit of them.
inline std::vector<std::string> DumpDifferences(const StateDump& before, const StateDump& after, size_t limit = 40)
{
    std::vector<std::string> out;
    auto add = [&](const std::string& key, const std::string& a, const std::string& b)
    {
        if (out.size() < limit)
            out.push_back(key + "\n  before: " + a + "\n  after:  " + b);
        else if (out.size() == limit)
            out.push_back("...");
    };
    for (const auto& [key, value] : before)
    {
        auto found = after.find(key);
        if (found == after.end())
            add(key, value, "(missing)");
        else if (found->second != value)
            add(key, value, found->second);
    }
    for (const auto& [key, value] : after)
        if (!before.count(key))
            add(key, "(missing)", value);
    return out;
}
} // namespace testsupport
