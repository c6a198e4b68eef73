#include "SIM_PollsManager.h"

#include "GRandom.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"

namespace
{
// The share of the voters of whom the test holds; 0 without voters, rather than 0 / 0.
template <typename ForPlayer> float ShareOfVoters(ForPlayer forPlayer)
{
    const std::vector<SIM_Voter*>& voters = SIM_GetVoterManager().Voters;
    int count = 0;
    for (const SIM_Voter* voter : voters)
    {
        if (forPlayer(*voter))
            ++count;
    }
    return voters.empty() ? 0 : static_cast<float>(count) / static_cast<float>(voters.size());
}
} // namespace

void SIM_PollsManager::CalculateVoteRate()
{
    PotentialVoteRate = ShareOfVoters([](const SIM_Voter& voter) { return voter.WillVoteForPlayer(); });
}

void SIM_PollsManager::Initialise()
{
    PeakVoteRate = 0;
    // The voters' stored approvals date from the set-up's last pass, before it settled their
    // weights, incomes and parties; the first turn works every approval out again. The polls of
    // a new game ask the voters as they stand, each approval taken from the present opinion, so
    // that the history is that of the country the first turn starts from.
    const SIM_Voter::ApprovalInputs inputs = SIM_Voter::ApprovalInputs::Read();
    PotentialVoteRate =
        ShareOfVoters([&inputs](const SIM_Voter& voter)
                      { return voter.WouldVoteForPlayer(voter.ApprovalFromOpinion(inputs)); });
    for (float& slot : VoteRateHistory)
    {
        slot = PotentialVoteRate + GRandom::RandReal(-0.02f, 0.02f);
        if (slot > PeakVoteRate)
            PeakVoteRate = slot;
    }
}

void SIM_PollsManager::NextTurn()
{
    CalculateVoteRate();
    for (int i = HISTORY_SIZE - 1; i > 0; --i)
        VoteRateHistory[i] = VoteRateHistory[i - 1];
    VoteRateHistory[0] = PotentialVoteRate;
    if (VoteRateHistory[0] > PeakVoteRate)
        PeakVoteRate = VoteRateHistory[0];
}

SIM_PollsManager& SIM_GetPollsManager()
{
    static SIM_PollsManager instance;
    return instance;
}
