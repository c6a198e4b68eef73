#include "SIM_Voter.h"

#include "APP_Options.h"
#include "GDebugEngine.h"
#include "GRandom.h"
#include "SIM_CampaignContent.h"
#include "SIM_ElectionManager.h"
#include "SIM_ElectionResults.h"
#include "SIM_ExtremistGroup.h"
#include "SIM_Fundraising.h"
#include "SIM_MissionOptions.h"
#include "SIM_Names.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_Perceptions.h"
#include "SIM_PressureGroup.h"
#include "SIM_PressureGroupManager.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Simulation.h"
#include "SIM_SimulationConfig.h"
#include "SIM_VoterIncome.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <algorithm>
#include <cmath>

namespace
{
// 0..1; a value that is not a number becomes 0.
float Clamp01(float x)
{
    // Written to be chosen, not branched on: voters clamp weights by the tens of thousands.
    const float below = x > 1 ? 1 : x;
    return x > 0 ? below : 0;
}

// x where keep holds, else 0 (+0, as an assignment of 0 gives), without a branch.
float KeepIf(bool keep, float x)
{
    return std::bit_cast<float>(std::bit_cast<uint32_t>(x) & (0u - static_cast<uint32_t>(keep)));
}

// The party constants every voter weighs every turn. The configuration is read once and never
// changes afterwards, so they are looked up once.
struct PartyTuning
{
    float OppositionIncreaseBelow = SIM_ConfigValue("VOTER_OPPOSITION_INCREASE_SYMPATHY_BELOW");
    float OppositionGain = SIM_ConfigValue("VOTER_OPPOSITON_SYMPATHY_GAIN");
    float OppositionDecreaseAbove = SIM_ConfigValue("VOTER_OPPOSITION_DECREASE_SYMPATHY_ABOVE");
    float OppositionDecay = SIM_ConfigValue("VOTER_OPPOSITON_SYMPATHY_DECAY");
    float PlayerIncreaseAbove = SIM_ConfigValue("VOTER_PLAYER_INCREASE_SYMPATHY_ABOVE");
    float PlayerGain = SIM_ConfigValue("VOTER_PLAYER_SYMPATHY_GAIN");
    float PlayerDecreaseBelow = SIM_ConfigValue("VOTER_PLAYER_DECREASE_SYMPATHY_BELOW");
    float PlayerDecay = SIM_ConfigValue("VOTER_PLAYER_SYMPATHY_DECAY");
    float OppositionJoin = SIM_ConfigValue("VOTER_OPPOSITION_JOIN_THRESHHOLD");
    float PlayerJoin = SIM_ConfigValue("VOTER_PLAYER_JOIN_THRESHHOLD");
    float OppositionLeave = SIM_ConfigValue("VOTER_OPPOSITION_LEAVE_THRESHHOLD");
    float PlayerLeave = SIM_ConfigValue("VOTER_PLAYER_LEAVE_THRESHHOLD");
};

const PartyTuning& Tuning()
{
    static const PartyTuning tuning;
    return tuning;
}

// How many seats ahead a walk of the groups' tables asks for the entries it will read.
constexpr size_t SEATS_AHEAD = 8;

float GlobalValue(int slot)
{
    SIM_Neuron* global = SIM_GetSimulation().Globals[slot];
    return global ? global->Value : 0;
}

float EducationValue()
{
    SIM_Neuron* education = SIM_GetSimValueManager().PCachedValues[SIM_SimValueManager::EDUCATION];
    return education ? education->Value : 0;
}

// The sum of a term over a neuron's links into the voter groups the voter belongs to, in the
// links' order; 0 without a neuron. A link with nothing to add gives 0, which leaves the sum as
// it was.
template <class Term> float SumOverMemberGroups(const SIM_Voter& voter, const SIM_Neuron* neuron, Term term)
{
    float sum = 0;
    if (!neuron)
        return sum;
    for (SIM_NeuralEffect* link : neuron->Outputs)
    {
        if (!SIM_IsVoterGroup(link->PTarget))
            continue;
        const SIM_VoterType* group = static_cast<const SIM_VoterType*>(link->PTarget);
        if (voter.IsInGroup(group))
            sum += term(link, group);
    }
    return sum;
}
} // namespace

SIM_Voter::SIM_Voter()
{
    Name = "Voter";
    Type = NEURON_VOTER;
}

SIM_Voter::~SIM_Voter() = default;

void SIM_Voter::ResetFields()
{
    ClearInputs();
    Outputs.clear();
    PreRequisites.clear();
    Value = 0;
    std::fill(std::begin(History), std::end(History), 0.0f);
    std::fill(std::begin(ActiveHistory), std::end(ActiveHistory), false);
    Organisations.clear();
    Groups.clear();
    GroupFlags.clear();
    AppliedMask = 0;
    Seat = -1;
    LinkedGroups = 0;
    BReportedLinkNonFinite = false;
    Militancy = 0;
    VoteChance = 0;
    Engagement = 0;
    InnateIncome = 0;
    InnateSocialism = 0;
    InnateLiberalism = 0;
    Approval = 0;
    Income = 0;
    Gender = 0;
    PParty = nullptr;
    OppositionSympathy = 0;
    PlayerSympathy = 0;
    LastVote = VOTE_ABSTAINED;
    InnatePoor = 0;
    InnateMiddle = 0;
    InnateWealthy = 0;
    Radicalisation = 0;
    ForenameIndex = 0;
    SurnameIndex = 0;
    PendingChanges.clear();
}

void SIM_Voter::OnConstruction()
{
    ResetFields();
    PIncome = &IncomeStorage.emplace(this);
    PIncomeNeuron = PIncome;
    PIncomeNeuron->Name = "Voter_income_";
    PIncomeNeuron->Type = NEURON_VOTER_INCOME;
}

void SIM_Voter::OnDestruction()
{
    if (PIncomeNeuron)
    {
        // Its links went with the link pool.
        PIncomeNeuron->ClearInputs();
        PIncomeNeuron->Outputs.clear();
        PIncomeNeuron = nullptr;
        PIncome = nullptr;
        IncomeStorage.reset();
    }
    SIM_GetSimulation().RemoveNeuron(this);
    PendingChanges.clear();
    ClearInputs();
    Outputs.clear();
    Groups.clear();
    GroupFlags.clear();
    AppliedMask = 0;
    Seat = -1;
    LinkedGroups = 0;
    BReportedLinkNonFinite = false;
    Organisations.clear();
    PParty = nullptr;
}

void SIM_Voter::Initialise()
{
    SIM_MissionOptions& options = SIM_GetMissionOptions();
    Militancy = GRandom::TrueRandomUnitFloat();
    Engagement = GRandom::RandReal(Clamp01(1 - options.Apathy), 1);
    InnateIncome = GRandom::TrueRandomUnitFloat();
    CacheInnateIncomes();
    InnateSocialism = GRandom::TrueRandomUnitFloat();
    if (GRandom::IsChance(0.9f))
        InnateSocialism += (1 - InnateIncome) * 0.25f;
    InnateSocialism = Clamp01(InnateSocialism + options.Socialism * 0.5f - 0.25f);
    InnateLiberalism = GRandom::TrueRandomUnitFloat();
    InnateLiberalism = Clamp01(InnateLiberalism + options.Liberalism * 0.5f - 0.25f);
    SIM_GetSimulation().AddNeuron(this);
    Income = 0;
    SIM_Names& names = SIM_GetNames();
    if (GRandom::IsChance(0.5f))
    {
        Gender = 0;
        ForenameIndex = names.GetFemaleNameIndex();
    }
    else
    {
        Gender = 1;
        ForenameIndex = names.GetMaleNameIndex();
    }
    SurnameIndex = names.GetSurnameIndex();
}

std::string SIM_Voter::GetFullName() const
{
    SIM_Names& names = SIM_GetNames();
    std::string forename =
        Gender == 0 ? names.GetFemaleName(ForenameIndex) : names.GetMaleName(ForenameIndex);
    return forename + " " + names.GetSurname(SurnameIndex);
}

void SIM_Voter::CacheInnateIncomes()
{
    InnatePoor = GetSineMembership(-0.3f, 0.3f, InnateIncome);
    InnateMiddle = GetSineMembership(0.2f, 0.8f, InnateIncome);
    InnateWealthy = GetSineMembership(0.7f, 1.3f, InnateIncome);
}

void SIM_Voter::JoinGroup(SIM_VoterType* group)
{
    Groups.push_back(group);
    if (group && group->Index >= 0)
    {
        FlagsAt(static_cast<size_t>(group->Index)) |= MEMBER;
        UpdateAppliedMask(static_cast<size_t>(group->Index));
    }
}

void SIM_Voter::LeaveGroup(SIM_VoterType* group)
{
    Groups.erase(std::remove(Groups.begin(), Groups.end(), group), Groups.end());
    if (group && group->Index >= 0 && static_cast<size_t>(group->Index) < GroupFlags.size())
    {
        GroupFlags[static_cast<size_t>(group->Index)] &= static_cast<uint8_t>(~MEMBER);
        UpdateAppliedMask(static_cast<size_t>(group->Index));
    }
}

SIM_VoterLink* SIM_Voter::GetGroupLinkAt(size_t index)
{
    return const_cast<SIM_VoterLink*>(static_cast<const SIM_Voter*>(this)->GetGroupLinkAt(index));
}

const SIM_VoterLink* SIM_Voter::GetGroupLinkAt(size_t index) const
{
    const std::vector<SIM_VoterType*>& groups = SIM_GetVoterManager().Groups;
    return index < groups.size() ? GetGroupLink(groups[index]) : nullptr;
}

SIM_VoterLink* SIM_Voter::GetIncomeLinkAt(size_t index)
{
    return const_cast<SIM_VoterLink*>(static_cast<const SIM_Voter*>(this)->GetIncomeLinkAt(index));
}

const SIM_VoterLink* SIM_Voter::GetIncomeLinkAt(size_t index) const
{
    const std::vector<SIM_VoterType*>& groups = SIM_GetVoterManager().Groups;
    return index < groups.size() ? const_cast<SIM_Voter*>(this)->GetIncomeLink(groups[index]) : nullptr;
}

SIM_VoterLink* SIM_Voter::GetGroupLink(const SIM_VoterType* group)
{
    return const_cast<SIM_VoterLink*>(static_cast<const SIM_Voter*>(this)->GetGroupLink(group));
}

const SIM_VoterLink* SIM_Voter::GetGroupLink(const SIM_VoterType* group) const
{
    if (!group || group->Index < 0 || static_cast<size_t>(group->Index) >= GroupFlags.size() ||
        !(GroupFlags[static_cast<size_t>(group->Index)] & LINK_GROUP))
        return nullptr;
    return &group->VoterLinks[static_cast<size_t>(Seat)];
}

SIM_VoterLink* SIM_Voter::GetIncomeLink(const SIM_VoterType* group)
{
    if (!group || group->Index < 0 || static_cast<size_t>(group->Index) >= GroupFlags.size() ||
        !(GroupFlags[static_cast<size_t>(group->Index)] & LINK_INCOME))
        return nullptr;
    return const_cast<SIM_VoterLink*>(&group->VoterIncomeLinks[static_cast<size_t>(Seat)]);
}

void SIM_Voter::ForgetGroupLinks(size_t index)
{
    if (index >= GroupFlags.size() || !(GroupFlags[index] & (LINK_GROUP | LINK_INCOME)))
        return;
    GroupFlags[index] &= MEMBER;
    UpdateAppliedMask(index);
    // Without any link left the voter may take another seat.
    if (--LinkedGroups == 0)
        Seat = -1;
}

bool SIM_Voter::AddGroupLinks(SIM_VoterType* group, float weight)
{
    if (!group || group->Index < 0)
        return false;
    const size_t index = static_cast<size_t>(group->Index);
    if (index < GroupFlags.size() && (GroupFlags[index] & (LINK_GROUP | LINK_INCOME)))
        return false;
    // The voter sits at the same place in every group's tables.
    const size_t seat = group->LinkedVoters.size();
    if (Seat >= 0 && static_cast<size_t>(Seat) != seat)
        return false;
    Seat = static_cast<int32_t>(seat);
    ++LinkedGroups;
    FlagsAt(index) |= PIncomeNeuron ? (LINK_GROUP | LINK_INCOME) : LINK_GROUP;
    UpdateAppliedMask(index);
    SIM_VoterLink link;
    link.Scale = weight;
    group->LinkedVoters.push_back(this);
    group->VoterLinks.push_back(link);
    group->VoterIncomeLinks.push_back(link);
    group->BHasIncomeLink.push_back(PIncomeNeuron != nullptr);
    return true;
}

void SIM_Voter::ReportLink(const char* problem, const SIM_VoterType* group, bool income)
{
    if (!problem || BReportedLinkNonFinite)
        return;
    BReportedLinkNonFinite = true;
    const std::string host = group ? (income ? group->Income.Name : group->Name) : "?";
    const std::string target = income && PIncomeNeuron ? PIncomeNeuron->Name : Name;
    GetDebug().Error("Neural effect [%s] in the link from %s to %s: %s is not a finite number; 0 is used",
                     SIM_VoterLink::FUNCTION, host.c_str(), target.c_str(), problem);
}

float SIM_Voter::CombineIncomeLinks(float value, int32_t mode) const
{
    const std::vector<SIM_VoterType*>& groups = SIM_GetVoterManager().Groups;
    const size_t count = std::min(GroupFlags.size(), groups.size());
    for (size_t g = 0; g < count; ++g)
    {
        if (!(GroupFlags[g] & LINK_INCOME))
            continue;
        const SIM_VoterType* group = groups[g];
        const float e = group->VoterIncomeLinks[static_cast<size_t>(Seat)].Effect;
        if (mode == 1)
        {
            if (group->Income.BActive)
                value *= e;
        }
        else
            value += e;
    }
    return value;
}

bool SIM_Voter::GetRawWeight(const SIM_VoterType* group, float& weight) const
{
    if (const SIM_VoterLink* link = GetGroupLink(group))
    {
        weight = link->Scale;
        return true;
    }
    if (const SIM_NeuralEffect* link = GetInputFromHost(group))
    {
        weight = link->Scale;
        return true;
    }
    return false;
}

bool SIM_Voter::SetRawWeight(const SIM_VoterType* group, float weight)
{
    if (SIM_VoterLink* link = GetGroupLink(group))
    {
        link->Scale = weight;
        return true;
    }
    if (SIM_NeuralEffect* link = GetInputFromHost(group))
    {
        link->Scale = weight;
        return true;
    }
    return false;
}

float SIM_Voter::GetMembership(const SIM_VoterType* group) const
{
    if (!group)
        return 0;
    float raw = 0;
    GetRawWeight(group, raw);
    if (group->BComputedMembership)
        return raw;
    return Clamp01(raw + group->Frequency.Value);
}

void SIM_Voter::ProcessSocialism(const SIM_VoterManager& manager)
{
    ProcessSocialism(manager, GlobalValue(SIM_Simulation::GLOBAL_SOCIALISM));
}

void SIM_Voter::ProcessSocialism(const SIM_VoterManager& manager, float socialism)
{
    float c = (InnateSocialism + socialism) * 0.5f;
    if (manager.Socialist)
        ForceAxis(manager.Socialist, c, manager.MembershipThreshold);
    if (manager.Capitalist)
        ForceAxis(manager.Capitalist, 1 - c, manager.MembershipThreshold);
}

void SIM_Voter::ProcessLiberalism(const SIM_VoterManager& manager)
{
    ProcessLiberalism(manager, GlobalValue(SIM_Simulation::GLOBAL_LIBERALISM));
}

void SIM_Voter::ProcessLiberalism(const SIM_VoterManager& manager, float liberalism)
{
    float c = (InnateLiberalism + liberalism) * 0.5f;
    if (manager.Liberal)
        ForceAxis(manager.Liberal, c, manager.MembershipThreshold);
    if (manager.Conservatives)
        ForceAxis(manager.Conservatives, 1 - c, manager.MembershipThreshold);
}

void SIM_Voter::RationaliseInputs()
{
    const SIM_VoterManager& manager = SIM_GetVoterManager();
    ProcessLiberalism(manager);
    ProcessSocialism(manager);
    float threshold = manager.MembershipThreshold;
    const std::vector<SIM_VoterType*>& groups = manager.Groups;
    // The first input whose host has that name: the tables' links come first.
    const auto named = [&](const std::string& name) -> float*
    {
        for (size_t g = 0; g < GroupFlags.size() && g < groups.size(); ++g)
        {
            if (groups[g]->Name == name)
            {
                if (SIM_VoterLink* link = GetGroupLinkAt(g))
                    return &link->Scale;
            }
        }
        SIM_NeuralEffect* link = GetInputFromName(name);
        return link ? &link->Scale : nullptr;
    };
    const auto adjust = [&](const SIM_VoterType* group)
    {
        for (const SIM_VoterType::VoteGroupMod& adjuster : group->Adjusters)
        {
            if (float* scale = named(adjuster.Name))
                *scale = Clamp01(*scale + adjuster.Amount);
        }
    };
    // A weight raised by an earlier group's adjuster counts when its own link is reached.
    for (size_t g = 0; g < GroupFlags.size() && g < groups.size(); ++g)
    {
        const SIM_VoterLink* link = GetGroupLinkAt(g);
        if (link && link->Scale >= threshold)
            adjust(groups[g]);
    }
    for (size_t i = 0; i < GetInputs().size(); ++i)
    {
        SIM_NeuralEffect* link = GetInputs()[i];
        if (SIM_IsVoterGroup(link->PHost) && link->Scale >= threshold)
            adjust(static_cast<const SIM_VoterType*>(link->PHost));
    }
}

SIM_Voter::GroupTables SIM_Voter::GroupTables::Read(const SIM_VoterManager& manager)
{
    GroupTables tables;
    tables.Rows.reserve(manager.Groups.size());
    bool first = true;
    for (SIM_VoterType* group : manager.Groups)
    {
        tables.Rows.push_back({group, group->VoterLinks.data(), group->VoterIncomeLinks.data(), group->Frequency.Value,
                               group->BComputedMembership, group->Income.BActive});
        const size_t seats = std::min(group->VoterLinks.size(), group->VoterIncomeLinks.size());
        tables.Seats = first ? seats : std::min(tables.Seats, seats);
        first = false;
    }
    return tables;
}

void SIM_Voter::ReconsiderVoterGroupMemberships(const SIM_VoterManager& manager)
{
    float unused = 0;
    WalkGroupTables<true, false, false>(manager, GroupTables::Read(manager), unused);
    ReconsiderOtherInputs(manager);
}

void SIM_Voter::ReconsiderOtherInputs(const SIM_VoterManager& manager)
{
    const float threshold = manager.MembershipThreshold;
    for (SIM_NeuralEffect* link : GetInputs())
    {
        if (!SIM_IsVoterGroup(link->PHost))
            continue;
        SIM_VoterType* group = static_cast<SIM_VoterType*>(link->PHost);
        if (group->BComputedMembership)
            continue;
        const float w = link->Scale + group->Frequency.Value;
        const bool member = IsInGroup(group);
        const bool join = (threshold <= w) & !member;
        const bool leave = (w < threshold) & member;
        if (join | leave)
            Queue(join, group);
    }
}

template <bool Reconsider, bool Income, bool Product>
bool SIM_Voter::WalkGroupTables(const SIM_VoterManager& manager, const GroupTables& tables, float& combined)
{
    const float threshold = manager.MembershipThreshold;
    const size_t count = std::min(GroupFlags.size(), tables.Rows.size());
    const GroupTables::Row* const rows = tables.Rows.data();
    const size_t seat = static_cast<size_t>(Seat);
    // The voters pass over the tables in seat order, each voter reading its entry in every
    // table: one stream per table, more than the processor follows by itself. Asked ahead, the
    // entries a few voters on are in cache when their turn comes. Four entries share a cache
    // line: every fourth voter asks for the four entries of the voters SEATS_AHEAD on (their first
    // and last, which may lie on two lines), as a request for every entry fills the processor's
    // queue of misses with requests for lines already asked for.
    const bool ahead = (seat % 4 == 0) && seat + SEATS_AHEAD + 3 < tables.Seats;
    size_t members = 0;
    float value = Product ? 1.0f : 0.0f;
    for (size_t g = 0; g < count; ++g)
    {
        const uint8_t flags = GroupFlags[g];
        const GroupTables::Row& row = rows[g];
        const bool linked = flags & LINK_GROUP;
        float raw = 0;
        if (linked)
        {
            if (ahead)
            {
                __builtin_prefetch(row.PLinks + seat + SEATS_AHEAD, 1);
                __builtin_prefetch(row.PLinks + seat + SEATS_AHEAD + 3, 1);
            }
            raw = row.PLinks[seat].Scale;
        }
        if constexpr (Reconsider)
        {
            // The weight decides only for a group whose members are weighed. One branch, on the
            // rare change, rather than one on each comparison.
            if (linked && !row.BComputedMembership)
            {
                const bool member = flags & MEMBER;
                const float w = raw + row.Frequency;
                const bool join = (threshold <= w) & !member;
                const bool leave = (w < threshold) & member;
                if (join | leave)
                    Queue(join, row.PGroup);
            }
        }
        if constexpr (Income)
        {
            if (!(flags & LINK_INCOME))
                continue;
            SIM_VoterLink& link = row.PIncomeLinks[seat];
            if (ahead)
            {
                __builtin_prefetch(row.PIncomeLinks + seat + SEATS_AHEAD, 1);
                __builtin_prefetch(row.PIncomeLinks + seat + SEATS_AHEAD + 3, 1);
            }
            // The effect the last push left, before the new scale reaches it with the next.
            if constexpr (Product)
            {
                if (row.BIncomeActive)
                    value *= link.Effect;
            }
            else
                value += link.Effect;
            // Chosen, not branched on: which groups a voter belongs to follows no pattern from
            // one voter to the next that the processor could learn.
            const bool member = (flags & (LINK_GROUP | MEMBER)) == (LINK_GROUP | MEMBER);
            members += member;
            link.Scale = KeepIf(member, row.BComputedMembership ? raw : Clamp01(raw + row.Frequency));
        }
    }
    combined = value;
    // Each group of the list counted once: none outside the tables, none twice.
    return !Income || members == Groups.size();
}

void SIM_Voter::ResolvePending()
{
    // The last change queued for a group decides; a change to the state the voter is already
    // in does nothing, so a group never holds a voter twice and a member keeps its place.
    // Walked in place, then emptied: the queue keeps its memory for the next turn, and nothing
    // below queues.
    const auto& changes = PendingChanges;
    for (size_t i = 0; i < changes.size(); ++i)
    {
        const VGCHANGE& change = changes[i];
        bool later = false;
        for (size_t j = i + 1; j < changes.size(); ++j)
            later |= changes[j].PType == change.PType;
        // Nothing to do, the usual case, where the change is the state the voter is in.
        if (later || change.BJoin == IsInGroup(change.PType))
            continue;
        if (change.BJoin)
        {
            change.PType->AddMember(this);
            JoinGroup(change.PType);
        }
        else
        {
            change.PType->RemoveMember(this);
            LeaveGroup(change.PType);
        }
    }
    PendingChanges.clear();
}

void SIM_Voter::SkewMilitancy(const SIM_VoterType* young, const SIM_VoterType* retired)
{
    if (young && IsInGroup(young))
        Militancy = Clamp01(Militancy * SIM_ConfigValue("MILITANCY_YOUNG_SKEW"));
    else if (retired && IsInGroup(retired))
        Militancy = Clamp01(Militancy * SIM_ConfigValue("MILITANCY_RETIRED_SKEW"));
}

void SIM_Voter::SetLinkScale(const SIM_VoterType* group, float scale)
{
    if (group)
        SetRawWeight(group, scale);
}

void SIM_Voter::SetIncomeScale(const SIM_VoterType* group, float scale)
{
    if (SIM_VoterLink* link = GetIncomeLink(group))
        link->Scale = scale;
    else if (SIM_NeuralEffect* other = PIncomeNeuron->GetInputFromHost(&group->Income))
        other->Scale = scale;
}

void SIM_Voter::RefreshIncomeInputs()
{
    if (!PIncomeNeuron)
        return;
    const std::vector<SIM_VoterType*>& groups = SIM_GetVoterManager().Groups;
    const size_t count = std::min(GroupFlags.size(), groups.size());
    for (size_t g = 0; g < count; ++g)
    {
        if (GroupFlags[g] & LINK_INCOME)
            groups[g]->VoterIncomeLinks[static_cast<size_t>(Seat)].Scale = 0;
    }
    for (SIM_NeuralEffect* link : PIncomeNeuron->GetInputs())
        link->Scale = 0;
    for (SIM_VoterType* group : Groups)
    {
        // Both of the voter's links from the group in its table: read and set in place.
        const size_t index = static_cast<size_t>(group->Index);
        if (group->Index >= 0 && index < GroupFlags.size() && (GroupFlags[index] & LINK_GROUP) &&
            (GroupFlags[index] & LINK_INCOME))
        {
            const size_t seat = static_cast<size_t>(Seat);
            const float raw = group->VoterLinks[seat].Scale;
            const float weighed = Clamp01(raw + group->Frequency.Value);
            group->VoterIncomeLinks[seat].Scale = group->BComputedMembership ? raw : weighed;
        }
        else
            SetIncomeScale(group, GetMembership(group));
    }
}

std::array<std::pair<SIM_VoterType*, float>, 3> SIM_Voter::IncomeBands(const SIM_VoterManager& manager) const
{
    return {{{manager.Poor, InnatePoor}, {manager.MiddleIncome, InnateMiddle}, {manager.Wealthy, InnateWealthy}}};
}

bool SIM_Voter::SettleIncomeFromTables(const SIM_VoterManager& manager, const GroupTables& tables, float& value)
{
    if (!HasIncomeInTables())
        return false;
    float combined = 0;
    const bool walked = PIncome->Mode == 1 ? WalkGroupTables<false, true, true>(manager, tables, combined)
                                           : WalkGroupTables<false, true, false>(manager, tables, combined);
    if (!walked)
        return false;
    value = FinishIncomeFromTables(manager, combined);
    return true;
}

float SIM_Voter::FinishIncomeFromTables(const SIM_VoterManager& manager, float combined)
{
    for (const auto& [band, scale] : IncomeBands(manager))
    {
        if (SIM_VoterLink* link = GetIncomeLink(band))
            link->Scale = scale;
    }
    return PIncome->SettleCombined(combined);
}

void SIM_Voter::CalculateIncome(SIM_VoterManager& manager, const GroupTables* tables, const float* combined)
{
    if (!PIncomeNeuron)
        return;
    float v = 0;
    if (combined)
        v = FinishIncomeFromTables(manager, *combined);
    else if (!(tables ? SettleIncomeFromTables(manager, *tables, v)
                      : HasIncomeInTables() && SettleIncomeFromTables(manager, GroupTables::Read(manager), v)))
    {
        RefreshIncomeInputs();
        for (const auto& [band, scale] : IncomeBands(manager))
        {
            if (band)
                SetIncomeScale(band, scale);
        }
        v = PIncomeNeuron->CalculateValue();
    }
    Income = Clamp01(v + InnateIncome);
}

void SIM_Voter::UpdateIncome(bool queue)
{
    UpdateIncome(queue, nullptr, nullptr);
}

void SIM_Voter::UpdateIncome(bool queue, const GroupTables* tables, const float* combined)
{
    if (!PIncomeNeuron)
        return;
    SIM_VoterManager& manager = SIM_GetVoterManager();
    CalculateIncome(manager, tables, combined);
    const float threshold = manager.MembershipThreshold;

    if (queue)
    {
        Queue(false, manager.Wealthy);
        Queue(false, manager.MiddleIncome);
        Queue(false, manager.Poor);
    }
    float p = Clamp01(GetSineMembership(-0.3f, 0.3f, Income));
    float m = Clamp01(GetSineMembership(0.2f, 0.8f, Income));
    float w = Clamp01(GetSineMembership(0.7f, 1.3f, Income));
    if (p > m && p > w)
    {
        JoinIncomeBand(manager.Poor, p, threshold, queue);
        RemoveFromIncomeGroup(manager.MiddleIncome);
        RemoveFromIncomeGroup(manager.Wealthy);
    }
    else if (m >= p && m >= w)
    {
        RemoveFromIncomeGroup(manager.Poor);
        JoinIncomeBand(manager.MiddleIncome, m, threshold, queue);
        RemoveFromIncomeGroup(manager.Wealthy);
    }
    else if (w > m && w > p)
    {
        RemoveFromIncomeGroup(manager.Poor);
        RemoveFromIncomeGroup(manager.MiddleIncome);
        JoinIncomeBand(manager.Wealthy, w, threshold, queue);
    }
}

void SIM_Voter::AddToIncomeGroup(SIM_VoterType* group, float x)
{
    JoinIncomeBand(group, x, SIM_GetVoterManager().MembershipThreshold, true);
}

void SIM_Voter::JoinIncomeBand(SIM_VoterType* group, float x, float threshold, bool queue)
{
    if (!group)
        return;
    if (queue)
        Queue(true, group);
    SetLinkScale(group, Clamp01(threshold + (1 - threshold) * x));
}

void SIM_Voter::RemoveFromIncomeGroup(SIM_VoterType* group)
{
    SetLinkScale(group, 0);
}

float SIM_Voter::GroupEffect(const SIM_VoterType* group, const SIM_VoterLink& link)
{
    if (group->BComputedMembership)
        return link.GetEffect();
    float unscaled;
    if (link.Scale != 0)
        unscaled = link.GetEffect() / link.Scale;
    else
    {
        bool finite = true;
        unscaled = link.CalcEffectFunction(finite);
        if (!finite)
            ReportLink("the formula's value", group, false);
    }
    if (!group->BActive)
        unscaled = 0;
    // Every member group of every voter passes here: the report is reached only for its case.
    const float effect = unscaled * Clamp01(link.Scale + group->Frequency.Value);
    return std::isfinite(effect) ? effect : Finite(effect, "a group's effect on a voter");
}

float SIM_Voter::CalculateValue()
{
    Value = Mode == 1 ? 1.0f : 0.0f;
    const std::vector<SIM_VoterType*>& groups = SIM_GetVoterManager().Groups;
    const size_t count = std::min(GroupFlags.size(), groups.size());
    const size_t seat = static_cast<size_t>(Seat);
    // The neural pass reaches the voters in seat order, as the turn's walk does: the entries of
    // the voters a few seats on are asked for now, four seats to a line, as the walk asks.
    if (seat % 4 == 0)
    {
        for (size_t g = 0; g < count; ++g)
        {
            const std::vector<SIM_VoterLink>& links = groups[g]->VoterLinks;
            if (seat + SEATS_AHEAD + 3 < links.size())
            {
                __builtin_prefetch(links.data() + seat + SEATS_AHEAD);
                __builtin_prefetch(links.data() + seat + SEATS_AHEAD + 3);
            }
        }
    }
    if (GroupFlags.size() <= MASK_GROUPS)
    {
        // The links that apply, those of the voter's own groups, by their bits in index order.
        for (uint64_t mask = AppliedMask; mask != 0; mask &= mask - 1)
        {
            const size_t g = static_cast<size_t>(std::countr_zero(mask));
            if (g >= count)
                break;
            const SIM_VoterType* group = groups[g];
            CombineEffect(GroupEffect(group, group->VoterLinks[seat]), group->BActive);
        }
    }
    else
    {
        for (size_t g = 0; g < count; ++g)
        {
            // Applicable when the group is among the voter's groups.
            if ((GroupFlags[g] & (LINK_GROUP | MEMBER)) != (LINK_GROUP | MEMBER))
                continue;
            const SIM_VoterType* group = groups[g];
            CombineEffect(GroupEffect(group, group->VoterLinks[seat]), group->BActive);
        }
    }
    CombineInputs();
    return SettleValue();
}

bool SIM_Voter::IsApplicable(SIM_NeuralEffect* link)
{
    if (!SIM_IsVoterGroup(link->PHost))
        return true;
    return IsInGroup(static_cast<const SIM_VoterType*>(link->PHost));
}

float SIM_Voter::GetEffect(SIM_NeuralEffect* link)
{
    if (!SIM_IsVoterGroup(link->PHost))
        return link->GetEffect();
    const SIM_VoterType* group = static_cast<const SIM_VoterType*>(link->PHost);
    if (group->BComputedMembership)
        return link->GetEffect();
    // The membership weight replaces the raw weight. A link of weight 0 (a member through the
    // group's frequency alone) has no effect to divide: its formula's own value is used.
    float unscaled = link->Scale != 0 ? link->GetEffect() / link->Scale : link->CalcEffectFunction();
    if (!link->PHost->BActive)
        unscaled = 0;
    return Finite(unscaled * Clamp01(link->Scale + group->Frequency.Value), "a group's effect on a voter");
}

SIM_Voter::ApprovalInputs SIM_Voter::ApprovalInputs::Read()
{
    ApprovalInputs inputs;
    inputs.BCampaign = SIM_IsCampaignEnabled();
    // Read only where the approval reads them, as each voter did before.
    if (inputs.BCampaign)
        inputs.ReadTerms();
    return inputs;
}

void SIM_Voter::ApprovalInputs::ReadTerms()
{
    Perceptions = SIM_GetPerceptions().TotalImpact;
    Funding = SIM_GetFundraising().RelativeSpend;
    Ministers = SIM_GetElections().GetMinisterEffect();
    BEducationLink = !(Perceptions == 0 && Funding == 0 && Ministers == 0) &&
                     APP_GetOptions().GetBool("EDUCATION_VOTE_LINK");
    if (BEducationLink)
        Education = EducationValue();
}

float SIM_Voter::UnclampedApproval(const ApprovalInputs& inputs, float& perceptions, float& funding,
                                   float& ministers, bool& terms) const
{
    float a = (Value + 1) * 0.5f;
    terms = inputs.BCampaign && GetCampaignTerms(inputs, perceptions, funding, ministers);
    if (terms)
        a += perceptions + funding + ministers;
    return a;
}

float SIM_Voter::ApprovalFromOpinion(const ApprovalInputs& inputs) const
{
    float g = 0, f = 0, h = 0;
    bool terms = false;
    return Clamp01(UnclampedApproval(inputs, g, f, h, terms));
}

void SIM_Voter::CalculateApproval(const ApprovalInputs& inputs)
{
    float g = 0, f = 0, h = 0;
    bool terms = false;
    const float a = UnclampedApproval(inputs, g, f, h, terms);
    if (terms && BCountingVotes)
    {
        SIM_ElectionResults& results = SIM_GetElectionResults();
        if (a >= 0.5f)
        {
            float d = a - 0.5f;
            results.PerceptionVotesGained += g >= d;
            results.FundingVotesGained += f >= d;
            results.MinisterVotesGained += h >= d;
        }
        else
        {
            float d = 0.5f - a;
            results.PerceptionVotesLost += -g >= d;
            results.FundingVotesLost += -f >= d;
            results.MinisterVotesLost += -h >= d;
        }
    }
    Approval = Clamp01(a);
}

bool SIM_Voter::GetCampaignTerms(const ApprovalInputs& inputs, float& perceptions, float& funding,
                                 float& ministers) const
{
    perceptions = inputs.Perceptions;
    funding = inputs.Funding;
    ministers = inputs.Ministers;
    if (perceptions == 0 && funding == 0 && ministers == 0)
        return false;
    if (inputs.BEducationLink)
    {
        float incomeValue = PIncomeNeuron ? PIncomeNeuron->Value : 0;
        float factor = Clamp01(1 - (incomeValue * 0.5f + 0.5f) * inputs.Education);
        perceptions *= factor;
        funding *= factor;
        ministers *= factor;
    }
    return true;
}

void SIM_Voter::ConsiderPartyMembership(int steps)
{
    const PartyTuning& t = Tuning();
    float a = Approval;
    float n = static_cast<float>(steps);
    if (a < t.OppositionIncreaseBelow && PlayerSympathy <= 0)
        OppositionSympathy = Clamp01(OppositionSympathy + t.OppositionGain * n);
    if (a > t.OppositionDecreaseAbove)
        OppositionSympathy = Clamp01(OppositionSympathy - t.OppositionDecay * n);
    if (a > t.PlayerIncreaseAbove && OppositionSympathy <= 0)
        PlayerSympathy = Clamp01(PlayerSympathy + t.PlayerGain * n);
    if (a < t.PlayerDecreaseBelow)
        PlayerSympathy = Clamp01(PlayerSympathy - t.PlayerDecay * n);

    SIM_PartyManager& parties = SIM_GetPartyManager();
    if (!PParty)
    {
        // One party at most: with both join thresholds below 0.1 both tests could hold.
        if (OppositionSympathy > t.OppositionJoin && PlayerSympathy <= 0.1f &&
            parties.OppositionParty)
        {
            PParty = parties.OppositionParty;
            PParty->AddVoter(this);
        }
        else if (PlayerSympathy > t.PlayerJoin && OppositionSympathy <= 0.1f &&
                 parties.PlayerParty)
        {
            PParty = parties.PlayerParty;
            PParty->AddVoter(this);
        }
    }
    if (PParty && PParty == parties.OppositionParty)
    {
        if (OppositionSympathy < t.OppositionLeave)
        {
            PParty->RemoveVoter(this);
            PParty = nullptr;
        }
    }
    else if (PParty && PParty == parties.PlayerParty)
    {
        if (PlayerSympathy < t.PlayerLeave)
        {
            PParty->RemoveVoter(this);
            PParty = nullptr;
        }
    }
}

SIM_Voter::OrganisationBounds SIM_Voter::OrganisationBounds::Read()
{
    OrganisationBounds bounds;
    bounds.MaxProtestApproval = -INFINITY;
    bounds.MinProtestMilitancy = INFINITY;
    bounds.MinExtremistRadicalisation = INFINITY;
    bounds.MinExtremistMilitancy = INFINITY;
    bool numbers = true;
    for (const SIM_PressureGroupBase* group : SIM_GetPressureGroups().Groups)
    {
        if (group->OrganisationType == SIM_PressureGroupBase::ORGANISATION_PROTEST)
        {
            const SIM_PressureGroup* protest = static_cast<const SIM_PressureGroup*>(group);
            numbers &= !std::isnan(protest->ApprovalThreshold) && !std::isnan(protest->MilitancyThreshold);
            bounds.MaxProtestApproval = std::max(bounds.MaxProtestApproval, protest->ApprovalThreshold);
            bounds.MinProtestMilitancy = std::min(bounds.MinProtestMilitancy, protest->MilitancyThreshold);
        }
        else if (group->OrganisationType == SIM_PressureGroupBase::ORGANISATION_EXTREMIST)
        {
            const SIM_ExtremistGroup* extremist = static_cast<const SIM_ExtremistGroup*>(group);
            numbers &= !std::isnan(extremist->RadicalisationToJoin) && !std::isnan(extremist->MilitancyThreshold);
            bounds.MinExtremistRadicalisation =
                std::min(bounds.MinExtremistRadicalisation, extremist->RadicalisationToJoin);
            bounds.MinExtremistMilitancy = std::min(bounds.MinExtremistMilitancy, extremist->MilitancyThreshold);
        }
    }
    // A threshold that is not a number compares like none of the bounds: no voter is passed over.
    bounds.BValid = numbers;
    return bounds;
}

void SIM_Voter::ConsiderOrganisationMemberships(const OrganisationBounds& bounds)
{
    // A voter in no organisation leaves none; it joins a protest group only within that group's
    // approval and militancy thresholds, and an extremist group only beyond its radicalisation
    // and militancy thresholds.
    if (bounds.BValid && Organisations.empty() &&
        !((Approval <= bounds.MaxProtestApproval) & (Militancy >= bounds.MinProtestMilitancy)) &&
        !((Radicalisation > bounds.MinExtremistRadicalisation) & (Militancy > bounds.MinExtremistMilitancy)))
        return;
    std::vector<SIM_PressureGroupBase*>& groups = SIM_GetPressureGroups().Groups;
    // Most voters neither belong to an organisation nor may join it (too content, too calm or
    // not radical enough): that is seen here, and the rest is weighed as ever.
    for (size_t i = 0; i < groups.size(); ++i)
    {
        SIM_PressureGroupBase* group = groups[i];
        const bool member = IsInOrganisation(group);
        if (group->OrganisationType == SIM_PressureGroupBase::ORGANISATION_PROTEST)
        {
            SIM_PressureGroup* protest = static_cast<SIM_PressureGroup*>(group);
            if (member | ((Approval <= protest->ApprovalThreshold) & (Militancy >= protest->MilitancyThreshold)))
                ConsiderProtestGroup(protest);
        }
        else if (group->OrganisationType == SIM_PressureGroupBase::ORGANISATION_EXTREMIST)
        {
            const SIM_ExtremistGroup* extremist = static_cast<const SIM_ExtremistGroup*>(group);
            if (member || (Radicalisation > extremist->RadicalisationToJoin &&
                           Militancy > extremist->MilitancyThreshold))
                ConsiderExtremistGroup(static_cast<SIM_ExtremistGroup*>(group));
        }
    }
}

void SIM_Voter::ConsiderProtestGroup(SIM_PressureGroup* group)
{
    if (!group)
        return;
    const bool inBase = group->BaseGroup && IsInGroup(group->BaseGroup);
    const bool member = IsInOrganisation(group);
    // Chosen without a branch on each test: a member leaves, or a voter may join, seldom.
    const bool leaves = member & ((Approval >= group->ApprovalThreshold) | !inBase);
    const bool mayJoin = !member & inBase & (Approval <= group->ApprovalThreshold) &
                         (Militancy >= group->MilitancyThreshold);
    if (leaves)
    {
        group->Leave(this);
        Organisations.erase(std::remove(Organisations.begin(), Organisations.end(), group), Organisations.end());
    }
    else if (mayJoin && group->IsSuitableForJoining(this))
    {
        group->Join(this);
        Organisations.push_back(group);
    }
}

void SIM_Voter::ConsiderExtremistGroup(SIM_ExtremistGroup* group)
{
    if (!group)
        return;
    // The parent is looked up by name only where it decides: most voters are too calm for it.
    const auto inParent = [&]
    {
        SIM_PressureGroupBase* parent = SIM_GetPressureGroups().GetGroup(group->ParentGroup);
        return parent && IsInOrganisation(parent);
    };
    if (IsInOrganisation(group))
    {
        if (!(Radicalisation >= group->RadicalisationToLeave && inParent()))
        {
            group->Leave(this);
            Organisations.erase(std::remove(Organisations.begin(), Organisations.end(), group),
                                Organisations.end());
        }
    }
    else if (Radicalisation > group->RadicalisationToJoin && Militancy > group->MilitancyThreshold &&
             inParent())
    {
        group->Join(this);
        Organisations.push_back(group);
    }
}

void SIM_Voter::ChangeRadicalisation(float x)
{
    Radicalisation = Clamp01(Radicalisation + Militancy * x);
}

float SIM_Voter::GetVoteChance() const
{
    if (SIM_GetMissionOptions().IsOptionActive("COMPULSORY_VOTING") || PParty)
        return 1;
    float a = Approval;
    float d = a > 0.5f ? a - 0.5f : 0.5f - a;
    SIM_PartyManager& parties = SIM_GetPartyManager();
    SIM_Party* party = a >= 0.5f ? parties.PlayerParty : parties.OppositionParty;
    float strength = party ? party->ActivistStrength : 0;
    return std::min(1.0f, std::max(0.0f, strength * 0.2f + (0.4f * Engagement + 0.4f * 2 * d)));
}

float SIM_Voter::GetEffectiveApproval(float approval) const
{
    if (PParty && PParty->Opposition)
        return std::min(0.49f, approval);
    if (PParty && !PParty->Opposition && approval < 0.51f)
        return 0.51f;
    return approval;
}

bool SIM_Voter::WouldVoteForPlayer(float approval) const
{
    return GetEffectiveApproval(approval) > 0.5f;
}

int32_t SIM_Voter::SideFor(float approval) const
{
    return GetEffectiveApproval(approval) >= 0.5f ? VOTE_PLAYER : VOTE_OPPOSITION;
}

int32_t SIM_Voter::VoteForDraw(float draw) const
{
    if (!(draw < GetVoteChance()))
        return VOTE_ABSTAINED;
    return SideFor(ApprovalFromOpinion(ApprovalInputs::Read()));
}

void SIM_Voter::CastVote()
{
    CalculateVoteChance();
    LastVote = VoteForDraw(GRandom::RandUnitFloat());
    // The approval voted with stays, and the campaign's terms that carried the ballot are tallied.
    if (LastVote != VOTE_ABSTAINED)
        CalculateApproval();
}

float SIM_Voter::CalcEffectOfNeuron(SIM_Neuron* neuron)
{
    return Finite(SumOverMemberGroups(*this, neuron,
                                      [&](SIM_NeuralEffect* link, const SIM_VoterType*)
                                      { return GetEffect(link); }),
                  "an estimated effect");
}

float SIM_Voter::CalcPotentialPolicyEffect(SIM_Neuron* policy)
{
    const auto term = [&](SIM_NeuralEffect* link, const SIM_VoterType* group)
    {
        float e = link->EffectForInput(0.5f);
        if (group->BComputedMembership)
            return e;
        return link->Scale != 0 ? e / link->Scale * GetMembership(group) : 0.0f;
    };
    return Finite(SumOverMemberGroups(*this, policy, term), "an estimated effect");
}

float SIM_Voter::CalcPotentialChangeEffect(SIM_Neuron* neuron, float x)
{
    const auto term = [&](SIM_NeuralEffect* link, const SIM_VoterType* group)
    {
        float change = link->EffectForInput(x) - link->GetEffect();
        if (group->BComputedMembership)
            return change * GetMembership(group);
        return link->Scale != 0 ? change / link->Scale * GetMembership(group) : 0.0f;
    };
    return Finite(SumOverMemberGroups(*this, neuron, term), "an estimated effect");
}

SIM_VoterType* SIM_Voter::GetStrongestGroup() const
{
    std::vector<SIM_VoterType*> candidates;
    float best = 0;
    for (SIM_VoterType* group : Groups)
    {
        if (group->Name == "_All_")
            continue;
        float weight = GetMembership(group);
        if (weight > best)
        {
            candidates.assign(1, group);
            best = weight;
        }
        else if (weight == best)
            candidates.push_back(group);
    }
    GAssert(!candidates.empty(), __FILE__, __LINE__, "%s", "!candidates.empty()");
    if (candidates.empty())
        return SIM_GetVoterManager().GetVoterTypeByName("_All_");
    return candidates[static_cast<size_t>(GRandom::UIRandomChoice(static_cast<int>(candidates.size())))];
}

void SIM_Voter::GetTopTwoGroups(SIM_VoterType*& first, SIM_VoterType*& second) const
{
    SIM_VoterType* top = nullptr;
    float best = -999;
    for (SIM_VoterType* group : Groups)
    {
        float weight = GetMembership(group);
        if (group->Name != "_All_" && weight > best)
        {
            top = group;
            best = weight;
        }
    }
    if (!top)
        return;
    first = top;
    SIM_VoterType* next = nullptr;
    best = -999;
    for (SIM_VoterType* group : Groups)
    {
        float weight = GetMembership(group);
        if (group->Name != "_All_" && group != top && weight > best)
        {
            next = group;
            best = weight;
        }
    }
    if (next)
        second = next;
}

SIM_Voter::TurnInputs SIM_Voter::TurnInputs::Read()
{
    // No voter's turn calculates a neuron: the globals stay as read for the whole pass.
    return {ApprovalInputs::Read(), OrganisationBounds::Read(), GroupTables::Read(SIM_GetVoterManager()),
            GlobalValue(SIM_Simulation::GLOBAL_LIBERALISM), GlobalValue(SIM_Simulation::GLOBAL_SOCIALISM)};
}

void SIM_Voter::PreSimulatedNextTurn(const TurnInputs& inputs)
{
    // The memberships that the groups' frequencies call for wait for the first turn. The income
    // bands follow the incomes at once, as at the end of every turn: the values that read a
    // band's share (poverty reads the poor's) settle on the country's bands, not on empty ones
    // that the first turn would fill before any decision of the player.
    PendingChanges.clear();
    CalculateApproval(inputs.Approval);
    ConsiderOrganisationMemberships(inputs.Organisations);
    UpdateIncome(true, &inputs.Tables, nullptr);
    ResolvePending();
}

void SIM_Voter::NextTurn(const TurnInputs& inputs)
{
    PendingChanges.clear();
    const SIM_VoterManager& manager = SIM_GetVoterManager();
    ProcessLiberalism(manager, inputs.Liberalism);
    ProcessSocialism(manager, inputs.Socialism);
    // The memberships are weighed and the income links combined in one walk of the tables:
    // what comes between (the organisations, the party) reads neither the income links nor
    // the income, and queues nothing, so the queue and every value are as in two walks.
    float combined = 0;
    bool walked = false;
    if (HasIncomeInTables())
        walked = PIncome->Mode == 1 ? WalkGroupTables<true, true, true>(manager, inputs.Tables, combined)
                                    : WalkGroupTables<true, true, false>(manager, inputs.Tables, combined);
    else
        WalkGroupTables<true, false, false>(manager, inputs.Tables, combined);
    ReconsiderOtherInputs(manager);
    ConsiderOrganisationMemberships(inputs.Organisations);
    ConsiderPartyMembership(1);
    UpdateIncome(true, &inputs.Tables, walked ? &combined : nullptr);
    CalculateApproval(inputs.Approval);
    // Applied at the end of the turn, as a reload of the end-of-turn autosave would, so that the
    // memberships a turn leaves do not depend on whether the autosave is on.
    ResolvePending();
}

void SIM_Voter::PreLoad()
{
    const std::vector<SIM_VoterType*>& groups = SIM_GetVoterManager().Groups;
    if (AddAllGroupLinks(groups))
        return;
    ReserveGroupLinks(groups.size());
    for (SIM_VoterType* group : groups)
        group->CreateDummyLink(this, 0);
}

bool SIM_Voter::AddAllGroupLinks(const std::vector<SIM_VoterType*>& groups)
{
    // A load makes some two thousand voters' links from every group, each voter fresh from the
    // pool and every table as long as the others: the links are laid down in one go, exactly as
    // one CreateDummyLink per group would leave them (weight 0, input 1). Anything else goes the
    // group-by-group way.
    if (Seat >= 0 || LinkedGroups != 0 || GroupFlags.size() != 0 || AppliedMask != 0 || groups.empty())
        return false;
    const size_t seat = groups[0]->LinkedVoters.size();
    for (size_t g = 0; g < groups.size(); ++g)
    {
        const SIM_VoterType* group = groups[g];
        if (group->Index != static_cast<int32_t>(g) || group->LinkedVoters.size() != seat ||
            group->VoterLinks.size() != seat || group->VoterIncomeLinks.size() != seat ||
            group->BHasIncomeLink.size() != seat)
            return false;
    }
    Seat = static_cast<int32_t>(seat);
    LinkedGroups = static_cast<int32_t>(groups.size());
    // No group is among the voter's groups yet, so none applies to its opinion: the mask stays 0.
    GroupFlags.resize(groups.size(), PIncomeNeuron ? (LINK_GROUP | LINK_INCOME) : LINK_GROUP);
    SIM_VoterLink link;
    link.Scale = 0;
    const uint8_t income = PIncomeNeuron != nullptr;
    for (SIM_VoterType* group : groups)
    {
        group->LinkedVoters.push_back(this);
        group->VoterLinks.push_back(link);
        group->VoterIncomeLinks.push_back(link);
        group->BHasIncomeLink.push_back(income);
    }
    return true;
}

void SIM_Voter::PostLoad()
{
    SIM_VoterManager& manager = SIM_GetVoterManager();
    PostLoad(manager, GroupTables::Read(manager), ApprovalInputs::Read());
}

void SIM_Voter::PostLoad(SIM_VoterManager& manager, const GroupTables& tables, const ApprovalInputs& approval)
{
    float unused = 0;
    WalkGroupTables<true, false, false>(manager, tables, unused);
    ReconsiderOtherInputs(manager);
    // The saved game holds no income: it follows again from the groups' incomes, which came back
    // with it and reached the income links, through the weights the turn gave those links. The
    // income bands' memberships came back with the saved game and stay as they are.
    RefreshIncomeInputs();
    if (PIncomeNeuron)
    {
        const std::vector<SIM_VoterType*>& groups = manager.Groups;
        for (size_t g = 0; g < GroupFlags.size() && g < groups.size(); ++g)
        {
            if (SIM_VoterLink* link = GetIncomeLink(groups[g]))
            {
                if (const char* problem = link->CalculateCurrentEffect(groups[g]->Income.BActive))
                    ReportLink(problem, groups[g], true);
            }
        }
        for (SIM_NeuralEffect* link : PIncomeNeuron->GetInputs())
            link->CalculateCurrentEffect();
    }
    CalculateIncome(manager, &tables, nullptr);
    ResolvePending();
    CalculateApproval(approval);
}
