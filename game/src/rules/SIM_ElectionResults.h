#pragma once
// The election tally: counts the voters' votes over the count's clock, which the results screen
// moves on frame by frame and a headless player in one step, and decides the outcome by the
// plain majority of the votes cast between the player's party and the opposition (a tie is a
// loss). Every voter is counted exactly once however the steps are spaced.

#include <cstddef>
#include <cstdint>

class SIM_ElectionResults
{
  public:
    enum RESULT : int32_t
    {
        RESULT_NONE = 0,
        RESULT_WON = 1,
        RESULT_LOST = 2,
    };

    enum COUNT_STATE : int32_t
    {
        COUNT_IDLE = 0,
        COUNT_COUNTING = 1,
        COUNT_DONE = 2,
    };

    // Milliseconds of the count's clock over which the electorate is counted.
    static constexpr float COUNT_DURATION = 8000;
    // The share of the electorate abstaining at which a won election counts as apathetic.
    static constexpr float APATHY_ABSTENTION = 0.5f;

    // Zeroes the counters and readies a count from the first voter; its clock stands still
    // until StartCount.
    void Reset();
    // Starts the count's clock.
    void StartCount();
    // Moves a started count's clock on by that many milliseconds (a step that is not a finite
    // positive number moves it by none): the voters due by then, CountDuration spreading the
    // electorate evenly (all at once when it is 0), are counted, and the step that counts the
    // last one also finishes the count (FinishCount). True for that step; false, with nothing
    // done, before the start and after the end.
    bool AdvanceCount(double milliseconds);
    // Started and not yet at its end.
    bool IsCounting() const { return BStarted && CountState == COUNT_COUNTING; }
    // Counts voters until the share x (0..1) of the electorate has been counted; at the last
    // voter the outcome is decided, and a won election applied at once.
    void CountToProgress(float x);
    // The end of a count, once the last voter is in, taken once however the count was paced:
    // every group's election figures, then,
    // after a win with at least APATHY_ABSTENTION of the voters abstaining, one more
    // "ELECTIONS_APATHY" (a loss adds none). False, with nothing done, before the count is
    // done or once it has been finished.
    bool FinishCount();
    // What follows the count: true when the game goes on into a new term (a win within the
    // term limit), false when it ends (a loss, or a win in the last term allowed).
    bool GameContinues() const;
    // Share of the player's leaning voters who voted; 0 when there are none.
    float GetPlayerTurnout() const;
    float GetOppositionTurnout() const;
    // After the player has seen the result: the election achievements of a won count, then the
    // achievement check.
    void CheckElectionAchievements();

    int32_t Counted() const { return PlayerVotes + OppositionVotes + Abstentions; }

    int32_t PerceptionVotesGained = 0;
    int32_t PerceptionVotesLost = 0;
    int32_t FundingVotesGained = 0;
    int32_t FundingVotesLost = 0;
    int32_t MinisterVotesGained = 0;
    int32_t MinisterVotesLost = 0;
    int32_t PlayerVotes = 0;
    int32_t OppositionVotes = 0;
    int32_t Abstentions = 0;
    int32_t AbstainersForPlayer = 0;
    int32_t AbstainersForOpposition = 0;
    size_t NextVoter = 0; // index into the voter manager's list
    int32_t Result = RESULT_NONE;
    int32_t CountState = COUNT_IDLE;
    bool BFinished = false;
    bool BStarted = false;
    double CountElapsed = 0; // milliseconds of the count's clock since the start
    float CountDuration = COUNT_DURATION;
};

SIM_ElectionResults& SIM_GetElectionResults();
