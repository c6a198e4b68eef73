#pragma once
// The opinion polls: the share of voters who would vote for the player, its last 20 values and
// the best so far.

class SIM_PollsManager
{
  public:
    static constexpr int HISTORY_SIZE = 20;

    // k / n over the voters; 0 without voters.
    void CalculateVoteRate();
    // A new game's polls, once the set-up has settled the voters (their opinions included): the
    // rate of the voters as they stand, a noisy history around it and its peak.
    void Initialise();
    // One turn: the rate enters the history.
    void NextTurn();

    float VoteRateHistory[HISTORY_SIZE] = {}; // slot 0 the newest
    float PotentialVoteRate = 0;
    float PeakVoteRate = 0;
};

SIM_PollsManager& SIM_GetPollsManager();
