// A headless new game of the test country with its electorate: 2000 voters made with their
// group memberships, parties and polls, then forty turns with the player's actions between
// them, every number of the model finite and every membership in step with the weights.

#include "GovernmentTestSupport.h"
#include "SIM_Gameplay.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_Perception.h"
#include "SIM_Perceptions.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_PollsManager.h"
#include "SIM_Simulation.h"
#include "SIM_Voter.h"
#include "SIM_VoterFactory.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>

using testsupport::GovernmentTest;

namespace
{
class ElectorateGameTest : public GovernmentTest
{
  protected:
    void SetUp() override
    {
        GovernmentTest::SetUp();
        // The country with its voters: the mission's overrides link values and policies to
        // the voter groups.
        NameFixtureMission(Mission, "electorate");
        Mission.NamesFile = "data/missions/electorate/names.txt";
        SIM_MissionOptions& options = SIM_GetMissionOptions();
        options.Apathy = 0.3f;
        options.Socialism = 0.5f;
        options.Liberalism = 0.5f;
        options.PlayerPartyName = "Lantern Party";
        options.OppositionPartyName = "Anchor League";
    }

    // The first thing of the electorate that is not a finite number, or "".
    static std::string FirstNonFinite()
    {
        const std::string network = testsupport::FirstNonFiniteInNetwork();
        if (!network.empty())
            return network;
        for (const SIM_Voter* voter : SIM_GetVoterManager().Voters)
        {
            const float traits[] = {
                voter->Approval,       voter->Income,         voter->PIncomeNeuron->Value, voter->Militancy,
                voter->Radicalisation, voter->PlayerSympathy, voter->OppositionSympathy};
            for (float trait : traits)
                if (!std::isfinite(trait))
                    return "a voter";
        }
        for (const SIM_VoterType* group : SIM_GetVoterManager().Groups)
        {
            if (!std::isfinite(group->Percentage.Value) || !std::isfinite(group->Complacency.Value))
                return "share or complacency of " + group->Name;
        }
        const SIM_PollsManager& polls = SIM_GetPollsManager();
        if (!std::isfinite(polls.PotentialVoteRate) || !std::isfinite(polls.PeakVoteRate))
            return "polls";
        for (float slot : polls.VoteRateHistory)
            if (!std::isfinite(slot))
                return "poll history";
        if (!std::isfinite(SIM_GetPerceptions().TotalImpact))
            return "perceptions";
        return "";
    }

    // Groups and members agree both ways, nobody twice; an ordinary group holds exactly the
    // voters whose weight reaches the threshold; each voter has one income band and at most
    // one side of each axis.
    static std::string FirstInconsistency()
    {
        SIM_VoterManager& manager = SIM_GetVoterManager();
        float threshold = manager.MembershipThreshold;
        std::map<const SIM_VoterType*, std::unordered_map<const SIM_Voter*, int>> members;
        for (SIM_VoterType* group : manager.Groups)
        {
            std::unordered_map<const SIM_Voter*, int>& counts = members[group];
            for (SIM_Voter* member : group->Members)
                ++counts[member];
            for (const auto& [member, count] : counts)
            {
                if (count != 1 || std::count(member->Groups.begin(), member->Groups.end(), group) != 1)
                    return "member of " + group->Name;
            }
            if (std::fabs(group->Percentage.Value - static_cast<float>(group->Members.size()) /
                                                        static_cast<float>(manager.VoterCount)) > 1e-6)
                return "share of " + group->Name;
        }
        for (SIM_Voter* voter : manager.Voters)
        {
            for (SIM_VoterType* group : voter->Groups)
                if (members[group].count(voter) == 0)
                    return "groups of a voter in " + group->Name;
            for (SIM_VoterType* group : manager.Groups)
            {
                if (group->BComputedMembership)
                    continue;
                float weight = voter->GetGroupLink(group)->Scale + group->Frequency.Value;
                if ((weight >= threshold) != voter->IsInGroup(group))
                    return "weight and membership of " + group->Name;
            }
            int bands = voter->IsInGroup(manager.Poor) + voter->IsInGroup(manager.MiddleIncome) +
                        voter->IsInGroup(manager.Wealthy);
            if (bands != 1 || !voter->IsInGroup(manager.GetVoterTypeByName("_All_")))
                return "income band or everyone";
            if ((voter->IsInGroup(manager.Socialist) && voter->IsInGroup(manager.Capitalist)) ||
                (voter->IsInGroup(manager.Liberal) && voter->IsInGroup(manager.Conservatives)))
                return "both sides of an axis";
            if (!voter->PendingChanges.empty())
                return "changes left pending";
        }
        return "";
    }

    static int PartyMembers()
    {
        SIM_PartyManager& parties = SIM_GetPartyManager();
        return static_cast<int>(parties.PlayerParty->Members.size() +
                                parties.OppositionParty->Members.size());
    }
};
} // namespace

TEST_F(ElectorateGameTest, ANewGameMakesTwoThousandVotersAndPlaysFortyTurns)
{
    ASSERT_NO_FATAL_FAILURE(StartGame());

    SIM_VoterManager& manager = SIM_GetVoterManager();
    ASSERT_EQ(manager.Voters.size(), 2000u);
    for (int slot = 0; slot < 2000; ++slot)
        ASSERT_EQ(manager.Voters[static_cast<size_t>(slot)], SIM_GetVoterFactory().GetSlot(slot));
    EXPECT_EQ(manager.Groups.size(), 16u);
    EXPECT_EQ(FirstNonFinite(), "");
    EXPECT_EQ(FirstInconsistency(), "");
    // Every ordinary group drew members near its share, and the income bands hold everyone.
    EXPECT_EQ(manager.GetVoterTypeByName("_All_")->Members.size(), 2000u);
    EXPECT_EQ(manager.Poor->Members.size() + manager.MiddleIncome->Members.size() +
                  manager.Wealthy->Members.size(),
              2000u);
    SIM_VoterType* motorists = manager.GetVoterTypeByName("Motorists");
    EXPECT_NEAR(motorists->Percentage.Value, 0.6f, 0.05f);
    EXPECT_GT(PartyMembers(), 0);
    const std::string name = manager.Voters[0]->GetFullName();
    EXPECT_NE(name.find(' '), std::string::npos);
    EXPECT_EQ(name.find("None"), std::string::npos);

    // The polls: the rate of the voters who would vote for the player, a history around it. The
    // electorate is the one the set-up leaves, each voter's opinion and approval worked out from
    // its settled weights, incomes and party as the first turn works them out: the set-up's own
    // last approvals are older than those.
    SIM_PollsManager& polls = SIM_GetPollsManager();
    int forPlayer = 0, forPlayerBefore = 0;
    for (SIM_Voter* voter : manager.Voters)
    {
        forPlayerBefore += voter->WillVoteForPlayer();
        voter->CalculateValue();
        voter->CalculateApproval();
        forPlayer += voter->WillVoteForPlayer();
    }
    EXPECT_NE(forPlayer, forPlayerBefore) << "the test country no longer shows the settling";
    EXPECT_FLOAT_EQ(polls.PotentialVoteRate, static_cast<float>(forPlayer) / 2000);
    for (float slot : polls.VoteRateHistory)
    {
        EXPECT_NEAR(slot, polls.PotentialVoteRate, 0.02f + 1e-6);
        EXPECT_LE(slot, polls.PeakVoteRate);
    }

    SIM_PolicyManager& policies = SIM_GetPolicyManager();
    SIM_Policy* fuel = policies.GetPolicy("FuelDuty");
    SIM_Policy* rail = policies.GetPolicy("RailGrants");
    float motoristsBefore = motorists->Value;
    for (int turn = 0; turn < 40; ++turn)
    {
        if (turn == 2)
        {
            fuel->Implement();
            fuel->SetSlider(1);
        }
        if (turn == 5)
        {
            rail->Implement();
            rail->ApplyInitialSetting();
        }
        if (turn == 20)
            rail->Cancel();
        float previousRate = polls.VoteRateHistory[0];
        PlayTurn();
        ASSERT_EQ(FirstNonFinite(), "") << "turn " << turn;
        ASSERT_EQ(FirstInconsistency(), "") << "turn " << turn;
        EXPECT_EQ(polls.VoteRateHistory[1], previousRate);
        EXPECT_EQ(polls.VoteRateHistory[0], polls.PotentialVoteRate);
        EXPECT_GE(polls.PotentialVoteRate, 0.0f);
        EXPECT_LE(polls.PotentialVoteRate, 1.0f);
        if (turn == 12)
        {
            // The duty hurts the drivers; the voters who drive follow their group.
            EXPECT_LT(motorists->Value, motoristsBefore);
            EXPECT_GT(fuel->GetPopularity(), 0.0f);
        }
    }
    EXPECT_GE(polls.PeakVoteRate,
              *std::max_element(std::begin(polls.VoteRateHistory), std::end(polls.VoteRateHistory)));
    EXPECT_EQ(ErrorCount("Factory ran out"), 0u);
}

TEST_F(ElectorateGameTest, AReleasedGameStartsAgainFromTheFirstVoterAndPlaysTheSame)
{
    // Each game's electorate after two turns: every voter's approval, party and groups, and
    // the polls.
    auto play = []()
    {
        StartGame(); // not fatal here: the lambda returns a record
        SIM_GetGameplay().CurrentTurn = 0;
        for (int turn = 0; turn < 2; ++turn)
            PlayTurn();
        std::vector<std::string> record;
        for (SIM_Voter* voter : SIM_GetVoterManager().Voters)
        {
            std::string line = std::to_string(voter->Approval) + (voter->PParty ? voter->PParty->Name : "-");
            for (SIM_VoterType* group : voter->Groups)
                line += " " + group->Name;
            record.push_back(line + " " + voter->GetFullName());
        }
        for (float slot : SIM_GetPollsManager().VoteRateHistory)
            record.push_back(std::to_string(slot));
        return record;
    };
    std::vector<std::string> first = play();
    SIM_GetSimulation().Release();
    EXPECT_TRUE(SIM_GetVoterManager().Voters.empty());
    EXPECT_TRUE(SIM_GetVoterManager().Groups.empty());
    EXPECT_EQ(SIM_GetVoterFactory().GetNumHandedOut(), 0);

    std::vector<std::string> second = play();
    ASSERT_EQ(SIM_GetVoterManager().Voters.size(), 2000u);
    EXPECT_EQ(SIM_GetVoterManager().Voters.front(), SIM_GetVoterFactory().GetSlot(0));
    EXPECT_EQ(FirstInconsistency(), "");
    EXPECT_EQ(ErrorCount("Factory ran out"), 0u);
    EXPECT_TRUE(first == second);
}
