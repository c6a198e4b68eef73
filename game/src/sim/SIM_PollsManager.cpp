#include "SIM_PollsManager.h"

#include "GRandom.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"

void SIM_PollsManager::CalculateVoteRate()
{
    const std::vector<SIM_Voter*>& voters = SIM_GetVoterManager().Voters;
    int count = 0;
    for (SIM_Voter* voter : voters)
    {
        if (voter->WillVoteForPlayer())
            ++count;
    }
    // No electorate, no rate, rather than 0 / 0.
    PotentialVoteRate = voters.empty() ? 0 : static_cast<float>(count) / static_cast<float>(voters.size());
}

void SIM_PollsManager::Initialise()
{
    PeakVoteRate = 0;
    CalculateVoteRate();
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
