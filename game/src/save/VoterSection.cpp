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
#include <charconv>
#include <cstring>
#include <initializer_list>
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

// A number as the writer leaves the voters' numbers, a digit and that many decimals (six for a
// weight, eight for the rest), "-" before it or not, and no digit after: where it ends, with the
// value ScanPlainDecimal gives (the same whole number of digits, the same division); null for
// any other text, which ScanPlainDecimal then reads.
template <int DECIMALS> const char* ReadFixed(const char* at, const char* stop, const char* readable, double& value)
{
    static_assert(DECIMALS == 6 || DECIMALS == 8);
    constexpr uint64_t SCALE = DECIMALS == 6 ? 1000000 : 100000000;
    const bool negative = at < stop && *at == '-';
    if (negative)
        ++at;
    uint32_t fraction = 0;
    if (stop - at < 2 + DECIMALS || !SIM_LoadGame::IsDigit(at[0]) || at[1] != '.' ||
        SIM_LoadGame::DigitsInWord(at + 2, stop, readable, fraction) != DECIMALS)
        return nullptr;
    const double number =
        static_cast<double>(static_cast<uint64_t>(at[0] - '0') * SCALE + fraction) / static_cast<double>(SCALE);
    value = negative ? -number : number;
    return at + 2 + DECIMALS;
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
    // numbers, of a group the game has, is taken at once in one pass up to its comma: its end;
    // null, with nothing done, otherwise. The threshold is the same for every entry of every
    // voter: read once.
    const float threshold = SIM_GetVoterManager().MembershipThreshold;
    const char* const readable = reader.Buffer.Data.data() + reader.Buffer.Data.size();
    const auto readPlain = [&reader, &voter, threshold, readable](const char* at, const char* stop) -> const char*
    {
        int32_t number = 0;
        const char* const digits = at;
        for (; at < stop && *at >= '0' && *at <= '9' && at - digits < 9; ++at)
            number = number * 10 + (*at - '0');
        double weight = 0;
        if (at == digits || stop - at < 3 || at[0] != ' ' || at[1] != '=' || at[2] != ' ')
            return nullptr;
        const char* end = ReadFixed<6>(at + 3, stop, readable, weight);
        if (!end)
            end = SIM_LoadGame::ScanPlainDecimal(at + 3, stop, weight, readable);
        if (!end || (end < stop && *end != ','))
            return nullptr;
        SIM_VoterType* group = reader.VoterGroupByNumber(number);
        if (!group)
            return nullptr;
        group->ForceVoter(&voter, static_cast<float>(weight), threshold);
        return end;
    };
    // Without quotes the list splits at its commas, as CSV would split it.
    if (list.find('"') == std::string_view::npos)
    {
        const char* const stop = list.data() + list.size();
        for (const char* at = list.data(); at < stop;)
        {
            const char* comma = readPlain(at, stop);
            if (!comma)
            {
                comma = at;
                while (comma < stop && *comma != ',')
                    ++comma;
                read(std::string_view(at, static_cast<size_t>(comma - at)));
            }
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

using ShortText = SIM_SaveGame::ShortText;
constexpr size_t SHORT_ROOM = sizeof(ShortText::Text);

// The parts joined into one short text (at most its room, less the end's NUL).
ShortText MakeShort(std::initializer_list<std::string_view> parts)
{
    ShortText text;
    size_t length = 0;
    for (const std::string_view part : parts)
    {
        const size_t taken = std::min(part.size(), SHORT_ROOM - 1 - length);
        std::memcpy(text.Text + length, part.data(), taken);
        length += taken;
    }
    text.Length = static_cast<uint8_t>(length);
    return text;
}

// The text copied whole into room that reaches SHORT_ROOM on; past its length.
char* PutShort(char* at, const ShortText& text)
{
    std::memcpy(at, text.Text, SHORT_ROOM);
    return at + text.Length;
}

// The tags around a voter's numbers, as the writer writes them and the reader expects them:
// before number i, the end of the one before ("<voter>" for the first) and "<key>"; after the
// last, its end. The reader meets the first as "\n<key>", the last's end without its line's end.
struct VoterTags
{
    ShortText Before[VOTER_NUMBER_SLOTS];
    ShortText After;
    ShortText FirstOpen;
    ShortText LastClose;
};
const VoterTags& GetVoterTags()
{
    static const VoterTags tags = []
    {
        VoterTags made;
        for (size_t i = 0; i < VOTER_NUMBER_SLOTS; ++i)
        {
            const std::string_view key = VOTER_NUMBERS[i].Key;
            const std::string_view last = i > 0 ? VOTER_NUMBERS[i - 1].Key : std::string_view();
            made.Before[i] = i == 0 ? MakeShort({"<voter>\n<", key, ">"}) : MakeShort({"</", last, ">\n<", key, ">"});
        }
        const std::string_view last = VOTER_NUMBERS[VOTER_NUMBER_SLOTS - 1].Key;
        made.After = MakeShort({"</", last, ">\n"});
        made.FirstOpen = MakeShort({"\n<", VOTER_NUMBERS[0].Key, ">"});
        made.LastClose = MakeShort({"</", last, ">"});
        return made;
    }();
    return tags;
}

// Room for a line of a voter's number: its tags and the number.
constexpr size_t NUMBER_LINE_ROOM = SHORT_ROOM + SIM_SAVE_FLOAT_ROOM;

// A voter's fields after its numbers: the party, the pressure groups, the weights.
struct VoterField
{
    std::string_view Key;
    void (*Save)(SIM_SaveGame&, const char*, const SIM_Voter&);
    void (*Load)(SIM_LoadGame&, const char*, SIM_Voter&);
};

// The party's name, or "0" for none; a party really named "0" is written escaped.
void SaveParty(SIM_SaveGame& w, const char* k, const SIM_Voter& r)
{
    if (!r.PParty)
        w.SaveRawValue(k, NO_PARTY);
    else if (r.PParty->Name == NO_PARTY)
        w.SaveRawValue(k, "&#48;");
    else
        w.SaveKeyValue(k, r.PParty->Name);
}

void LoadParty(SIM_LoadGame& l, const char* k, SIM_Voter& r)
{
    JoinParty(l, r, l.LoadView(k));
}

// The pressure groups, a list of records of their own.
void SaveOrganisations(SIM_SaveGame& w, const char* k, const SIM_Voter& r)
{
    static const ShortText OPEN = MakeShort({"<", ORGS, ">\n"});
    static const ShortText CLOSE = MakeShort({"</", ORGS, ">\n"});
    w.Commit(PutShort(w.Reserve(SHORT_ROOM), OPEN));
    for (const SIM_PressureGroupBase* group : r.Organisations)
    {
        w.SaveString("<org>");
        w.SaveKeyValue(ORG_NAME, group->Name);
        w.SaveString("</org>");
    }
    w.Commit(PutShort(w.Reserve(SHORT_ROOM), CLOSE));
}

void LoadOrganisations(SIM_LoadGame& l, const char* k, SIM_Voter& r)
{
    l.Seek(k);
    while (l.CheckNextTag("org"))
    {
        l.Seek("org");
        JoinOrganisation(l, r, l.ReadText(ORG_NAME, false));
        l.Seek("/org");
    }
    l.Seek(std::string("/") + k);
}

// "number = weight," for every link from a voter group, in the voter's input order.
void SaveGroupWeights(SIM_SaveGame& w, const char* k, const SIM_Voter& r)
{
    w.OpenValue(k);
    // The voter's table comes first among its inputs. Each entry in room of its own: the
    // group's "number = " of this save, the number from its kept slot, the comma.
    const std::vector<SIM_VoterType*>& groups = SIM_GetVoterManager().Groups;
    SIM_SaveGame::KeptFloat* const kept = w.KeptVoterRow ? w.KeptVoterRow + VOTER_NUMBER_SLOTS : nullptr;
    const size_t count = std::min(r.GetGroupLinkCount(), groups.size());
    constexpr size_t ENTRY_ROOM = SHORT_ROOM + SIM_SAVE_FLOAT_ROOM + 1;
    const std::vector<ShortText>& prefixes = w.GroupEntryTexts;
    char* at = w.Reserve(count * ENTRY_ROOM);
    for (size_t g = 0; g < count; ++g)
    {
        const SIM_VoterLink* link = r.GetGroupLink(groups[g]);
        if (!link)
            continue;
        char* end = nullptr;
        if (g < prefixes.size() && prefixes[g].Length > 0)
        {
            char* const number = PutShort(at, prefixes[g]);
            end = kept ? SIM_SaveGame::WriteKeptFloat(number, kept[g], link->Scale, 6)
                       : SIM_WriteSaveFloat(number, link->Scale, 6);
        }
        if (end)
        {
            *end = ',';
            at = end + 1;
            continue;
        }
        // A group the name table lacks (reported each time), or a number the writer reports.
        w.Commit(at);
        if (kept)
            w.AppendKeptListItem(w.GroupEntryPrefix(groups[g]), kept[g], link->Scale, 6);
        else
            w.AppendListItem(w.GroupEntryPrefix(groups[g]), link->Scale, 6);
        at = w.Reserve((count - g) * ENTRY_ROOM);
    }
    w.Commit(at);
    for (const SIM_NeuralEffect* link : r.GetInputs())
    {
        if (!link->PHost || link->PHost->Type != NEURON_VOTERTYPE)
            continue;
        w.AppendRaw(std::to_string(w.TextToHash(link->PHost->Name)) + " = ");
        w.AppendFloat(link->Scale, 6);
        w.AppendRaw(",");
    }
    w.CloseValue(k);
}

void LoadGroupWeights(SIM_LoadGame& l, const char* k, SIM_Voter& r)
{
    ApplyGroupWeights(l, k, r, l.LoadView(k));
}

constexpr VoterField VOTER_FIELDS[] = {
    {PARTY, SaveParty, LoadParty},
    {ORGS, SaveOrganisations, LoadOrganisations},
    {GROUPS, SaveGroupWeights, LoadGroupWeights},
};

// A voter's record read field by field, each line judged on its own.
void LoadVoterFields(SIM_LoadGame& reader, SIM_Voter& voter)
{
    for (const VoterNumber& number : VOTER_NUMBERS)
    {
        const std::string_view k = number.Key;
        if (number.Float)
            reader.LoadFloat(&(voter.*number.Float), k);
        else
        {
            const int32_t value = reader.ReadInt(k);
            if (value >= number.Lowest && value <= number.Highest)
                voter.*number.Whole = value;
            else if (!reader.IsRefused())
                reader.Refuse(std::string("the whole number <") + std::string(k) + "> " + std::to_string(value) +
                              " is outside " + std::to_string(number.Lowest) + ".." +
                              std::to_string(number.Highest));
        }
        // The income bands follow from the income position, before the rest is read.
        if (number.Float == &SIM_Voter::InnateIncome)
            voter.CacheInnateIncomes();
    }
    for (const VoterField& field : VOTER_FIELDS)
        field.Load(reader, field.Key.data(), voter);
}

// A voter's record just as the writer leaves it: each line in its place, each number as the
// game writes it. Read in one pass, without the general reader, for the same voter
// LoadVoterFields would make; false, with nothing changed and the position where it was, for
// anything else, which LoadVoterFields then reads and judges.
bool ReadPlainRecord(SIM_LoadGame& reader, SIM_Voter& voter)
{
    const std::string& data = reader.Buffer.Data;
    const char* const begin = data.data();
    const char* const end = begin + std::min(reader.Buffer.Size, data.size());
    const char* at = begin + reader.Buffer.Position;
    const char* lastValue = at; // where the last value ended, the reader's mark after it
    // The text next is exactly this: past it.
    const auto take = [&at, end](const ShortText& text)
    {
        if (static_cast<size_t>(end - at) < text.Length || std::memcmp(at, text.Text, text.Length) != 0)
            return false;
        at += text.Length;
        return true;
    };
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
    const auto line = [&](std::string_view key, std::string_view& text)
    {
        if (!tag(key, false))
            return false;
        const char* to = static_cast<const char*>(std::memchr(at, '<', static_cast<size_t>(end - at)));
        if (!to || static_cast<size_t>(end - to) < key.size() + 3 || to[1] != '/' ||
            std::memcmp(to + 2, key.data(), key.size()) != 0 || to[2 + key.size()] != '>')
            return false;
        text = std::string_view(at, static_cast<size_t>(to - at));
        lastValue = to;
        at = to + key.size() + 3;
        return true;
    };
    const VoterTags& tags = GetVoterTags();
    float floats[VOTER_NUMBER_SLOTS] = {};
    int32_t wholes[VOTER_NUMBER_SLOTS] = {};
    if (!take(tags.FirstOpen))
        return false;
    for (size_t i = 0; i < VOTER_NUMBER_SLOTS; ++i)
    {
        // The value runs to the next "<", which begins the tags to the next number.
        const VoterNumber& number = VOTER_NUMBERS[i];
        const char* to = at;
        if (number.Float)
        {
            double value = 0;
            to = ReadFixed<8>(at, end, data.data() + data.size(), value);
            if (!to)
                to = SIM_LoadGame::ScanPlainDecimal(at, end, value, data.data() + data.size());
            if (!to)
                return false;
            floats[i] = static_cast<float>(value);
        }
        else
        {
            while (to < end && *to != '<')
                ++to;
            if (!SIM_LoadGame::PlainWhole(std::string_view(at, static_cast<size_t>(to - at)), wholes[i]) ||
                wholes[i] < number.Lowest || wholes[i] > number.Highest)
                return false;
        }
        at = to;
        lastValue = to;
        if (!take(i + 1 < VOTER_NUMBER_SLOTS ? tags.Before[i + 1] : tags.LastClose))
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

    for (size_t i = 0; i < VOTER_NUMBER_SLOTS; ++i)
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

// The text at the reader's position is exactly this: past it, as the scanner would move.
bool TakeText(SIM_LoadGame& reader, std::string_view text)
{
    const SIM_LoadFileBuffer& buffer = reader.Buffer;
    const size_t at = buffer.Position;
    if (at > buffer.Size || buffer.Size - at < text.size() || buffer.Data.compare(at, text.size(), text) != 0)
        return false;
    reader.Buffer.Position = at + text.size();
    return true;
}
} // namespace

void SIM_SaveGame::SaveVoters()
{
    SaveString("<voters>");
    // Each voter's numbers are kept in a row of their own: a row as long as the groups allow, all
    // forgotten when that length changes, so that a place always holds the same number.
    const std::vector<SIM_Voter*>& voters = SIM_GetVoterManager().Voters;
    const std::vector<SIM_VoterType*>& groups = SIM_GetVoterManager().Groups;
    const size_t stride = VOTER_NUMBER_SLOTS + groups.size();
    if (KeptVoterNumbers.size() != stride * voters.size())
    {
        KeptVoterNumbers.clear();
        KeptVoterNumbers.resize(stride * voters.size());
    }
    // Each group's "number = " for this save, where the name table has it; the rest are asked
    // for (and reported) entry by entry.
    GroupEntryTexts.assign(groups.size(), ShortText());
    for (size_t g = 0; g < groups.size(); ++g)
    {
        if (groups[g]->Index >= 0 && HashIndex.count(groups[g]->Name) > 0)
            GroupEntryTexts[g] = MakeShort({GroupEntryPrefix(groups[g])});
    }
    const VoterTags& tags = GetVoterTags();
    for (size_t v = 0; v < voters.size(); ++v)
    {
        const SIM_Voter* voter = voters[v];
        KeptVoterRow = KeptVoterNumbers.data() + v * stride;
        // The numbers' lines in one room.
        char* at = Room(VOTER_NUMBER_SLOTS * NUMBER_LINE_ROOM + SHORT_ROOM);
        for (size_t n = 0; n < VOTER_NUMBER_SLOTS; ++n)
        {
            const VoterNumber& number = VOTER_NUMBERS[n];
            at = PutShort(at, tags.Before[n]);
            if (!number.Float)
            {
                at = std::to_chars(at, at + 16, voter->*number.Whole).ptr;
                continue;
            }
            if (char* end = WriteKeptFloat(at, KeptVoterRow[n], voter->*number.Float, 8))
            {
                at = end;
                continue;
            }
            // Not finite, or far beyond what the game holds: reported as any such number is.
            Commit(at);
            AppendFloat(voter->*number.Float);
            at = Room((VOTER_NUMBER_SLOTS - n) * NUMBER_LINE_ROOM + SHORT_ROOM);
        }
        Commit(PutShort(at, tags.After));
        for (const VoterField& field : VOTER_FIELDS)
            field.Save(*this, field.Key.data(), *voter);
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

SIM_VoterType* SIM_LoadGame::FindVoterGroupByNumber(int32_t number)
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
    while (true)
    {
        // A record as the writer leaves it begins and ends with its lines, which are taken as
        // they stand: the scanner would move just as far.
        const size_t before = Buffer.Position;
        const bool plain = TakeText(*this, "\n<voter>");
        if (plain)
            Buffer.Mark = before;
        else if (CheckNextTag("voter"))
            Seek("voter");
        else
            break;
        SIM_Voter* voter =
            factory.GetNumHandedOut() < SIM_VoterFactory::POOL_SIZE ? factory.CreateVoter() : nullptr;
        if (!voter)
        {
            Refuse("the saved game holds more voters than the pool of " +
                   std::to_string(SIM_VoterFactory::POOL_SIZE));
            SkipPast("/voter");
            break;
        }
        voter->PreLoad();
        manager.AddVoter(voter);
        SIM_GetSimulation().AddNeuron(voter);
        if (!ReadPlainRecord(*this, *voter))
            LoadVoterFields(*this, *voter);
        if (!TakeText(*this, "\n</voter>"))
            Seek("/voter");
    }
    Seek("/voters");
    // Every game has its electorate.
    if (manager.Voters.empty())
        Refuse("the saved game holds no voters");
}
