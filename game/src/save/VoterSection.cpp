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
#include <cstring>
#include <iterator>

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

// The key of a pressure group's name in the voter's list of them.
constexpr std::string_view ORG_NAME = "name";

// The voter joins the party of that saved name, "0" for none.
void JoinParty(SIM_LoadGame& reader, SIM_Voter& voter, std::string_view saved)
{
    const std::string raw = TrimEnd(std::string(saved));
    if (raw == NO_PARTY)
        return;
    const std::string name = SIM_UnescapeSaveText(raw);
    SIM_Party* party = SIM_GetPartyManager().GetParty(name);
    if (!party)
    {
        reader.ReportSkipped("ppart",
                             "Saved voter's party [" + name + "] does not exist; the voter has none");
        return;
    }
    voter.PParty = party;
    party->AddVoter(&voter);
}

void JoinOrganisation(SIM_LoadGame& reader, SIM_Voter& voter, const std::string& name)
{
    SIM_PressureGroupBase* group = SIM_GetPressureGroups().GetGroup(name);
    if (!group)
        reader.ReportSkipped(nullptr,
                             "Saved pressure group [" + name + "] does not exist; the membership is skipped");
    else if (!voter.IsInOrganisation(group))
    {
        voter.Organisations.push_back(group);
        group->Join(&voter);
    }
}

// The voter's weights in the voter groups from the saved list "number = weight,...".
void ApplyGroupWeights(SIM_LoadGame& reader, const char* key, SIM_Voter& voter, std::string_view list)
{
    const auto read = [&reader, key, &voter](std::string_view entry)
    {
        // "number = weight": the weight ends at a further "=", should there be one.
        const size_t equals = entry.find('=');
        if (equals == std::string_view::npos)
            return;
        const std::string_view rest = entry.substr(equals + 1);
        const int32_t number = LeadingNumber(entry.substr(0, equals));
        const float weight = reader.ToFloat(rest.substr(0, rest.find('=')), key);
        SIM_VoterType* group = reader.VoterGroupByNumber(number);
        if (!group)
        {
            reader.ReportSkipped("ptype", "Saved voter group number " + std::to_string(number) +
                                              " is not a voter group of the game; the weight is skipped");
            return;
        }
        group->ForceVoter(&voter, weight);
    };
    // An entry as the writer leaves it, "number = weight" with the weight as the game writes
    // numbers, of a group the game has, is taken at once; false, with nothing done, otherwise.
    // The threshold is the same for every entry of every voter: read once.
    const float threshold = SIM_GetVoterManager().MembershipThreshold;
    const auto readPlain = [&reader, &voter, threshold](const char* at, const char* stop)
    {
        int32_t number = 0;
        const char* const digits = at;
        for (; at < stop && *at >= '0' && *at <= '9' && at - digits < 9; ++at)
            number = number * 10 + (*at - '0');
        float weight = 0;
        if (at == digits || stop - at < 3 || at[0] != ' ' || at[1] != '=' || at[2] != ' ' ||
            !SIM_LoadGame::PlainFloat(std::string_view(at + 3, static_cast<size_t>(stop - at - 3)), weight))
            return false;
        SIM_VoterType* group = reader.VoterGroupByNumber(number);
        if (!group)
            return false;
        group->ForceVoter(&voter, weight, threshold);
        return true;
    };
    // Without quotes the list splits at its commas, as CSV would split it.
    if (list.find('"') == std::string_view::npos)
    {
        const char* const stop = list.data() + list.size();
        for (const char* at = list.data(); at < stop;)
        {
            const void* found = std::memchr(at, ',', static_cast<size_t>(stop - at));
            const char* const comma = found ? static_cast<const char*>(found) : stop;
            if (!readPlain(at, comma))
                read(std::string_view(at, static_cast<size_t>(comma - at)));
            at = comma + 1;
        }
        return;
    }
    CSV entries;
    entries.Initialise(list, ',');
    while (!entries.Finished())
        read(entries.GetNextView());
}

// The voter's numbers, in the order of their lines: a float, or a whole number of the game's
// range (a saved one outside it refuses the file).
struct VoterNumber
{
    std::string_view Key;
    float SIM_Voter::*Float;
    int32_t SIM_Voter::*Whole;
    int32_t Lowest;
    int32_t Highest;
};
const VoterNumber VOTER_NUMBERS[] = {
    {"milit", &SIM_Voter::Militancy, nullptr, 0, 0},
    {"invotech", &SIM_Voter::Engagement, nullptr, 0, 0},
    {"inincome", &SIM_Voter::InnateIncome, nullptr, 0, 0},
    {"insocial", &SIM_Voter::InnateSocialism, nullptr, 0, 0},
    {"inliberal", &SIM_Voter::InnateLiberalism, nullptr, 0, 0},
    {"radical", &SIM_Voter::Radicalisation, nullptr, 0, 0},
    {"gender", nullptr, &SIM_Voter::Gender, 0, 1},
    {"oppsymp", &SIM_Voter::OppositionSympathy, nullptr, 0, 0},
    {"playsymp", &SIM_Voter::PlayerSympathy, nullptr, 0, 0},
    {"lastvote", nullptr, &SIM_Voter::LastVote, SIM_Voter::VOTE_PLAYER, SIM_Voter::VOTE_ABSTAINED},
    {"sur", nullptr, &SIM_Voter::SurnameIndex, 0, INT32_MAX},
    {"fore", nullptr, &SIM_Voter::ForenameIndex, 0, INT32_MAX},
    {"value", &SIM_Voter::Value, nullptr, 0, 0},
};
// A voter's numbers' places among its kept numbers, before its weights.
constexpr size_t VOTER_NUMBER_SLOTS = std::size(VOTER_NUMBERS);
constexpr std::string_view PARTY = "party";
constexpr std::string_view ORGS = "orgs";
constexpr std::string_view GROUPS = "groups";

// The voter's fields after its numbers.
SIM_SaveTable<SIM_Voter> OtherVoterFields()
{
    using V = SIM_Voter;
    return {
        // The party's name, or "0" for none; a party really named "0" is written escaped.
        SIM_Fields::Custom<V>(
            PARTY.data(),
            [](SIM_SaveGame& w, const char* k, const V& r)
            {
                if (!r.PParty)
                    w.SaveRawValue(k, NO_PARTY);
                else if (r.PParty->Name == NO_PARTY)
                    w.SaveRawValue(k, "&#48;");
                else
                    w.SaveKeyValue(k, r.PParty->Name);
            },
            [](SIM_LoadGame& l, const char* k, V& r) { JoinParty(l, r, l.LoadView(k)); }),
        // The pressure groups, a list of records of their own.
        SIM_Fields::Custom<V>(
            ORGS.data(),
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
                    JoinOrganisation(l, r, l.ReadText(ORG_NAME, false));
                    l.Seek("/org");
                }
                l.Seek(std::string("/") + k);
            }),
        // "number = weight," for every link from a voter group, in the voter's input order.
        SIM_Fields::Custom<V>(
            GROUPS.data(),
            [](SIM_SaveGame& w, const char* k, const V& r)
            {
                w.OpenValue(k);
                // The voter's table comes first among its inputs.
                const std::vector<SIM_VoterType*>& groups = SIM_GetVoterManager().Groups;
                SIM_SaveGame::KeptFloat* const kept =
                    w.KeptVoterRow ? w.KeptVoterRow + VOTER_NUMBER_SLOTS : nullptr;
                for (size_t g = 0; g < r.GetGroupLinkCount() && g < groups.size(); ++g)
                {
                    const SIM_VoterLink* link = r.GetGroupLink(groups[g]);
                    if (!link)
                        continue;
                    if (!kept)
                    {
                        w.AppendListItem(w.GroupEntryPrefix(groups[g]), link->Scale, 6);
                        continue;
                    }
                    w.AppendKeptListItem(w.GroupEntryPrefix(groups[g]), kept[g], link->Scale, 6);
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
            [](SIM_LoadGame& l, const char* k, V& r) { ApplyGroupWeights(l, k, r, l.LoadView(k)); }),
    };
}

const SIM_SaveTable<SIM_Voter>& VoterFields()
{
    using V = SIM_Voter;
    static const SIM_SaveTable<V> table = []
    {
        SIM_SaveTable<V> fields;
        for (const VoterNumber& number : VOTER_NUMBERS)
        {
            fields.push_back(number.Float ? SIM_Fields::Float<V>(number.Key.data(), number.Float)
                                          : SIM_Fields::Ranged<V>(number.Key.data(), number.Whole,
                                                                  number.Lowest, number.Highest));
            // The income bands follow from the income position, before the rest is read.
            if (number.Float == &V::InnateIncome)
            {
                fields.back().Load = [load = fields.back().Load](SIM_LoadGame& l, const char* k, V& r)
                {
                    load(l, k, r);
                    r.CacheInnateIncomes();
                };
            }
        }
        for (SIM_SaveField<V>& field : OtherVoterFields())
            fields.push_back(std::move(field));
        return fields;
    }();
    return table;
}

// A voter's record just as the writer leaves it: each line in its place, each number as the
// game writes it. Read in one pass, without the table's general reader, for the same voter the
// table would make; false, with nothing changed and the position where it was, for anything
// else, which the table then reads and judges.
bool ReadPlainRecord(SIM_LoadGame& reader, SIM_Voter& voter)
{
    const std::string& data = reader.Buffer.Data;
    const char* const begin = data.data();
    const char* const end = begin + std::min(reader.Buffer.Size, data.size());
    const char* at = begin + reader.Buffer.Position;
    const char* lastValue = at; // where the last value ended, the reader's mark after it
    // "\n<name>" or "\n</name>" next: past it.
    const auto tag = [&at, end](std::string_view name, bool closing)
    {
        const size_t open = closing ? 3 : 2;
        if (static_cast<size_t>(end - at) < open + name.size() + 1 || at[0] != '\n' || at[1] != '<' ||
            (closing && at[2] != '/') || std::memcmp(at + open, name.data(), name.size()) != 0 ||
            at[open + name.size()] != '>')
            return false;
        at += open + name.size() + 1;
        return true;
    };
    // "\n<key>value</key>" next: its value, and past it.
    const auto line = [&](std::string_view key, std::string_view& value)
    {
        if (!tag(key, false))
            return false;
        const char* to = static_cast<const char*>(std::memchr(at, '<', static_cast<size_t>(end - at)));
        if (!to || static_cast<size_t>(end - to) < key.size() + 3 || to[1] != '/' ||
            std::memcmp(to + 2, key.data(), key.size()) != 0 || to[2 + key.size()] != '>')
            return false;
        value = std::string_view(at, static_cast<size_t>(to - at));
        lastValue = to;
        at = to + key.size() + 3;
        return true;
    };
    float floats[std::size(VOTER_NUMBERS)] = {};
    int32_t wholes[std::size(VOTER_NUMBERS)] = {};
    std::string_view text;
    for (size_t i = 0; i < std::size(VOTER_NUMBERS); ++i)
    {
        const VoterNumber& number = VOTER_NUMBERS[i];
        if (!line(number.Key, text))
            return false;
        if (number.Float ? !SIM_LoadGame::PlainFloat(text, floats[i])
                         : !SIM_LoadGame::PlainWhole(text, wholes[i]) || wholes[i] < number.Lowest ||
                               wholes[i] > number.Highest)
            return false;
    }
    std::string_view party;
    if (!line(PARTY, party) || !tag(ORGS, false))
        return false;
    // A voter belongs to a few pressure groups at most.
    std::string_view organisations[16];
    size_t count = 0;
    while (!tag(ORGS, true))
    {
        if (count == std::size(organisations) || !tag("org", false) ||
            !line(ORG_NAME, organisations[count++]) || !tag("org", true))
            return false;
    }
    std::string_view groups;
    if (!line(GROUPS, groups))
        return false;

    for (size_t i = 0; i < std::size(VOTER_NUMBERS); ++i)
    {
        if (VOTER_NUMBERS[i].Float)
            voter.*VOTER_NUMBERS[i].Float = floats[i];
        else
            voter.*VOTER_NUMBERS[i].Whole = wholes[i];
    }
    voter.CacheInnateIncomes();
    JoinParty(reader, voter, party);
    for (size_t i = 0; i < count; ++i)
        JoinOrganisation(reader, voter, SIM_UnescapeSaveText(std::string(organisations[i])));
    ApplyGroupWeights(reader, GROUPS.data(), voter, groups);
    reader.Buffer.Position = static_cast<size_t>(at - begin);
    reader.Buffer.Mark = static_cast<size_t>(lastValue - begin);
    return true;
}
} // namespace

void SIM_SaveGame::SaveVoters()
{
    SaveString("<voters>");
    // The record's numbers come first in its table, each written as the number's table says:
    // written from that table straight, the rest through the record's own fields.
    // Each voter's numbers are kept in a row of their own: a row as long as the groups allow, all
    // forgotten when that length changes, so that a place always holds the same number.
    const SIM_SaveTable<SIM_Voter>& fields = VoterFields();
    const std::vector<SIM_Voter*>& voters = SIM_GetVoterManager().Voters;
    const size_t stride = VOTER_NUMBER_SLOTS + SIM_GetVoterManager().Groups.size();
    if (KeptVoterNumbers.size() != stride * voters.size())
    {
        KeptVoterNumbers.clear();
        KeptVoterNumbers.resize(stride * voters.size());
    }
    for (size_t v = 0; v < voters.size(); ++v)
    {
        const SIM_Voter* voter = voters[v];
        KeptVoterRow = KeptVoterNumbers.data() + v * stride;
        SaveString("<voter>");
        for (size_t n = 0; n < VOTER_NUMBER_SLOTS; ++n)
        {
            const VoterNumber& number = VOTER_NUMBERS[n];
            if (!number.Float)
            {
                SaveKeyValue(number.Key, voter->*number.Whole);
                continue;
            }
            SaveKeptKeyValue(number.Key, KeptVoterRow[n], voter->*number.Float);
        }
        for (size_t f = VOTER_NUMBER_SLOTS; f < fields.size(); ++f)
            fields[f].Save(*this, fields[f].Key, *voter);
        SaveString("</voter>");
    }
    KeptVoterRow = nullptr;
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
            if (!ReadPlainRecord(*this, *voter))
                SIM_LoadFields(*this, VoterFields(), *voter);
        }
        Seek("/voter");
    }
    Seek("/voters");
    // Every game has its electorate.
    if (manager.Voters.empty())
        Refuse("the saved game holds no voters");
}
