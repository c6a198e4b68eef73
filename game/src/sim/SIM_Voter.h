#pragma once
// One simulated voter: a neuron of kind NEURON_VOTER whose value, -1..1, is the voter's opinion
// of the government, the sum over its voter groups of the group's happiness times its weight
// in the group. A voter also carries innate traits drawn when it is made (militancy,
// engagement, income position, economic and social leaning), a current income, an approval
// derived from its opinion, sympathies for both parties, memberships of a party and of protest
// and extremist groups, and its last vote.
//
// Voters live in the voter factory's pool and are never deleted during a game.

#include "SIM_InlineList.h"
#include "SIM_Neuron.h"
#include "SIM_VoterLink.h"
#include "SIM_VoterIncome.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class SIM_ExtremistGroup;
class SIM_Party;
class SIM_Policy;
class SIM_PressureGroup;
class SIM_PressureGroupBase;
class SIM_VoterIncome;
class SIM_VoterManager;
class SIM_VoterType;

class SIM_Voter : public SIM_Neuron
{
  public:
    enum VOTE : int32_t
    {
        VOTE_PLAYER = 0,
        VOTE_OPPOSITION = 1,
        VOTE_ABSTAINED = 2,
    };

    // A queued group change: a join (true) or a leave (false).
    struct VGCHANGE
    {
        bool BJoin = false;
        SIM_VoterType* PType = nullptr;
    };
    static constexpr size_t QUEUED_INLINE = 6;

    SIM_Voter();
    ~SIM_Voter() override;

    // Makes a pool slot a fresh voter, with a new income neuron.
    void OnConstruction();
    // Releases a pool slot: its income neuron, its place in the model, its queue. The model's
    // links are gone by then (the link pool is emptied first), so no link is touched.
    void OnDestruction();

    // Draws the innate traits and the name and adds the voter to the model.
    void Initialise();
    std::string GetFullName() const;
    void CacheInnateIncomes();

    bool IsInGroup(const SIM_VoterType* group) const;

    // The voter's links from the voter groups (SIM_VoterLink), kept in each group's tables at the
    // voter's seat (SIM_VoterType::VoterLinks) and found by the group's index in the voter
    // manager's list: the link from the group into the voter and the link from the group's
    // income neuron into the voter's income neuron. They come before every other input of the
    // voter and of its income neuron, in the order of the groups. Null where the voter has no
    // such link.
    SIM_VoterLink* GetGroupLink(const SIM_VoterType* group);
    const SIM_VoterLink* GetGroupLink(const SIM_VoterType* group) const;
    SIM_VoterLink* GetIncomeLink(const SIM_VoterType* group);
    // The tables' length; by index, as above.
    size_t GetGroupLinkCount() const { return GroupFlags.size(); }
    // Room for the links from that many groups, made one group at a time; the length is kept.
    void ReserveGroupLinks(size_t groups) { GroupFlags.reserve(groups); }
    SIM_VoterLink* GetGroupLinkAt(size_t index);
    const SIM_VoterLink* GetGroupLinkAt(size_t index) const;
    SIM_VoterLink* GetIncomeLinkAt(size_t index);
    const SIM_VoterLink* GetIncomeLinkAt(size_t index) const;
    // The two links of SIM_VoterType::CreateDummyLink, weight as their scale and 1 as their
    // input (the income link only with an income neuron), kept in the group's tables at the
    // voter's seat. False, and nothing made, when the group is outside the voter manager's list,
    // the voter has its links already or its seat is taken there: the caller makes ordinary
    // links then.
    bool AddGroupLinks(SIM_VoterType* group, float weight);
    // The group at that index goes, and its tables with it: the voter has no links from it.
    void ForgetGroupLinks(size_t index);
    // AddGroupLinks with weight 0 for every group of the list at once, for a fresh voter whose
    // seat is free in every group's tables; false, with nothing made, otherwise.
    bool AddAllGroupLinks(const std::vector<SIM_VoterType*>& groups);
    // A number of a link of the tables that was not finite: reported once for the voter.
    void ReportLink(const char* problem, const SIM_VoterType* group, bool income);
    // The income links' effects combined into a value as the neuron rule combines inputs (mode
    // 1: a product over the links from active hosts; otherwise a sum), for the income neuron.
    float CombineIncomeLinks(float value, int32_t mode) const;
    // The raw weight, the scale of the voter's first link from the group; false without one.
    bool GetRawWeight(const SIM_VoterType* group, float& weight) const;
    bool SetRawWeight(const SIM_VoterType* group, float weight);
    // SetRawWeight for a link in the group's tables, and whether the voter is among the group's
    // members, from one look at the voter's flags for the group; false, with nothing set, where
    // the voter has no link from the group in its tables.
    bool SetTableWeight(SIM_VoterType* group, float weight, bool& member)
    {
        const size_t index = static_cast<size_t>(group->Index);
        if (group->Index < 0 || index >= GroupFlags.size() || !(GroupFlags[index] & LINK_GROUP))
            return false;
        group->VoterLinks[static_cast<size_t>(Seat)].Scale = weight;
        member = GroupFlags[index] & MEMBER;
        return true;
    }
    // No test for duplicates.
    void JoinGroup(SIM_VoterType* group);
    // Removes every occurrence.
    void LeaveGroup(SIM_VoterType* group);
    // The raw weight for a group with the computed-membership flag; otherwise the raw weight
    // plus the group's frequency value, within 0..1.
    float GetMembership(const SIM_VoterType* group) const;

    // The manager is passed in: every voter of every turn passes here.
    void ProcessLiberalism(const SIM_VoterManager& manager);
    void ProcessSocialism(const SIM_VoterManager& manager);
    // The same with the global value given, read once for a pass over the voters.
    void ProcessLiberalism(const SIM_VoterManager& manager, float liberalism);
    void ProcessSocialism(const SIM_VoterManager& manager, float socialism);
    void RationaliseInputs();
    void ReconsiderVoterGroupMemberships() { ReconsiderVoterGroupMemberships(SIM_GetVoterManager()); }
    void ReconsiderVoterGroupMemberships(const SIM_VoterManager& manager);
    // Applies the queued changes, then empties the queue. A join of a group the voter already
    // belongs to and a leave of one it does not belong to change nothing.
    void ResolvePending();
    void SkewMilitancy(const SIM_VoterType* young, const SIM_VoterType* retired);

    // The income from the income links, without the band memberships that follow from it.
    void CalculateIncome() { CalculateIncome(SIM_GetVoterManager()); }
    // Ends queueing the income band's join and the other bands' leaves, unless queue is false.
    void UpdateIncome(bool queue = true);
    void AddToIncomeGroup(SIM_VoterType* group, float x);
    void RefreshIncomeInputs();
    void RemoveFromIncomeGroup(SIM_VoterType* group);

    // The neuron rule with the links from the groups first.
    float CalculateValue() override;
    bool IsApplicable(SIM_NeuralEffect* link) override;
    float GetEffect(SIM_NeuralEffect* link) override;

    // What every voter's approval weighs alike: the campaign's three terms before a voter's own
    // scaling and what that scaling reads. Nothing a voter's turn does changes them, so a pass
    // over all the voters reads them once.
    struct ApprovalInputs
    {
        bool BCampaign = false;
        float Perceptions = 0;
        float Funding = 0;
        float Ministers = 0;
        bool BEducationLink = false; // the option "EDUCATION_VOTE_LINK"
        float Education = 0;         // read only with the option
        static ApprovalInputs Read();
        // The terms and the scaling's inputs, campaign or not.
        void ReadTerms();
    };

    void CalculateApproval() { CalculateApproval(ApprovalInputs::Read()); }
    void CalculateApproval(const ApprovalInputs& inputs);
    // The approval that the voter's present opinion gives, as CalculateApproval works it out,
    // without storing it or counting it for the election.
    float ApprovalFromOpinion(const ApprovalInputs& inputs) const;
    // The campaign terms of the approval (perceptions, funding, ministers), each scaled down for
    // the educated and the better off when the option "EDUCATION_VOTE_LINK" links them; false
    // when all three are 0 before scaling, and then they are not added. The screens that explain
    // a voter's approval read them here.
    bool GetCampaignTerms(float& perceptions, float& funding, float& ministers) const
    {
        ApprovalInputs inputs;
        inputs.ReadTerms();
        return GetCampaignTerms(inputs, perceptions, funding, ministers);
    }
    bool GetCampaignTerms(const ApprovalInputs& inputs, float& perceptions, float& funding,
                          float& ministers) const;
    // Sympathies, then joining or leaving a party; steps is 1 per turn, 10 at a new game. A
    // voter joins at most one party in one call.
    void ConsiderPartyMembership(int steps);
    // Over all the organisations, the easiest terms to join one: a voter in none who meets
    // none of them joins none, and is passed over. Read once for a pass over the voters (the
    // terms are read with the organisations and never change); without them (BValid false)
    // every voter is weighed.
    struct OrganisationBounds
    {
        bool BValid = false;
        float MaxProtestApproval = 0;
        float MinProtestMilitancy = 0;
        float MinExtremistRadicalisation = 0;
        float MinExtremistMilitancy = 0;
        static OrganisationBounds Read();
    };
    void ConsiderOrganisationMemberships() { ConsiderOrganisationMemberships(OrganisationBounds{}); }
    void ConsiderOrganisationMemberships(const OrganisationBounds& bounds);
    void ConsiderProtestGroup(SIM_PressureGroup* group);
    void ConsiderExtremistGroup(SIM_ExtremistGroup* group);
    bool IsInOrganisation(const SIM_PressureGroupBase* group) const
    {
        // Asked of every voter for every organisation every turn; most voters belong to none.
        for (const SIM_PressureGroupBase* joined : Organisations)
        {
            if (joined == group)
                return true;
        }
        return false;
    }
    void ChangeRadicalisation(float x);

    // The chance that the voter goes to the polls: certain under compulsory voting or for a
    // party's member, else from its engagement, how far its approval leans and the activists of
    // the party it leans to.
    float GetVoteChance() const;
    void CalculateVoteChance() { VoteChance = GetVoteChance(); }
    float GetEffectiveApproval() const { return GetEffectiveApproval(Approval); }
    // What a party holds a member's given approval to.
    float GetEffectiveApproval(float approval) const;
    bool WillVoteForPlayer() const { return WouldVoteForPlayer(Approval); }
    bool WouldVoteForPlayer(float approval) const;
    // The side a ballot cast with this approval goes to: the player's from 0.5 up, as the
    // voter's party holds it (the polls count exactly 0.5 for nobody, the ballot for the player).
    int32_t SideFor(float approval) const;
    // The vote for a unit draw, as the count casts it, changing nothing: abstained unless the
    // draw falls below the vote chance (a draw equal to it abstains), else the side of the
    // approval the voter's opinion gives at that moment. The count and its voter queue both vote
    // by it.
    int32_t VoteForDraw(float draw) const;
    // The count's ballot: the vote for the game's next draw, kept in LastVote; a voter who
    // votes keeps the approval it voted with.
    void CastVote();

    // Estimates over a neuron's links into the voter's groups.
    float CalcEffectOfNeuron(SIM_Neuron* neuron);
    float CalcPotentialPolicyEffect(SIM_Neuron* policy);
    float CalcPotentialChangeEffect(SIM_Neuron* neuron, float x);

    // The voter's strongest group other than "_All_", ties broken with the interface stream;
    // "_All_" itself when the voter has no other group.
    SIM_VoterType* GetStrongestGroup() const;
    // Outputs left as they were when there is no such group.
    void GetTopTwoGroups(SIM_VoterType*& first, SIM_VoterType*& second) const;

    // What a walk of the groups' tables reads of each group of the voter manager's list, in its
    // order: gathered once for a pass over the voters, as nothing a voter's turn does changes
    // it (no neuron is calculated and no table grows during the pass).
    struct GroupTables
    {
        struct Row
        {
            SIM_VoterType* PGroup = nullptr;
            SIM_VoterLink* PLinks = nullptr;       // the group's VoterLinks
            SIM_VoterLink* PIncomeLinks = nullptr; // and VoterIncomeLinks
            float Frequency = 0;                   // the frequency neuron's value
            bool BComputedMembership = false;
            bool BIncomeActive = false; // the group's income neuron
        };
        std::vector<Row> Rows;
        size_t Seats = 0; // the shortest table's length
        static GroupTables Read(const SIM_VoterManager& manager);
    };

    // A pass of the new game's pre-calculation: the group changes a turn would queue are left
    // out, as the pre-calculation never applies them.
    // What a pass over all the voters reads once for them all.
    struct TurnInputs
    {
        ApprovalInputs Approval;
        OrganisationBounds Organisations;
        GroupTables Tables;
        // The global liberalism and socialism that every voter's axes weigh.
        float Liberalism = 0;
        float Socialism = 0;
        static TurnInputs Read();
    };
    // Asks for what a voter's turn reads of the voter's own fields before the pass gets there.
    // (Not the lists they point to: reading a voter's fields for that, a few voters on, waits on
    // memory itself.)
    void PrefetchFields() const
    {
        PrefetchForPass();
        // The voter's own fields and the first lines of its income neuron, which lives inside it.
        for (const char* at = reinterpret_cast<const char*>(&GroupFlags);
             at < reinterpret_cast<const char*>(&IncomeStorage) + INCOME_FIELDS; at += 64)
            __builtin_prefetch(at, 1);
    }
    void PreSimulatedNextTurn() { PreSimulatedNextTurn(TurnInputs::Read()); }
    void PreSimulatedNextTurn(const TurnInputs& inputs);
    // Ends by applying the changes it queued.
    void NextTurn() { NextTurn(TurnInputs::Read()); }
    void NextTurn(const TurnInputs& inputs);
    void PreLoad();
    void PostLoad();
    // The same with what every voter's post-load step reads alike, read once for a pass over
    // the voters: no voter's step calculates a neuron or grows a group's tables.
    void PostLoad(SIM_VoterManager& manager, const GroupTables& tables, const ApprovalInputs& approval);

  private:
    // What the neural pass reads of a voter besides its neuron's fields comes first, the turn's
    // own fields after it, in one run of cache lines that the pass over the voters asks for ahead.
    // By the group's index in the voter manager's list; the game's groups fit inside the voter.
    SIM_InlineList<uint8_t, 32> GroupFlags;
    // The voter's place in every group's tables (SIM_VoterType::VoterLinks); -1 before its first
    // links.
    int32_t Seat = -1;
    int32_t LinkedGroups = 0; // the groups the voter has links from
    // Bit g set when the voter has a link from group g and the group is among its groups: the
    // links its opinion sums. Kept while there are no more groups than bits (MASK_GROUPS).
    uint64_t AppliedMask = 0;

  public:
    std::vector<SIM_PressureGroupBase*> Organisations; // in order of joining
    // In order of joining; changed through JoinGroup and LeaveGroup alone, which keep the index
    // behind IsInGroup.
    std::vector<SIM_VoterType*> Groups;
    float Militancy = 0;
    float VoteChance = 0;
    float Engagement = 0;
    float InnateIncome = 0;
    float InnateSocialism = 0;
    float InnateLiberalism = 0;
    float Approval = 0;
    SIM_Neuron* PIncomeNeuron = nullptr; // the voter's own, in IncomeStorage
    float Income = 0;
    int32_t Gender = 0; // 0 female, 1 male
    SIM_Party* PParty = nullptr;
    float OppositionSympathy = 0;
    float PlayerSympathy = 0;
    int32_t LastVote = VOTE_ABSTAINED;
    float InnatePoor = 0;
    float InnateMiddle = 0;
    float InnateWealthy = 0;
    float Radicalisation = 0;
    int32_t ForenameIndex = 0;
    int32_t SurnameIndex = 0;
    // A turn queues a few changes (the income bands' three leaves and one join, now and then a
    // group's): room for them inside the voter.
    SIM_InlineList<VGCHANGE, QUEUED_INLINE> PendingChanges;

    // Set by the election count while it asks the voters for their votes.
    static inline bool BCountingVotes = false;

  private:
    enum GROUP_FLAG : uint8_t
    {
        LINK_GROUP = 1,  // the voter has a link from the group in the group's tables
        LINK_INCOME = 2, // and one from its income neuron into the voter's income neuron
        MEMBER = 4,      // the group is among Groups
    };

    bool BReportedLinkNonFinite = false;

    uint8_t& FlagsAt(size_t index)
    {
        // The tables grow one group at a time, the next one nearly always.
        if (index == GroupFlags.size())
            GroupFlags.push_back(0);
        else if (index > GroupFlags.size())
            GroupFlags.resize(index + 1, 0);
        return GroupFlags[index];
    }
    bool IsInGroupAt(size_t index) const { return index < GroupFlags.size() && (GroupFlags[index] & MEMBER); }
    static constexpr size_t MASK_GROUPS = 64;
    void UpdateAppliedMask(size_t index)
    {
        if (index >= MASK_GROUPS)
            return;
        const uint64_t bit = uint64_t(1) << index;
        const bool applies = (GroupFlags[index] & (LINK_GROUP | MEMBER)) == (LINK_GROUP | MEMBER);
        AppliedMask = applies ? (AppliedMask | bit) : (AppliedMask & ~bit);
    }

    // The approval before it is clamped to 0..1; terms tells whether the campaign's terms
    // (perceptions, funding, ministers) were added, and gives them.
    float UnclampedApproval(const ApprovalInputs& inputs, float& perceptions, float& funding,
                            float& ministers, bool& terms) const;

    // The effect of the link from the group, as GetEffect gives it for a link from a group.
    [[gnu::always_inline]] inline float GroupEffect(const SIM_VoterType* group, const SIM_VoterLink& link);

    // SIM_VoterType::ForceVoter, its usual case here: the weight set in the group's table, where
    // the side of the threshold agrees with the membership. Any other goes to ForceVoter, which
    // sets the same weight again and makes the change.
    void ForceAxis(SIM_VoterType* group, float weight, float threshold)
    {
        bool member = false;
        if (!SetTableWeight(group, weight, member) || (weight > threshold) != member) [[unlikely]]
            group->ForceVoter(this, weight, threshold);
    }
    // Inline: every voter queues its income bands every turn, and the queue keeps its memory.
    void Queue(bool join, SIM_VoterType* group)
    {
        if (group)
        {
            VGCHANGE& change = PendingChanges.emplace_back();
            change.BJoin = join;
            change.PType = group;
        }
    }
    void SetLinkScale(const SIM_VoterType* group, float scale);
    // The scale of the income neuron's first link from the group's income neuron.
    void SetIncomeScale(const SIM_VoterType* group, float scale);
    // CalculateIncome's income neuron value in one walk of the tables: the links' effects
    // combined as CombineIncomeLinks does, and the scales of RefreshIncomeInputs and of the
    // bands set, for the usual voter whose every group and band link sits in them; false, with
    // the walk's scales left for the general way to overwrite, for any other.
    bool SettleIncomeFromTables(const SIM_VoterManager& manager, const GroupTables& tables, float& value);
    // The voter whose income links all sit in the tables (SettleIncomeFromTables may serve it).
    bool HasIncomeInTables() const { return PIncome && PIncome == PIncomeNeuron && PIncome->GetInputs().empty(); }
    // One walk of the tables over the groups in order. With Reconsider, the changes of
    // membership the groups' weights call for are queued, as ReconsiderVoterGroupMemberships
    // queues them for the tables' links. With Income, the income links' effects are combined
    // (a product with Product) into combined and their scales set, as SettleIncomeFromTables
    // does before the bands; false then when the voter's groups are not all in the tables.
    template <bool Reconsider, bool Income, bool Product>
    bool WalkGroupTables(const SIM_VoterManager& manager, const GroupTables& tables, float& combined);
    // ReconsiderVoterGroupMemberships for the links outside the tables.
    void ReconsiderOtherInputs(const SIM_VoterManager& manager);
    // The rest of SettleIncomeFromTables once the walk has combined the links: the bands' scales
    // and the income neuron's value.
    float FinishIncomeFromTables(const SIM_VoterManager& manager, float combined);
    // With combined, the income links as a walk of the tables has combined them this turn;
    // tables, when given, read for the pass.
    void CalculateIncome(SIM_VoterManager& manager, const GroupTables* tables = nullptr,
                         const float* combined = nullptr);
    void UpdateIncome(bool queue, const GroupTables* tables, const float* combined);
    // AddToIncomeGroup with the manager's threshold given; the join is queued only with queue.
    void JoinIncomeBand(SIM_VoterType* group, float x, float threshold, bool queue);
    // The three income bands with the voter's innate weight in each, in the order they are set:
    // they weigh in by the innate position, whatever the memberships.
    std::array<std::pair<SIM_VoterType*, float>, 3> IncomeBands(const SIM_VoterManager& manager) const;
    SIM_VoterIncome* PIncome = nullptr; // PIncomeNeuron as made by OnConstruction
    // The income neuron lives in the voter, beside it in the pool: every pass over the voters
    // reaches it, and one of its own on the heap would be a miss of the cache for each.
    std::optional<SIM_VoterIncome> IncomeStorage;
    // How much of the income neuron a turn reads: its neuron's fields up to the links into it.
    static constexpr size_t INCOME_FIELDS = 128;
    void ResetFields();
};

inline bool SIM_Voter::IsInGroup(const SIM_VoterType* group) const
{
    if (group && group->Index >= 0)
        return IsInGroupAt(static_cast<size_t>(group->Index));
    return std::find(Groups.begin(), Groups.end(), group) != Groups.end();
}
