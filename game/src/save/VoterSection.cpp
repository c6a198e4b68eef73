// The voters: one record per simulated voter, with its innate traits, sympathies, last vote,
// name, opinion, party, pressure groups and its weight in each voter group (by the number of
// the name table). The loader takes the voters from the pool again, in file order, and links
// them back to their party, pressure groups and voter groups.

#include "SIM_SaveSections.h"

#include "CSV.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_PressureGroupManager.h"
#include "SIM_SaveText.h"
#include "SIM_Simulation.h"
#include "SIM_Voter.h"
#include "SIM_VoterFactory.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "TextHelpers.h"

#include <algorithm>

namespace
{
// The party of a voter without one.
const char* const NO_PARTY = "0";

// The number at the start of a text, as TextToInt reads it; the digits the game writes there
// are read without a copy.
int32_t LeadingNumber(std::string_view text)
{
    int32_t number = 0;
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        number = number * 10 + (text[digits++] - '0');
    if (digits == 0 || digits > 9)
        return TextToInt(std::string(text));
    return number;
}

const SIM_SaveTable<SIM_Voter>& VoterFields()
{
    using V = SIM_Voter;
    static const SIM_SaveTable<V> table = {
        SIM_Fields::Float<V>("milit", &V::Militancy),
        SIM_Fields::Float<V>("invotech", &V::Engagement),
        // The income bands follow from the income position, before the rest is read.
        SIM_Fields::Custom<V>(
            "inincome", [](SIM_SaveGame& w, const char* k, const V& r) { w.SaveKeyValue(k, r.InnateIncome); },
            [](SIM_LoadGame& l, const char* k, V& r)
            {
                r.InnateIncome = l.ReadFloat(k);
                r.CacheInnateIncomes();
            }),
        SIM_Fields::Float<V>("insocial", &V::InnateSocialism),
        SIM_Fields::Float<V>("inliberal", &V::InnateLiberalism),
        SIM_Fields::Float<V>("radical", &V::Radicalisation),
        SIM_Fields::Ranged<V>("gender", &V::Gender, 0, 1),
        SIM_Fields::Float<V>("oppsymp", &V::OppositionSympathy),
        SIM_Fields::Float<V>("playsymp", &V::PlayerSympathy),
        SIM_Fields::Ranged<V>("lastvote", &V::LastVote, V::VOTE_PLAYER, V::VOTE_ABSTAINED),
        SIM_Fields::Ranged<V>("sur", &V::SurnameIndex, 0, INT32_MAX),
        SIM_Fields::Ranged<V>("fore", &V::ForenameIndex, 0, INT32_MAX),
        SIM_Fields::Float<V>("value", &V::Value),
        // The party's name, or "0" for none; a party really named "0" is written escaped.
        SIM_Fields::Custom<V>(
            "party",
            [](SIM_SaveGame& w, const char* k, const V& r)
            {
                if (!r.PParty)
                    w.SaveRawValue(k, NO_PARTY);
                else if (r.PParty->Name == NO_PARTY)
                    w.SaveRawValue(k, "&#48;");
                else
                    w.SaveKeyValue(k, r.PParty->Name);
            },
            [](SIM_LoadGame& l, const char* k, V& r)
            {
                const std::string raw = TrimEnd(std::string(l.LoadView(k)));
                if (raw == NO_PARTY)
                    return;
                const std::string name = SIM_UnescapeSaveText(raw);
                SIM_Party* party = SIM_GetPartyManager().GetParty(name);
                if (!party)
                {
                    l.ReportSkipped("ppart",
                                    "Saved voter's party [" + name + "] does not exist; the voter has none");
                    return;
                }
                r.PParty = party;
                party->AddVoter(&r);
            }),
        // The pressure groups, a list of records of their own.
        SIM_Fields::Custom<V>(
            "orgs",
            [](SIM_SaveGame& w, const char* k, const V& r)
            {
                w.SaveString(std::string("<") + k + ">");
                for (const SIM_PressureGroupBase* group : r.Organisations)
                {
                    w.SaveString("<org>");
                    w.SaveKeyValue("name", group->Name);
                    w.SaveString("</org>");
                }
                w.SaveString(std::string("</") + k + ">");
            },
            [](SIM_LoadGame& l, const char* k, V& r)
            {
                l.Seek(k);
                while (l.CheckNextTag("org"))
                {
                    l.Seek("org");
                    const std::string name = l.ReadText("name", false);
                    SIM_PressureGroupBase* group = SIM_GetPressureGroups().GetGroup(name);
                    if (!group)
                        l.ReportSkipped(nullptr, "Saved pressure group [" + name +
                                                     "] does not exist; the membership is skipped");
                    else if (!r.IsInOrganisation(group))
                    {
                        r.Organisations.push_back(group);
                        group->Join(&r);
                    }
                    l.Seek("/org");
                }
                l.Seek(std::string("/") + k);
            }),
        // "number = weight," for every link from a voter group, in the voter's input order.
        SIM_Fields::Custom<V>(
            "groups",
            [](SIM_SaveGame& w, const char* k, const V& r)
            {
                w.OpenValue(k);
                // The voter's table comes first among its inputs.
                const std::vector<SIM_VoterType*>& groups = SIM_GetVoterManager().Groups;
                for (size_t g = 0; g < r.GetGroupLinkCount() && g < groups.size(); ++g)
                {
                    if (const SIM_VoterLink* link = r.GetGroupLinkAt(g))
                        w.AppendListItem(w.GroupEntryPrefix(groups[g]), link->Scale, 6);
                }
                for (const SIM_NeuralEffect* link : r.GetInputs())
                {
                    if (!link->PHost || link->PHost->Type != NEURON_VOTERTYPE)
                        continue;
                    w.AppendRaw(std::to_string(w.TextToHash(link->PHost->Name)) + " = ");
                    w.AppendFloat(link->Scale, 6);
                    w.AppendRaw(",");
                }
                w.CloseValue(k);
            },
            [](SIM_LoadGame& l, const char* k, V& r)
            {
                const auto read = [&l, k, &r](std::string_view entry)
                {
                    // "number = weight": the weight ends at a further "=", should there be one.
                    const size_t equals = entry.find('=');
                    if (equals == std::string_view::npos)
                        return;
                    const std::string_view rest = entry.substr(equals + 1);
                    const int32_t number = LeadingNumber(entry.substr(0, equals));
                    const float weight = l.ToFloat(rest.substr(0, rest.find('=')), k);
                    SIM_VoterType* group = l.VoterGroupByNumber(number);
                    if (!group)
                    {
                        l.ReportSkipped("ptype",
                                        "Saved voter group number " + std::to_string(number) +
                                            " is not a voter group of the game; the weight is skipped");
                        return;
                    }
                    group->ForceVoter(&r, weight);
                };
                const std::string_view list = l.LoadView(k);
                // Without quotes the list splits at its commas, as CSV would split it.
                if (list.find('"') == std::string_view::npos)
                {
                    for (size_t at = 0; at < list.size();)
                    {
                        const size_t comma = std::min(list.find(',', at), list.size());
                        read(list.substr(at, comma - at));
                        at = comma + 1;
                    }
                    return;
                }
                CSV entries;
                entries.Initialise(list, ',');
                while (!entries.Finished())
                    read(entries.GetNextView());
            }),
    };
    return table;
}
} // namespace

void SIM_SaveGame::SaveVoters()
{
    SaveString("<voters>");
    for (const SIM_Voter* voter : SIM_GetVoterManager().Voters)
    {
        SaveString("<voter>");
        SIM_SaveFields(*this, VoterFields(), *voter);
        SaveString("</voter>");
    }
    SaveString("</voters>");
}

const std::string& SIM_SaveGame::GroupEntryPrefix(const SIM_VoterType* group)
{
    const size_t index = static_cast<size_t>(group->Index);
    if (group->Index >= 0 && index < GroupEntryPrefixes.size() && !GroupEntryPrefixes[index].empty())
        return GroupEntryPrefixes[index];
    const int32_t number = TextToHash(group->Name);
    if (group->Index < 0 || number < 0)
    {
        // Not kept: a name the table lacks is reported each time, as it always was.
        thread_local std::string text;
        text = std::to_string(number) + " = ";
        return text;
    }
    if (index >= GroupEntryPrefixes.size())
        GroupEntryPrefixes.resize(index + 1);
    GroupEntryPrefixes[index] = std::to_string(number) + " = ";
    return GroupEntryPrefixes[index];
}

SIM_VoterType* SIM_LoadGame::VoterGroupByNumber(int32_t number)
{
    // The game numbers its groups from 0: a table by number, as long as the name table.
    const size_t index = static_cast<size_t>(number);
    const bool kept = number >= 0 && index < Hashes.size();
    if (kept && index < VoterGroupNumbers.size() && VoterGroupNumbers[index])
        return VoterGroupNumbers[index];
    const std::string name = HashToText(number);
    SIM_VoterType* group = name.empty() ? nullptr : SIM_GetVoterManager().GetVoterTypeByName(name);
    // A number that names no group is looked up (and reported) again.
    if (group && kept)
    {
        if (index >= VoterGroupNumbers.size())
            VoterGroupNumbers.resize(Hashes.size());
        VoterGroupNumbers[index] = group;
    }
    return group;
}

void SIM_LoadGame::LoadVoters()
{
    VoterGroupNumbers.clear();
    Seek("voters");
    SIM_VoterFactory& factory = SIM_GetVoterFactory();
    SIM_VoterManager& manager = SIM_GetVoterManager();
    while (CheckNextTag("voter"))
    {
        Seek("voter");
        SIM_Voter* voter =
            factory.GetNumHandedOut() < SIM_VoterFactory::POOL_SIZE ? factory.CreateVoter() : nullptr;
        if (!voter)
        {
            Refuse("the saved game holds more voters than the pool of " +
                   std::to_string(SIM_VoterFactory::POOL_SIZE));
            SkipPast("/voter");
            break;
        }
        else
        {
            voter->PreLoad();
            manager.AddVoter(voter);
            SIM_GetSimulation().AddNeuron(voter);
            SIM_LoadFields(*this, VoterFields(), *voter);
        }
        Seek("/voter");
    }
    Seek("/voters");
    // Every game has its electorate.
    if (manager.Voters.empty())
        Refuse("the saved game holds no voters");
}
