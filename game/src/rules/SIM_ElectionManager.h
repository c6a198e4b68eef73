#pragma once
// The election timer: the turns of the term, the term limit and the elections won.
// Only the counters and the figures the voters and cynicism read are here so far.

#include <cstdint>

class SIM_ElectionManager
{
  public:
    // Term length - turns until election.
    int32_t GetTurnsSinceElection() const { return TermLength - TurnsUntilElection; }
    // 1 - turns until the election / term length: 0 just after an election, near 1 before the
    // next; 0 without a term length.
    float GetProgress() const;
    // The ministers' term of a voter's campaign approval. There are no ministers yet: 0.
    float GetMinisterEffect() const;

    int32_t TermLength = 0;
    int32_t TermLimit = 0;
    int32_t TurnsUntilElection = 0;
    int32_t CurrentTerm = 0; // elections won so far
};

SIM_ElectionManager& SIM_GetElections();
