#pragma once
// One simulated voter: a neuron of kind NEURON_VOTER whose value, -1..1, is the voter's opinion
// of the government, the sum over its voter groups of the group's happiness times its weight
// in the group. A voter also carries innate traits drawn when it is made (militancy,
// engagement, income position, economic and social leaning), a current income, an approval
// derived from its opinion, sympathies for both parties, memberships of a party and of protest
// and extremist groups, and its last vote.
//
// Voters live in the voter factory's pool and are never deleted during a game.

#include "SIM_Neuron.h"

#include <cstdint>
#include <string>
#include <vector>

class SIM_ExtremistGroup;
class SIM_Party;
class SIM_Policy;
class SIM_PressureGroup;
class SIM_PressureGroupBase;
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
    // The voter's link from the group, as GetInputFromHost finds it, and the link from the
    // group's income neuron into the voter's income neuron, as the income neuron's
    // GetInputFromHost finds it; null where there is none. Constant time for the groups of the
    // voter manager's list.
    SIM_NeuralEffect* GetGroupLink(const SIM_VoterType* group) const;
    SIM_NeuralEffect* GetIncomeLink(const SIM_VoterType* group) const;
    // Called by SIM_VoterType::CreateDummyLink with the two links it made.
    void AddGroupLinks(const SIM_VoterType* group, SIM_NeuralEffect* link, SIM_NeuralEffect* income);
    // No test for duplicates.
    void JoinGroup(SIM_VoterType* group);
    // Removes every occurrence.
    void LeaveGroup(SIM_VoterType* group);
    // The raw weight for a group with the computed-membership flag; otherwise the raw weight
    // plus the group's frequency value, within 0..1.
    float GetMembership(const SIM_VoterType* group) const;

    void ProcessLiberalism();
    void ProcessSocialism();
    void RationaliseInputs();
    void ReconsiderVoterGroupMemberships();
    // Applies the queued changes, then empties the queue. A join of a group the voter already
    // belongs to and a leave of one it does not belong to change nothing.
    void ResolvePending();
    void SkewMilitancy(const SIM_VoterType* young, const SIM_VoterType* retired);

    // The income from the income links, without the band memberships that follow from it.
    void CalculateIncome();
    void UpdateIncome();
    void AddToIncomeGroup(SIM_VoterType* group, float x);
    void RefreshIncomeInputs();
    void RemoveFromIncomeGroup(SIM_VoterType* group);

    bool IsApplicable(SIM_NeuralEffect* link) override;
    float GetEffect(SIM_NeuralEffect* link) override;

    void CalculateApproval();
    // Sympathies, then joining or leaving a party; steps is 1 per turn, 10 at a new game. A
    // voter joins at most one party in one call.
    void ConsiderPartyMembership(int steps);
    void ConsiderOrganisationMemberships();
    void ConsiderProtestGroup(SIM_PressureGroup* group);
    void ConsiderExtremistGroup(SIM_ExtremistGroup* group);
    bool IsInOrganisation(const SIM_PressureGroupBase* group) const;
    void ChangeRadicalisation(float x);

    void CalculateVoteChance();
    float GetEffectiveApproval() const;
    bool WillVoteForPlayer() const;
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

    void PreSimulatedNextTurn();
    // Ends by applying the changes it queued.
    void NextTurn();
    void PreLoad();
    void PostLoad();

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
    SIM_Neuron* PIncomeNeuron = nullptr; // owned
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
    std::vector<VGCHANGE> PendingChanges;

    // Set by the election count while it asks the voters for their votes.
    static inline bool BCountingVotes = false;

  private:
    // By the group's index in the voter manager's list: whether the group is among Groups, and
    // the links GetGroupLink and GetIncomeLink answer with (null: searched instead).
    std::vector<bool> Membership;
    std::vector<SIM_NeuralEffect*> GroupLinks;
    std::vector<SIM_NeuralEffect*> IncomeLinks;

    void Queue(bool join, SIM_VoterType* group);
    void SetLinkScale(const SIM_VoterType* group, float scale);
    void ResetFields();
};
