#pragma once
// The election timer: a term lasts a fixed number of turns; the turn that starts with one turn
// or less left ends it, and the whole electorate votes. Knows the term limit and applies the
// consequences of a won election.

#include <cstdint>

class SIM_ElectionManager
{
  public:
    // A new game (and the loader, before it applies the saved counters): term length and
    // limit from the mission options, the first term begins.
    void Initialise();
    // One turn of the term has passed (worker thread, after political capital).
    void NextTurn();
    // 0 just after an election, near 1 before the next; 0 without a term.
    float GetProgress() const;
    int32_t GetTurnsSinceElection() const { return TermLength - TurnsUntilElection; }
    // Main thread: opens the count, and the next term's timer starts.
    void ProcessElection();
    // The consequences of a won count.
    void OnElectionWin();
    // Whether the game may go on after a won count: no limit, or terms left.
    bool CanContinue() const { return TermLimit == -1 || CurrentTerm < TermLimit; }
    // The ministers' term of a voter's campaign approval.
    float GetMinisterEffect() const;

    int32_t TermLength = 0;
    int32_t TermLimit = 0; // -1 for no limit
    int32_t TurnsUntilElection = 0;
    int32_t CurrentTerm = 0; // elections won so far
};

SIM_ElectionManager& SIM_GetElections();
