// The two parties: membership lists, the turn's trend and history, activists and their
// strength, and the histories of a new game.

#include "SIM_Party.h"

#include "ElectorateTestSupport.h"
#include "SIM_Neuron.h"
#include "SIM_PartyManager.h"
#include "SIM_Voter.h"

#include <gtest/gtest.h>

using testsupport::ElectorateTest;

namespace
{
// Gives the tests round activist settings and an electorate of 100, so that expected shares and
// strengths can be worked out by hand.
class PartyTest : public ElectorateTest
{
  protected:
    std::string ExtraConfig() const override
    {
        return "VOTER_ACTIVIST_HAPPINESS_THRESHHOLD = 0.75\n"
               "VOTER_ACTIVIST_INNATE_MIN = 0.5\n"
               "PARTY_ACTIVIST_MULTIPLIER_EFFECT = 40\n";
    }

    void SetUp() override
    {
        ElectorateTest::SetUp();
        ASSERT_TRUE(Build("", 100));
    }

    // A member with that engagement and approval.
    static SIM_Voter* Member(SIM_Party* party, size_t index, float engagement, float approval)
    {
        // The voter comes from the fixture's electorate and is only borrowed by the party; its
        // index must differ between calls, or the later call overwrites the earlier member's
        // values.
        SIM_Voter* voter = Voter(index);
        voter->Engagement = engagement;
        voter->Approval = approval;
        party->AddVoter(voter);
        return voter;
    }
};
} // namespace

TEST_F(PartyTest, TheManagerMakesTheOppositionFirstNamedFromTheOptions)
{
    // The names are set before Initialise because it copies them into the parties; a later change
    // to the options wouldn't reach them.
    SIM_GetMissionOptions().PlayerPartyName = "Lantern Party";
    SIM_GetMissionOptions().OppositionPartyName = "Anchor League";
    SIM_PartyManager& parties = SIM_GetPartyManager();
    parties.Initialise();
    ASSERT_EQ(parties.Parties.size(), 2u);
    EXPECT_EQ(parties.Parties[0].get(), parties.OppositionParty);
    EXPECT_EQ(parties.OppositionParty->Opposition, 1);
    EXPECT_EQ(parties.OppositionParty->Name, "Anchor League");
    EXPECT_EQ(parties.PlayerParty->Opposition, 0);
    EXPECT_EQ(parties.GetParty("Lantern Party"), parties.PlayerParty);
    // Differs from the real name only in case, which is enough to find nothing.
    EXPECT_EQ(parties.GetParty("lantern party"), nullptr);
    EXPECT_EQ(parties.PlayerParty->Trend, SIM_Party::TREND_UNCHANGED);
    parties.Release();
    EXPECT_TRUE(parties.Parties.empty());
    EXPECT_EQ(parties.PlayerParty, nullptr);
}

TEST_F(PartyTest, MembershipCountsDuplicatesUntilRemovedAndTheTrendFollowsTheCount)
{
    SIM_Party& party = *SIM_GetPartyManager().PlayerParty;
    party.AddVoter(Voter(0));
    party.AddVoter(Voter(0));
    party.AddVoter(Voter(1));
    EXPECT_EQ(party.Members.size(), 3u);
    // One call has to take out both entries of voter 0, leaving one member of the three.
    party.RemoveVoter(Voter(0));
    EXPECT_EQ(party.Members, std::vector<SIM_Voter*>{Voter(1)});

    // Turn by turn: the share of the electorate, the trend, and the history newest first.
    const struct
    {
        std::vector<size_t> members;
        int trend;
    } turns[] = {{{1, 2, 3}, SIM_Party::TREND_ROSE},
                 {{4, 5, 6}, SIM_Party::TREND_UNCHANGED}, // others, but as many
                 {{4}, SIM_Party::TREND_FELL}};
    for (const auto& turn : turns)
    {
        // Only the list is emptied; MembersLastTurn and the histories carry over, so each row is
        // judged against the row before it.
        party.Members.clear();
        for (size_t index : turn.members)
            party.AddVoter(Voter(index));
        party.NextTurn();
        EXPECT_EQ(party.Trend, turn.trend);
        EXPECT_EQ(party.MembersLastTurn, turn.members.size());
        // Three members of 100 voters give 0.03, one gives 0.01.
        EXPECT_FLOAT_EQ(party.MembershipNeuron->Base, static_cast<float>(turn.members.size()) / 100);
    }
    // The turns had 3, 3 and 1 members, so newest first the history reads 1, 3, 3, and the fourth
    // entry still has its initial 0.
    EXPECT_EQ(party.MemberHistory[0], 1);
    EXPECT_EQ(party.MemberHistory[1], 3);
    EXPECT_EQ(party.MemberHistory[2], 3);
    EXPECT_EQ(party.MemberHistory[3], 0);
}

TEST_F(PartyTest, ActivistsAreKeenMembersAndTheirStrengthStaysWithinOne)
{
    SIM_PartyManager& parties = SIM_GetPartyManager();
    SIM_Party& player = *parties.PlayerParty;
    SIM_Party& opposition = *parties.OppositionParty;
    // Threshold T = 0.75, engagement must exceed 0.5.
    Member(&player, 0, 0.6f, 0.75f);     // approval exactly T: activist
    // High approval alone doesn't count: the engagement must be above the minimum, not equal to
    // it.
    Member(&player, 1, 0.5f, 0.9f);      // engagement exactly at the minimum: not
    Member(&player, 2, 0.9f, 0.7f);      // not keen enough
    // Both 0.75 and 0.25 are exact in binary floating point, so the boundary cases don't hinge on
    // rounding.
    Member(&opposition, 3, 0.6f, 0.25f); // approval exactly 1 - T: activist
    Member(&opposition, 4, 0.6f, 0.26f); // not
    Member(&opposition, 5, 0.9f, 0.0f);  // activist
    parties.CalculateActivists();
    EXPECT_EQ(player.Activists, 1);
    EXPECT_EQ(opposition.Activists, 2);
    // One activist with a multiplier of 40 among 100 voters gives 0.4; the opposition's two give
    // 0.8.
    EXPECT_FLOAT_EQ(player.ActivistStrength, 40.0f * 1 / 100);
    EXPECT_FLOAT_EQ(opposition.ActivistStrength, 0.8f);

    // An approval of 0.1 is below 0.25, so this is the opposition's third activist and lifts the
    // raw strength past the cap.
    Member(&opposition, 6, 0.9f, 0.1f);
    opposition.CalculateActivists();
    EXPECT_EQ(opposition.Activists, 3);
    EXPECT_FLOAT_EQ(opposition.ActivistStrength, 1.0f); // 1.2 capped
}

TEST_F(PartyTest, ANewGamesHistoryLiesAroundTodaysCounts)
{
    SIM_PartyManager& parties = SIM_GetPartyManager();
    // Engagement and approval of 0.9 clear both limits, so all 50 members are activists and the
    // two histories share the same bounds.
    for (size_t i = 0; i < 50; ++i)
        Member(parties.PlayerParty, i, 0.9f, 0.9f);
    // Has to precede BackProject, which builds the activist history from the stored count and
    // doesn't recount.
    parties.CalculateActivists();
    parties.BackProject();
    const SIM_Party& player = *parties.PlayerParty;
    EXPECT_EQ(player.MemberHistory[0], 50);
    EXPECT_EQ(player.ActivistHistory[0], 50);
    // Guards against a history that merely repeats today's count. One differing entry is enough,
    // because a single draw may well be cut back to exactly 50.
    bool varied = false;
    // Starts at 1 because entry 0 is today's exact count, checked above.
    for (int i = 1; i < SIM_Party::HISTORY_SIZE; ++i)
    {
        EXPECT_GE(player.MemberHistory[i], 44) << i; // trunc(50 x 0.9) at worst, rounding included
        EXPECT_LE(player.MemberHistory[i], 55) << i;
        EXPECT_GE(player.ActivistHistory[i], 44) << i;
        EXPECT_LE(player.ActivistHistory[i], 55) << i;
        varied = varied || player.MemberHistory[i] != 50;
    }
    EXPECT_TRUE(varied);
    // An empty party stays at nothing.
    for (int i = 0; i < SIM_Party::HISTORY_SIZE; ++i)
        EXPECT_EQ(parties.OppositionParty->MemberHistory[i], 0);
}
