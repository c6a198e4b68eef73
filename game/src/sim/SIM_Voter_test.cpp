#include "SIM_Voter.h"

#include "APP_ModSupport.h"
#include "ElectorateTestSupport.h"
#include "GRandom.h"
#include "SIM_ElectionResults.h"
#include "SIM_ExtremistGroup.h"
#include "SIM_MissionOptions.h"
#include "SIM_Names.h"
#include "SIM_NeuralEffect.h"
#include "SIM_NeuralFactory.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_Perceptions.h"
#include "SIM_PressureGroup.h"
#include "SIM_PressureGroupManager.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <gtest/gtest.h>

#include <cmath>

using testsupport::ElectorateTest;

namespace
{
const char* const READERS_GROUP = "#,Readers,Readers,x,r.dds,0,0,0,x,\"1,2,3,4\",#\n";

class VoterTest : public ElectorateTest
{
  protected:
    // A voter whose groups and weights are set by the test alone.
    SIM_Voter* Lone(const std::string& extraRows = "")
    {
        EXPECT_TRUE(Build(extraRows, 1));
        return Voter(0);
    }

    // The voter's opinion with that group as its only group.
    static float OpinionFrom(SIM_Voter* voter, SIM_VoterType* group)
    {
        SetGroups(voter, {group});
        return voter->CalculateValue();
    }

    static void SetIncome(SIM_Voter* voter, float income)
    {
        voter->InnateIncome = income;
        voter->CacheInnateIncomes();
    }

    // "Readers Unite", the readers' protest group, and "Red Pages", its extremist wing; the
    // test puts them in the manager's list in the order it needs.
    struct ReadersOrganisations
    {
        SIM_PressureGroup* Protest;
        SIM_ExtremistGroup* Extremist;
    };
    static ReadersOrganisations MakeReadersOrganisations(SIM_VoterType* readers)
    {
        auto* protest = new SIM_PressureGroup();
        protest->Name = "Readers Unite";
        protest->BaseGroup = readers;
        protest->ApprovalThreshold = 0.4f;
        protest->MilitancyThreshold = 0.6f;
        protest->Influences.push_back({readers, 1});
        auto* extremist = new SIM_ExtremistGroup();
        extremist->Name = "Red Pages";
        extremist->ParentGroup = "Readers Unite";
        extremist->MilitancyThreshold = 0.7f;
        extremist->RadicalisationToJoin = 0.5f;
        extremist->RadicalisationToLeave = 0.3f;
        return {protest, extremist};
    }
};
} // namespace

TEST_F(VoterTest, IncomeChoosesOneBandWithAWeightOfAtLeastTheThreshold)
{
    struct Case
    {
        float Income;
        const char* Band;
        float Strength; // the band's sine membership at that income
    };
    const Case cases[] = {
        {0.27f, "MiddleIncome", 0.3584f},
        {0.1f, "Poor", 0.866f},
        {0.9f, "Wealthy", 0.866f},
        {0.5f, "MiddleIncome", 1},
    };
    SIM_Voter* voter = Lone();
    for (const Case& c : cases)
    {
        SetIncome(voter, c.Income);
        voter->PendingChanges.clear();
        voter->UpdateIncome();
        EXPECT_FLOAT_EQ(voter->Income, c.Income);
        // Leaves of the three bands, then the join of the chosen one.
        ASSERT_EQ(voter->PendingChanges.size(), 4u);
        EXPECT_EQ(voter->PendingChanges[0].PType, Group("Wealthy"));
        EXPECT_EQ(voter->PendingChanges[2].PType, Group("Poor"));
        EXPECT_TRUE(voter->PendingChanges[3].BJoin);
        EXPECT_EQ(voter->PendingChanges[3].PType, Group(c.Band));
        for (const char* band : {"Poor", "MiddleIncome", "Wealthy"})
        {
            float expected = band == std::string(c.Band) ? T + (1 - T) * c.Strength : 0;
            EXPECT_NEAR(RawWeight(voter, Group(band)), expected, 1e-3) << c.Income << " " << band;
        }
        voter->ResolvePending();
        EXPECT_TRUE(IsMember(Group(c.Band), voter)) << c.Income;
        for (const char* band : {"Poor", "MiddleIncome", "Wealthy"})
        {
            if (band != std::string(c.Band))
            {
                EXPECT_FALSE(voter->IsInGroup(Group(band))) << c.Income << " " << band;
            }
        }
    }
}

TEST_F(VoterTest, QueuedMembershipsAreSettledAtTheEndOfTheTurn)
{
    SIM_Voter* voter = Lone(READERS_GROUP);
    SIM_VoterType* readers = Group("Readers");
    voter->GetGroupLink(readers)->Scale = 0.25f;
    readers->Frequency.Base = 0.3f;
    readers->Frequency.CalculateValue();

    // 0.25 + 0.3 reaches the threshold 0.5: a join is queued, not made.
    voter->ReconsiderVoterGroupMemberships();
    ASSERT_EQ(voter->PendingChanges.size(), 1u);
    EXPECT_TRUE(voter->PendingChanges[0].BJoin);
    EXPECT_FALSE(voter->IsInGroup(readers));

    voter->NextTurn();
    EXPECT_TRUE(IsMember(readers, voter));
    EXPECT_TRUE(voter->PendingChanges.empty());
    // A member through the frequency: its weight is the raw weight plus the frequency.
    EXPECT_FLOAT_EQ(voter->GetMembership(readers), 0.55f);

    readers->Frequency.Base = 0;
    readers->Frequency.CalculateValue();
    voter->NextTurn();
    EXPECT_FALSE(voter->IsInGroup(readers));
    EXPECT_TRUE(readers->Members.empty());

    // The pre-calculation leaves the join that a frequency calls for to the first turn, while
    // the voter's income band follows its income at once, as at the end of a turn: the values
    // that read a band's share settle on the bands the first turn finds.
    readers->Frequency.Base = 0.3f;
    readers->Frequency.CalculateValue();
    for (float income : {0.1f, 0.9f, 0.5f})
    {
        SetIncome(voter, income);
        for (int pass = 0; pass < 33; ++pass)
            voter->PreSimulatedNextTurn();
        EXPECT_FALSE(voter->IsInGroup(readers)) << income;
        EXPECT_TRUE(voter->PendingChanges.empty()) << income;
        const std::string band = income < 0.3f ? "Poor" : income > 0.7f ? "Wealthy" : "MiddleIncome";
        for (const char* each : {"Poor", "MiddleIncome", "Wealthy"})
            EXPECT_EQ(IsMember(Group(each), voter), each == band) << income << " " << each;
    }
}

// A turn weighs the memberships and combines the income links in one walk of the groups'
// tables; it must leave a voter exactly as the same steps taken one after another do: for the
// usual voter, and for one with a link from a group outside its tables (the general way).
TEST_F(VoterTest, ATurnLeavesAVoterAsItsStepsOneAfterAnotherDo)
{
    ASSERT_TRUE(Build(READERS_GROUP, 4));
    SIM_VoterType* readers = Group("Readers");
    readers->Frequency.Base = 0.3f;
    readers->Frequency.CalculateValue();
    const std::vector<SIM_VoterType*>& groups = SIM_GetVoterManager().Groups;
    for (const bool outside : {false, true})
    {
        SCOPED_TRACE(outside ? "a link outside the tables" : "every link in the tables");
        SIM_Voter* walked = Voter(outside ? 2 : 0);
        SIM_Voter* stepped = Voter(outside ? 3 : 1);
        for (SIM_Voter* voter : {walked, stepped})
        {
            voter->InnateIncome = 0.62f;
            voter->CacheInnateIncomes();
            voter->InnateSocialism = 0.7f;
            voter->InnateLiberalism = 0.2f;
            voter->Militancy = 0.4f;
            voter->Approval = 0.45f;
            voter->PendingChanges.clear();
            // The wealthy are left; the income links carry effects of their own, as a push would
            // have left them.
            std::vector<SIM_VoterType*> members;
            for (size_t g = 0; g < groups.size(); ++g)
            {
                voter->GetGroupLink(groups[g])->Scale = 0.1f + 0.03f * static_cast<float>(g);
                voter->GetIncomeLink(groups[g])->Effect = 0.01f * static_cast<float>(g) - 0.05f;
                if (groups[g] != readers && g % 2 == 0)
                    members.push_back(groups[g]);
            }
            // Readers joins through the frequency: by the table's link, or, where the voter has a
            // link from the group outside the tables, by that one alone.
            voter->GetGroupLink(readers)->Scale = outside ? 0.1f : 0.25f;
            members.push_back(Group("Wealthy"));
            SetGroups(voter, members);
            if (outside)
            {
                SIM_GetNeuralFactory().CreateEffect()->Initialise(readers, voter, 0.6f, 1);
                SIM_GetNeuralFactory().CreateEffect()->Initialise(&readers->Income, voter->PIncomeNeuron, 0.6f, 1);
            }
        }

        walked->NextTurn();

        const SIM_VoterManager& manager = SIM_GetVoterManager();
        stepped->PendingChanges.clear();
        stepped->ProcessLiberalism(manager);
        stepped->ProcessSocialism(manager);
        stepped->ReconsiderVoterGroupMemberships();
        stepped->ConsiderOrganisationMemberships();
        stepped->ConsiderPartyMembership(1);
        stepped->UpdateIncome();
        stepped->CalculateApproval();
        stepped->ResolvePending();

        EXPECT_EQ(walked->Groups, stepped->Groups);
        EXPECT_EQ(walked->Income, stepped->Income);
        EXPECT_EQ(walked->PIncomeNeuron->Value, stepped->PIncomeNeuron->Value);
        EXPECT_EQ(walked->Approval, stepped->Approval);
        for (SIM_VoterType* group : groups)
        {
            EXPECT_EQ(walked->GetGroupLink(group)->Scale, stepped->GetGroupLink(group)->Scale) << group->Name;
            EXPECT_EQ(walked->GetIncomeLink(group)->Scale, stepped->GetIncomeLink(group)->Scale) << group->Name;
        }
        EXPECT_TRUE(walked->IsInGroup(readers));
    }
}

TEST_F(VoterTest, ResolvingNeverMakesAVoterAMemberTwice)
{
    SIM_Voter* voter = Lone(READERS_GROUP);
    SIM_VoterType* readers = Group("Readers");
    SIM_VoterType* middle = Group("MiddleIncome");
    voter->ResolvePending();
    ASSERT_FALSE(voter->IsInGroup(readers));
    voter->PendingChanges = {{true, readers}, {true, readers}, {false, middle}, {true, middle}};
    bool wasMiddle = voter->IsInGroup(middle);
    voter->ResolvePending();
    EXPECT_TRUE(IsMember(readers, voter));
    EXPECT_TRUE(IsMember(middle, voter)) << wasMiddle;
    voter->PendingChanges = {{true, readers}, {false, readers}};
    voter->ResolvePending();
    EXPECT_FALSE(voter->IsInGroup(readers));
    EXPECT_TRUE(readers->Members.empty());
}

TEST_F(VoterTest, AdjustersRaiseLaterLinksOnly)
{
    SIM_Voter* voter = Lone("#,X,X,x,x.dds,0,0,0,x,\"1,2,3,4\",#,\"Z,0.2\"\n"
                            "#,Y,Y,x,y.dds,0,0,0,x,\"1,2,3,4\",#,\"X,0.6\",\"W,0.7\"\n"
                            "#,W,W,x,w.dds,0,0,0,x,\"1,2,3,4\",#,\"Z,0.3\"\n"
                            "#,Z,Z,x,z.dds,0,0,0,x,\"1,2,3,4\",#\n");
    voter->GetGroupLink(Group("X"))->Scale = 0.1f;
    voter->GetGroupLink(Group("Y"))->Scale = 0.8f;
    voter->GetGroupLink(Group("W"))->Scale = 0.1f;
    voter->GetGroupLink(Group("Z"))->Scale = 0.1f;
    voter->RationaliseInputs();
    // Y raises X, whose link has been passed, and W, whose link comes next and so adds its own.
    EXPECT_FLOAT_EQ(RawWeight(voter, Group("X")), 0.7f);
    EXPECT_FLOAT_EQ(RawWeight(voter, Group("W")), 0.8f);
    EXPECT_FLOAT_EQ(RawWeight(voter, Group("Z")), 0.4f);
    EXPECT_FLOAT_EQ(RawWeight(voter, Group("Y")), 0.8f);
}

TEST_F(VoterTest, OpinionWeighsEachGroupByItsMembership)
{
    SIM_Voter* voter = Lone(READERS_GROUP);
    SIM_VoterType* readers = Group("Readers");
    SIM_VoterLink* link = voter->GetGroupLink(readers);
    readers->Base = 0.4f;
    readers->CalculateValue();
    EXPECT_NEAR(link->GetEffect(), 0.4f * link->Scale, 1e-6);

    // Not a member: the group's link does not apply (its other groups are all at 0).
    ASSERT_FALSE(voter->IsInGroup(readers));
    EXPECT_EQ(voter->CalculateValue(), 0.0f);
    // A member with a raw weight of 0.3 and a frequency of 0.4: the weight becomes 0.7.
    link->Scale = 0.3f;
    link->CalculateCurrentEffect(readers->BActive);
    readers->Frequency.Base = 0.4f;
    readers->Frequency.CalculateValue();
    readers->ForceVoter(voter, 0.9f);
    link->Scale = 0.3f;
    link->CalculateCurrentEffect(readers->BActive);
    EXPECT_NEAR(OpinionFrom(voter, readers), 0.4f * 0.7f, 1e-6);
    // A member through the frequency alone (raw weight 0) gets a finite share, not 0 / 0.
    link->Scale = 0;
    link->CalculateCurrentEffect(readers->BActive);
    EXPECT_NEAR(OpinionFrom(voter, readers), 0.4f * 0.4f, 1e-6);
    // A computed group passes its link's effect through.
    Group("_All_")->Base = -0.2f;
    Group("_All_")->CalculateValue();
    EXPECT_FLOAT_EQ(OpinionFrom(voter, Group("_All_")), -0.2f);
}

TEST_F(VoterTest, VoteChance)
{
    SIM_Voter* voter = Lone();
    SIM_PartyManager& parties = SIM_GetPartyManager();
    struct Case
    {
        float Approval, Engagement, PlayerStrength, OppositionStrength;
        bool Member, Compulsory;
        float Expected;
    };
    const Case cases[] = {
        {0.75f, 0.5f, 0.5f, 0, false, false, 0.5f}, // 0.1 + 0.2 + 0.2
        {0.25f, 0.5f, 0.5f, 1, false, false, 0.6f}, // the opposition's activists for a critic
        {0.5f, 0, 0, 0, false, false, 0},
        {1, 1, 1, 0, false, false, 1}, // 1.4 is cut to 1
        {0.5f, 0, 0, 0, true, false, 1},
        {0.5f, 0, 0, 0, false, true, 1},
    };
    for (const Case& c : cases)
    {
        voter->Approval = c.Approval;
        voter->Engagement = c.Engagement;
        parties.PlayerParty->ActivistStrength = c.PlayerStrength;
        parties.OppositionParty->ActivistStrength = c.OppositionStrength;
        voter->PParty = c.Member ? parties.PlayerParty : nullptr;
        SIM_GetMissionOptions().ActiveOptions.clear();
        if (c.Compulsory)
            SIM_GetMissionOptions().AddOption("COMPULSORY_VOTING");
        voter->CalculateVoteChance();
        EXPECT_NEAR(voter->VoteChance, c.Expected, 1e-6) << c.Approval << " " << c.Engagement;
    }
}

TEST_F(VoterTest, PartyMembershipBoundsTheVote)
{
    SIM_Voter* voter = Lone();
    SIM_PartyManager& parties = SIM_GetPartyManager();
    struct Case
    {
        SIM_Party* Party;
        float Approval, Effective;
        bool Polled;
        int Vote;
    };
    const Case cases[] = {
        {parties.OppositionParty, 0.8f, 0.49f, false, SIM_Voter::VOTE_OPPOSITION},
        {parties.PlayerParty, 0.1f, 0.51f, true, SIM_Voter::VOTE_PLAYER},
        {parties.PlayerParty, 0.7f, 0.7f, true, SIM_Voter::VOTE_PLAYER},
        // Exactly 0.5 votes for the player but does not count for the player in the polls.
        {nullptr, 0.5f, 0.5f, false, SIM_Voter::VOTE_PLAYER},
        {nullptr, 0.3f, 0.3f, false, SIM_Voter::VOTE_OPPOSITION},
    };
    SIM_GetMissionOptions().AddOption("COMPULSORY_VOTING");
    for (const Case& c : cases)
    {
        voter->PParty = c.Party;
        voter->Value = c.Approval * 2 - 1;
        voter->CalculateApproval();
        EXPECT_FLOAT_EQ(voter->Approval, c.Approval);
        EXPECT_FLOAT_EQ(voter->GetEffectiveApproval(), c.Effective);
        EXPECT_EQ(voter->WillVoteForPlayer(), c.Polled) << c.Approval;
        voter->CastVote();
        EXPECT_EQ(voter->LastVote, c.Vote) << c.Approval;
    }
    voter->PParty = nullptr;
    SIM_GetMissionOptions().ActiveOptions.clear();
    voter->Approval = 0.5f;
    voter->Engagement = 0;
    voter->CastVote(); // no chance to vote at all
    EXPECT_EQ(voter->LastVote, SIM_Voter::VOTE_ABSTAINED);
}

// The vote for a draw, the one rule the count's ballots and its voter queue's figures vote by:
// a draw below the vote chance votes, one at it abstains; the side is that of the approval the
// voter's opinion gives at the count, however stale the stored one; nothing of the voter moves.
TEST_F(VoterTest, TheVoteForADrawAbstainsAtTheChanceAndChangesNothing)
{
    SIM_Voter* voter = Lone();
    SIM_PartyManager& parties = SIM_GetPartyManager();
    parties.PlayerParty->ActivistStrength = 0;
    parties.OppositionParty->ActivistStrength = 0;
    struct Case
    {
        const char* Name;
        float Value, Engagement;
        SIM_Party* Party;
        float Below; // how far below the chance the draw falls
        int Vote;
    };
    const Case cases[] = {
        {"just under the chance", 0.5f, 0.5f, nullptr, 1e-6f, SIM_Voter::VOTE_PLAYER},
        {"at the chance", 0.5f, 0.5f, nullptr, 0, SIM_Voter::VOTE_ABSTAINED},
        {"a critic under the chance", -0.5f, 0.5f, nullptr, 1e-6f, SIM_Voter::VOTE_OPPOSITION},
        {"no chance at all, the lowest draw", 0, 0, nullptr, 0, SIM_Voter::VOTE_ABSTAINED},
        {"exactly half for the player", 0, 0.5f, nullptr, 1e-6f, SIM_Voter::VOTE_PLAYER},
        {"a member, however critical", -0.9f, 0, parties.PlayerParty, 1e-6f, SIM_Voter::VOTE_PLAYER},
        {"an opposition member, however content", 0.9f, 0, parties.OppositionParty, 1e-6f,
         SIM_Voter::VOTE_OPPOSITION},
    };
    for (const Case& c : cases)
    {
        voter->PParty = c.Party;
        voter->Value = c.Value;
        voter->Engagement = c.Engagement;
        voter->CalculateApproval();
        const float chance = voter->GetVoteChance();
        // A stored approval that leans the other way by as much (with no activists on either
        // side the chance stays) and a stale chance: the side follows the opinion at the count.
        voter->Approval = 1 - voter->Approval;
        voter->VoteChance = -1;
        const float stale = voter->Approval;
        const float draw = std::max(0.0f, chance - c.Below);
        EXPECT_EQ(voter->VoteForDraw(draw), c.Vote) << c.Name << ", chance " << chance;
        EXPECT_EQ(voter->Approval, stale) << c.Name;
        EXPECT_EQ(voter->VoteChance, -1) << c.Name;
        // The count's ballot is the vote for the draw it takes from the game's stream.
        voter->CalculateApproval();
        const GRandom::Position before = GRandom::GetPosition();
        const float next = GRandom::RandUnitFloat();
        const int expected = voter->VoteForDraw(next);
        GRandom::SetPosition(before);
        voter->CastVote();
        EXPECT_EQ(voter->LastVote, expected) << c.Name;
    }
    voter->PParty = nullptr;
}

TEST_F(VoterTest, SympathiesLeadToOnePartyAtMost)
{
    SIM_Voter* voter = Lone();
    SIM_PartyManager& parties = SIM_GetPartyManager();

    // Ten steps of an unhappy voter at once: 10 x 0.04, clamped once.
    voter->Approval = 0.1f;
    voter->ConsiderPartyMembership(10);
    EXPECT_FLOAT_EQ(voter->OppositionSympathy, 0.4f);
    EXPECT_EQ(voter->PParty, parties.OppositionParty);
    voter->ConsiderPartyMembership(10);
    EXPECT_FLOAT_EQ(voter->OppositionSympathy, 0.8f);
    voter->ConsiderPartyMembership(10);
    EXPECT_FLOAT_EQ(voter->OppositionSympathy, 1.0f);
    EXPECT_EQ(parties.OppositionParty->Members.size(), 1u);

    // A content voter loses the opposition's sympathy and leaves below its threshold.
    voter->Approval = 0.58f;
    voter->ConsiderPartyMembership(33);
    EXPECT_NEAR(voter->OppositionSympathy, 0.01f, 1e-6);
    EXPECT_EQ(voter->PParty, nullptr);
    EXPECT_TRUE(parties.OppositionParty->Members.empty());

    // Player sympathy above 0.1 keeps a voter out of the opposition.
    voter->OppositionSympathy = 0.2f;
    voter->PlayerSympathy = 0.11f;
    voter->Approval = 0.5f;
    voter->ConsiderPartyMembership(1);
    EXPECT_EQ(voter->PParty, nullptr);

    // With both join thresholds below 0.1 both parties could call; the voter joins one.
    voter->OppositionSympathy = 0.08f;
    voter->PlayerSympathy = 0.08f;
    voter->ConsiderPartyMembership(1);
    EXPECT_EQ(voter->PParty, parties.OppositionParty);
    EXPECT_EQ(parties.OppositionParty->Members.size(), 1u);
    EXPECT_TRUE(parties.PlayerParty->Members.empty());
}

TEST_F(VoterTest, StrongestGroups)
{
    SIM_Voter* voter = Lone("#,A,A,x,a.dds,1,0,0,x,\"1,2,3,4\",#\n"
                            "#,B,B,x,b.dds,1,0,0,x,\"1,2,3,4\",#\n"
                            "#,C,C,x,c.dds,1,0,0,x,\"1,2,3,4\",#\n");
    SIM_VoterType* all = Group("_All_");
    SIM_VoterType *a = Group("A"), *b = Group("B"), *c = Group("C");
    SetGroups(voter, {all});
    SIM_VoterType* first = nullptr;
    SIM_VoterType* second = nullptr;
    voter->GetTopTwoGroups(first, second);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    // Nothing but everyone: reported, and everyone it is.
    EXPECT_EQ(voter->GetStrongestGroup(), all);
    EXPECT_EQ(ErrorCount("!candidates.empty()"), 1u);

    SetGroups(voter, {all, a, b, c});
    voter->GetGroupLink(a)->Scale = 0.6f;
    voter->GetGroupLink(b)->Scale = 0.9f;
    voter->GetGroupLink(c)->Scale = 0.9f;
    for (int draw = 0; draw < 20; ++draw)
    {
        SIM_VoterType* strongest = voter->GetStrongestGroup();
        EXPECT_TRUE(strongest == b || strongest == c);
    }
    voter->GetTopTwoGroups(first, second);
    EXPECT_EQ(first, b); // the earlier of a tie
    EXPECT_EQ(second, c);
    SetGroups(voter, {all, a});
    voter->GetTopTwoGroups(first, second);
    EXPECT_EQ(first, a);
    EXPECT_EQ(second, c); // left as it was
    EXPECT_EQ(ErrorCount("!candidates.empty()"), 1u);
}

TEST_F(VoterTest, CampaignTermsAreTalliedWhileVotesAreCounted)
{
    SIM_Voter* voter = Lone();
    APP_ModSupport& mods = APP_GetModSupport();
    mods.EnabledMods.push_back("campaigncraft");
    SIM_ElectionResults& results = SIM_GetElectionResults();
    results = SIM_ElectionResults();
    SIM_Perceptions& perceptions = SIM_GetPerceptions();

    perceptions.TotalImpact = 0.25f;
    voter->Value = -0.1f; // 0.45 before the campaign
    voter->CalculateApproval();
    EXPECT_FLOAT_EQ(voter->Approval, 0.7f);
    EXPECT_EQ(results.PerceptionVotesGained, 0); // not counting

    SIM_Voter::BCountingVotes = true;
    voter->CalculateApproval();
    perceptions.TotalImpact = -0.25f;
    voter->Value = 0.1f; // 0.55, then 0.3
    voter->CalculateApproval();
    SIM_Voter::BCountingVotes = false;
    mods.EnabledMods.pop_back();
    EXPECT_EQ(results.PerceptionVotesGained, 1);
    EXPECT_EQ(results.PerceptionVotesLost, 1);
    EXPECT_EQ(results.FundingVotesGained + results.FundingVotesLost, 0);
    EXPECT_EQ(results.MinisterVotesGained + results.MinisterVotesLost, 0);

    // Without the campaign content the opinion alone counts.
    voter->CalculateApproval();
    EXPECT_FLOAT_EQ(voter->Approval, 0.55f);
}

TEST_F(VoterTest, InnateTraitsNamesAndMilitancy)
{
    testsupport::WriteFile(Game / "names.txt",
                           "[maleforenames]\nTobin\n[femaleforenames]\nMaelis\n[surnames]\nFennimore  \n");
    SIM_GetNames().LoadNames("names.txt");
    ASSERT_TRUE(Build("#,Young,Young,x,y.dds,0,0,0.5,x,\"1,2,3,4\",#\n"
                      "#,Retired,Retired,x,r.dds,0,0,0.5,x,\"1,2,3,4\",#\n",
                      200));
    int women = 0;
    for (SIM_Voter* voter : SIM_GetVoterManager().Voters)
    {
        EXPECT_GE(voter->Engagement, 0.5f); // apathy 0.5
        EXPECT_LE(voter->Engagement, 1.0f);
        for (float trait :
             {voter->Militancy, voter->InnateIncome, voter->InnateSocialism, voter->InnateLiberalism})
        {
            EXPECT_GE(trait, 0.0f);
            EXPECT_LE(trait, 1.0f);
        }
        EXPECT_EQ(voter->GetFullName(), voter->Gender == 0 ? "Maelis Fennimore" : "Tobin Fennimore");
        women += voter->Gender == 0;
    }
    EXPECT_GT(women, 60);
    EXPECT_LT(women, 140);

    SIM_Voter* voter = Voter(0);
    SetGroups(voter, {Group("Young"), Group("Retired")});
    voter->Militancy = 0.5f;
    voter->SkewMilitancy(Group("Young"), Group("Retired"));
    EXPECT_FLOAT_EQ(voter->Militancy, 0.7f); // the young skew wins
    SetGroups(voter, {Group("Retired")});
    voter->SkewMilitancy(Group("Young"), Group("Retired"));
    EXPECT_FLOAT_EQ(voter->Militancy, 0.35f);
    voter->Militancy = 0.9f;
    SetGroups(voter, {Group("Young")});
    voter->SkewMilitancy(Group("Young"), nullptr);
    EXPECT_FLOAT_EQ(voter->Militancy, 1.0f);
}

TEST_F(VoterTest, ProtestAndExtremistGroups)
{
    SIM_Voter* voter = Lone(READERS_GROUP);
    SIM_VoterType* readers = Group("Readers");
    const auto [protest, extremist] = MakeReadersOrganisations(readers);
    SIM_GetPressureGroups().Groups = {extremist, protest};

    readers->ForceVoter(voter, 0.9f);
    voter->Approval = 0.4f;
    voter->ConsiderProtestGroup(protest); // joins at the threshold...
    EXPECT_TRUE(voter->IsInOrganisation(protest));
    voter->ConsiderProtestGroup(protest); // ...and leaves at it
    EXPECT_FALSE(voter->IsInOrganisation(protest));
    voter->Approval = 0.3f;
    voter->Militancy = 0.8f;
    voter->Radicalisation = 0.6f;
    // The extremists come first in the list: the voter must be a protester before it joins them.
    voter->ConsiderOrganisationMemberships();
    EXPECT_EQ(voter->Organisations, std::vector<SIM_PressureGroupBase*>{protest});
    voter->ConsiderOrganisationMemberships();
    EXPECT_EQ(voter->Organisations, (std::vector<SIM_PressureGroupBase*>{protest, extremist}));
    EXPECT_EQ(extremist->Members, std::vector<SIM_Voter*>{voter});

    voter->ChangeRadicalisation(-0.5f); // 0.6 - 0.8 x 0.5
    voter->ConsiderOrganisationMemberships();
    EXPECT_FALSE(voter->IsInOrganisation(extremist));
    EXPECT_TRUE(extremist->Members.empty());

    voter->Approval = 0.45f;
    voter->ConsiderOrganisationMemberships();
    EXPECT_TRUE(voter->Organisations.empty());
    EXPECT_TRUE(protest->Members.empty());

    // Unsuitable (0.9 x 0.2 is not above 0.2), or outside the base group: no joining.
    voter->Approval = 0.1f;
    protest->Influences[0].Weight = 0.2f;
    voter->ConsiderProtestGroup(protest);
    EXPECT_FALSE(voter->IsInOrganisation(protest));
    protest->Influences[0].Weight = 1;
    readers->ForceVoter(voter, 0.2f);
    voter->ConsiderProtestGroup(protest);
    EXPECT_FALSE(voter->IsInOrganisation(protest));
}

TEST_F(VoterTest, TheOrganisationsBoundsPassOverOnlyVotersWhoCouldChangeNothing)
{
    SIM_Voter* voter = Lone(READERS_GROUP);
    SIM_VoterType* readers = Group("Readers");
    const auto [protest, extremist] = MakeReadersOrganisations(readers);
    SIM_GetPressureGroups().Groups = {protest, extremist};
    readers->ForceVoter(voter, 0.9f);

    const SIM_Voter::OrganisationBounds bounds = SIM_Voter::OrganisationBounds::Read();
    ASSERT_TRUE(bounds.BValid);
    struct Case
    {
        float Approval, Militancy, Radicalisation;
        bool BProtester;
    };
    // At each threshold, and just beyond it; a protester outside every bound still leaves.
    const Case cases[] = {
        {0.4f, 0.6f, 0, false},   {0.41f, 0.6f, 0, false}, {0.4f, 0.59f, 0, false}, {0.9f, 0.1f, 0, false},
        {0.9f, 0.71f, 0.51f, false}, {0.9f, 0.7f, 0.51f, false}, {0.9f, 0.1f, 0, true}, {0.3f, 0.8f, 0.6f, true},
    };
    for (const Case& c : cases)
    {
        std::vector<SIM_PressureGroupBase*> outcomes[2];
        for (int bounded = 0; bounded < 2; ++bounded)
        {
            voter->Approval = c.Approval;
            voter->Militancy = c.Militancy;
            voter->Radicalisation = c.Radicalisation;
            voter->Organisations.clear();
            protest->Members.clear();
            extremist->Members.clear();
            if (c.BProtester)
            {
                voter->Organisations.push_back(protest);
                protest->Members.push_back(voter);
            }
            if (bounded)
                voter->ConsiderOrganisationMemberships(bounds);
            else
                voter->ConsiderOrganisationMemberships();
            outcomes[bounded] = voter->Organisations;
        }
        EXPECT_EQ(outcomes[1], outcomes[0]) << c.Approval << " " << c.Militancy << " " << c.Radicalisation;
    }
    // A threshold that is no number leaves no voter out.
    protest->ApprovalThreshold = NAN;
    EXPECT_FALSE(SIM_Voter::OrganisationBounds::Read().BValid);
}

TEST_F(VoterTest, EstimatesOfANeuronsEffect)
{
    SIM_Voter* voter = Lone(READERS_GROUP);
    SIM_VoterType* readers = Group("Readers");
    SIM_VoterType* all = Group("_All_");
    SIM_Neuron* policy = MakeNeuron("Libraries", NEURON_POLICY, true);
    SIM_NeuralEffect* toReaders = Link(policy, readers, "0+(0.4*x)");
    SIM_NeuralEffect* toAll = Link(policy, all, "0-(0.2*x)");
    policy->Base = 1;
    policy->CalculateValue();
    EXPECT_FLOAT_EQ(toReaders->GetEffect(), 0.4f);

    // Only the groups the voter belongs to count.
    EXPECT_FLOAT_EQ(voter->CalcEffectOfNeuron(policy), -0.2f);
    readers->ForceVoter(voter, 0.75f);
    EXPECT_FLOAT_EQ(voter->CalcEffectOfNeuron(policy), 0.2f);
    // At half its setting, weighted by the membership for an ordinary group.
    EXPECT_FLOAT_EQ(voter->CalcPotentialPolicyEffect(policy), 0.2f * 0.75f - 0.1f);
    // Moving the input to 0: the change of each link, weighted by the membership.
    EXPECT_FLOAT_EQ(voter->CalcPotentialChangeEffect(policy, 0), -0.4f * 0.75f + 0.2f * 1);
    EXPECT_FLOAT_EQ(toAll->GetEffect(), -0.2f); // the predictions leave the links as they were
}

TEST_F(VoterTest, TheRulesAtTheirBoundaries)
{
    SIM_Voter* voter = Lone(READERS_GROUP);
    SIM_PartyManager& parties = SIM_GetPartyManager();
    SIM_VoterType* readers = Group("Readers");
    SIM_VoterLink* link = voter->GetGroupLink(readers);
    ASSERT_FLOAT_EQ(T, 0.5f);

    // Vote chance: at exactly 0.5 the player's activists call the voter, just below the
    // opposition's (0.2 x strength + 0.4 x engagement + 0.4 x 2d).
    struct Chance
    {
        float Approval, Player, Opposition, Expected;
    };
    const Chance chances[] = {
        {0.5f, 1, 0, 0.2f}, {0.5f, 0, 1, 0}, {0.4f, 0, 1, 0.28f}, {0.4f, 1, 0, 0.08f}};
    SIM_GetMissionOptions().ActiveOptions.clear();
    voter->PParty = nullptr;
    voter->Engagement = 0;
    for (const Chance& c : chances)
    {
        voter->Approval = c.Approval;
        parties.PlayerParty->ActivistStrength = c.Player;
        parties.OppositionParty->ActivistStrength = c.Opposition;
        voter->CalculateVoteChance();
        EXPECT_NEAR(voter->VoteChance, c.Expected, 1e-6) << c.Approval << " " << c.Player;
    }

    // A party member's approval as the vote and the polls see it.
    struct Member
    {
        SIM_Party* Party;
        float Approval, Effective;
    };
    const Member members[] = {
        {parties.PlayerParty, 0.51f, 0.51f},     {parties.PlayerParty, 0.509f, 0.51f},
        {parties.PlayerParty, 0.52f, 0.52f},     {parties.OppositionParty, 0.49f, 0.49f},
        {parties.OppositionParty, 0.495f, 0.49f}, {parties.OppositionParty, 0.3f, 0.3f},
    };
    for (const Member& m : members)
    {
        voter->PParty = m.Party;
        voter->Approval = m.Approval;
        EXPECT_FLOAT_EQ(voter->GetEffectiveApproval(), m.Effective) << m.Approval;
    }
    voter->PParty = nullptr;

    // Joining: a weight equal to the threshold joins, one just below does not.
    for (float frequency : {0.25f, 0.2499f})
    {
        link->Scale = 0.25f;
        readers->Frequency.Base = frequency;
        readers->Frequency.CalculateValue();
        voter->PendingChanges.clear();
        voter->ReconsiderVoterGroupMemberships();
        const bool joins = !voter->PendingChanges.empty() && voter->PendingChanges.back().BJoin &&
                           voter->PendingChanges.back().PType == readers;
        EXPECT_EQ(joins, frequency == 0.25f) << frequency;
    }

    // A member's weight in the effect is clamped to 1: raw 0.8 and frequency 0.4 count as 1.
    readers->ForceVoter(voter, 0.9f);
    readers->Frequency.Base = 0.4f;
    readers->Frequency.CalculateValue();
    readers->Base = 0.5f;
    readers->CalculateValue();
    link->Scale = 0.8f;
    link->CalculateCurrentEffect(readers->BActive);
    EXPECT_NEAR(OpinionFrom(voter, readers), 0.5f, 1e-6);
}

TEST_F(VoterTest, AnAdjusterAppliesFromAWeightEqualToTheThreshold)
{
    for (float weight : {0.5f, 0.49f})
    {
        SIM_Voter* voter = Lone("#,X,X,x,x.dds,0,0,0,x,\"1,2,3,4\",#\n"
                                "#,Y,Y,x,y.dds,0,0,0,x,\"1,2,3,4\",#,\"X,0.2\"\n");
        voter->GetGroupLink(Group("X"))->Scale = 0.1f;
        voter->GetGroupLink(Group("Y"))->Scale = weight;
        voter->RationaliseInputs();
        EXPECT_FLOAT_EQ(RawWeight(voter, Group("X")), weight == 0.5f ? 0.3f : 0.1f) << weight;
    }
}

TEST_F(VoterTest, VotersAtExactlyOneHalfDecideTheElectionThePollsGiveAway)
{
    // Two voters at exactly 0.5 vote for the player but are not counted for the player in the
    // polls; a party member of each side is held on its side of 0.5 whatever its approval.
    ASSERT_TRUE(Build("", 5));
    SIM_PartyManager& parties = SIM_GetPartyManager();
    struct Seat
    {
        float Approval;
        SIM_Party* Party;
    };
    const Seat seats[] = {{0.5f, nullptr},
                          {0.3f, parties.PlayerParty},
                          {0.45f, nullptr},
                          {0.7f, parties.OppositionParty},
                          {0.5f, nullptr}};
    SIM_GetMissionOptions().AddOption("COMPULSORY_VOTING");
    int polledForPlayer = 0, votesForPlayer = 0;
    for (size_t i = 0; i < std::size(seats); ++i)
    {
        SIM_Voter* voter = Voter(i);
        voter->PParty = seats[i].Party;
        voter->Value = seats[i].Approval * 2 - 1;
        voter->CalculateApproval();
        polledForPlayer += voter->WillVoteForPlayer() ? 1 : 0;
        voter->CastVote();
        votesForPlayer += voter->LastVote == SIM_Voter::VOTE_PLAYER ? 1 : 0;
        voter->PParty = nullptr;
    }
    SIM_GetMissionOptions().ActiveOptions.clear();
    EXPECT_EQ(polledForPlayer, 1); // the polls: 1 to 4 against
    EXPECT_EQ(votesForPlayer, 3);  // the count: 3 to 2 for
}
