/*
 * Turns elapsed time into counted votes and an outcome. After Reset and StartCount, AdvanceCount
 * adds time, has CountToProgress count the voters now due, and lets FinishCount do the closing
 * work once. CountToProgress can also be called directly, and then FinishCount is the caller's
 * job. NextVoter carries the position from one step to the next.
 */
#include "SIM_ElectionResults.h"

#include "SIM_Achievement.h"
#include "SIM_Achievements.h"
#include "SIM_ElectionManager.h"
#include "SIM_Statistics.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
void Unlock(const char* name)
{
    // A name that is not in the achievement list is skipped.
    if (SIM_Achievement* achievement = SIM_GetAchievements().GetByName(name))
        achievement->Trigger();
}
} // namespace

void SIM_ElectionResults::Reset()
{
    PerceptionVotesGained = 0;
    PerceptionVotesLost = 0;
    FundingVotesGained = 0;
    FundingVotesLost = 0;
    MinisterVotesGained = 0;
    MinisterVotesLost = 0;
    PlayerVotes = 0;
    OppositionVotes = 0;
    Abstentions = 0;
    AbstainersForPlayer = 0;
    AbstainersForOpposition = 0;
    NextVoter = 0;
    CountState = COUNT_COUNTING;
    Result = RESULT_NONE;
    BFinished = false;
    BStarted = false;
    CountElapsed = 0;
}

void SIM_ElectionResults::StartCount()
{
    BStarted = true;
}

bool SIM_ElectionResults::AdvanceCount(double milliseconds)
{
    if (!IsCounting())
        return false;
    // One NaN added to the clock would stay in it for good, so such steps are left out of the sum.
    if (std::isfinite(milliseconds) && milliseconds > 0)
        CountElapsed += milliseconds;
    // A duration of 0 gives full progress without dividing by it.
    const float progress = CountDuration > 0 ? static_cast<float>(CountElapsed / double(CountDuration)) : 1;
    CountToProgress(progress);
    return FinishCount();
}

void SIM_ElectionResults::CountToProgress(float x)
{
    // Only a count in progress counts: once the last voter is in, later frames add nobody.
    if (CountState != COUNT_COUNTING)
        return;
    // Stays set between steps until the last voter is in.
    SIM_Voter::BCountingVotes = true;
    const std::vector<SIM_Voter*>& voters = SIM_GetVoterManager().Voters;
    const size_t total = voters.size();
    // Clamping alone would let NaN through and turn infinity into a finished count.
    if (!std::isfinite(x))
        x = 0;
    x = std::clamp(x, 0.0f, 1.0f);
    // The whole electorate at the end, exactly, whatever float rounding would make of it.
    const size_t due = x >= 1 ? total : std::min(total, static_cast<size_t>(static_cast<float>(total) * x));
    // The target follows the voters already counted, so neither a frame that did not advance
    // nor one that jumped ahead counts anybody twice or leaves anybody out.
    while (NextVoter < due)
    {
        SIM_Voter* voter = voters[NextVoter];
        voter->CastVote();
        if (voter->LastVote == SIM_Voter::VOTE_PLAYER)
            ++PlayerVotes;
        else if (voter->LastVote == SIM_Voter::VOTE_OPPOSITION)
            ++OppositionVotes;
        else
        {
            ++Abstentions;
            // An abstainer is given a side by approval for the turnout figures, without adding to
            // either party's votes.
            if (voter->SideFor(voter->Approval) == SIM_Voter::VOTE_PLAYER)
                ++AbstainersForPlayer;
            else
                ++AbstainersForOpposition;
        }
        ++NextVoter;
    }
    // An empty electorate passes this test at once and is decided as a loss, 0 to 0.
    if (NextVoter < total)
        return;
    CountState = COUNT_DONE;
    if (PlayerVotes > OppositionVotes)
    {
        Result = RESULT_WON;
        // The win is applied while BCountingVotes is still set; the flag is cleared after it.
        SIM_GetElections().OnElectionWin();
    }
    else
        Result = RESULT_LOST;
    SIM_Voter::BCountingVotes = false;
}

bool SIM_ElectionResults::FinishCount()
{
    if (CountState != COUNT_DONE || BFinished)
        return false;
    BFinished = true;
    SIM_GetVoterManager().CalculateElectionData();
    const int32_t voters = SIM_GetVoterManager().VoterCount;
    // Testing for voters first avoids dividing by zero. With 20 voters, 10 abstentions reach the
    // threshold and 9 do not.
    if (Result == RESULT_WON && voters > 0 &&
        static_cast<float>(Abstentions) / static_cast<float>(voters) >= APATHY_ABSTENTION)
        SIM_GetStatistics().ChangeStatistic("ELECTIONS_APATHY", 1);
    return true;
}

bool SIM_ElectionResults::GameContinues() const
{
    return Result == RESULT_WON && SIM_GetElections().CanContinue();
}

float SIM_ElectionResults::GetPlayerTurnout() const
{
    const int32_t leaning = PlayerVotes + AbstainersForPlayer;
    return leaning > 0 ? static_cast<float>(PlayerVotes) / static_cast<float>(leaning) : 0;
}

float SIM_ElectionResults::GetOppositionTurnout() const
{
    const int32_t leaning = OppositionVotes + AbstainersForOpposition;
    return leaning > 0 ? static_cast<float>(OppositionVotes) / static_cast<float>(leaning) : 0;
}

void SIM_ElectionResults::CheckElectionAchievements()
{
    if (Result == RESULT_WON)
    {
        const int32_t cast = PlayerVotes + OppositionVotes;
        // This share leaves abstainers out, while the majority test below divides by the whole
        // electorate. With 11 votes to 9 and 80 abstaining, the share is 0.55 but the part of the
        // electorate only 0.11.
        const float share = cast > 0 ? static_cast<float>(PlayerVotes) / static_cast<float>(cast) : 0;
        const int32_t electorate = SIM_GetVoterManager().VoterCount;
        Unlock("electoralsuccess");
        if (share >= 0.9f)
            Unlock("landslide");
        if (electorate > 0 && static_cast<float>(PlayerVotes) / static_cast<float>(electorate) > 0.5f)
            Unlock("legitimateruler");
        if (share <= 0.55f)
            Unlock("divisiveruler");
    }
    SIM_GetAchievements().Check();
}

SIM_ElectionResults& SIM_GetElectionResults()
{
    static SIM_ElectionResults instance;
    return instance;
}
