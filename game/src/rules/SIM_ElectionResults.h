#pragma once
// The election tally. Only the campaign tallies, which the voters add to while the votes are
// counted, are here so far.

#include <cstdint>

class SIM_ElectionResults
{
  public:
    int32_t PerceptionVotesGained = 0;
    int32_t PerceptionVotesLost = 0;
    int32_t FundingVotesGained = 0;
    int32_t FundingVotesLost = 0;
    int32_t MinisterVotesGained = 0;
    int32_t MinisterVotesLost = 0;
};

SIM_ElectionResults& SIM_GetElectionResults();
