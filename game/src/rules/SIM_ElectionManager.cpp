/*
 * Keeps the countdown to the next election and applies what a win brings. NextTurn lowers the
 * counter, ProcessElection opens the results window and refills it, and the tally calls
 * OnElectionWin once it has found a majority. Initialise copies the mission options, so they must
 * be set before it runs.
 */
#include "SIM_ElectionManager.h"

#include "SIM_CompassManager.h"
#include "SIM_ElectionResults.h"
#include "SIM_Fundraising.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_RenderHooks.h"
#include "SIM_SimulationConfig.h"
#include "SIM_Statistics.h"
#include "SIM_WindowHooks.h"

void SIM_ElectionManager::Initialise()
{
    const SIM_MissionOptions& options = SIM_GetMissionOptions();
    TermLength = options.TermLength;
    TermLimit = options.TermLimit;
    TurnsUntilElection = TermLength;
    CurrentTerm = 0;
    SIM_Statistics& statistics = SIM_GetStatistics();
    statistics.SetStatistic("MINISTERS_FIRED_PER_TERM", 0);
    statistics.SetStatistic("ELECTIONS_APATHY", 0);
}

void SIM_ElectionManager::NextTurn()
{
    // There is no floor here: an overdue election leaves zero or a negative number until the
    // counter is refilled.
    --TurnsUntilElection;
}

float SIM_ElectionManager::GetProgress() const
{
    if (TermLength <= 0)
        return 0;
    // With a term of 12 and 9 turns left this gives 0.25; an overdue election gives more than 1.
    return 1 - static_cast<float>(TurnsUntilElection) / static_cast<float>(TermLength);
}

void SIM_ElectionManager::ProcessElection()
{
    // An idle tally counts nobody until its Reset is called.
    SIM_GetElectionResults().CountState = SIM_ElectionResults::COUNT_IDLE;
    SIM_GetRenderHooks().LockRenderer(__FILE__, __LINE__);
    SIM_GetWindowHooks().Open(SIM_WindowHooks::ELECTION_RESULTS);
    SIM_GetRenderHooks().UnlockRenderer();
    TurnsUntilElection = TermLength;
}

void SIM_ElectionManager::OnElectionWin()
{
    TurnsUntilElection = TermLength;
    // CanContinue compares this number with the limit, so it must already include the win.
    ++CurrentTerm;
    SIM_Statistics& statistics = SIM_GetStatistics();
    statistics.ChangeStatistic("ELECTION_WINS", 1);
    if (SIM_Mission* mission = SIM_GetMissions().GetCurrent())
        statistics.SetMissionBeaten(mission->Name);
    SIM_GetCompass().AddNewEntry();
    SIM_GetMinisters().ElectionWin();
    statistics.SetStatistic("MINISTERS_FIRED_PER_TERM", 0);
    SIM_GetFundraising().ClearFunds();
}

float SIM_ElectionManager::GetMinisterEffect() const
{
    float sum = 0;
    for (const SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
    {
        // Ratings of 0.7 and 0.4 add 0.2 and -0.1; a group without a minister adds nothing.
        if (const SIM_Minister* minister = group->GetMinister())
            sum += minister->CampaignRating - 0.5f;
    }
    return sum * SIM_GetSimConfig().Get("ELECT_MINISTERS_TOTAL_IMPACT");
}

SIM_ElectionManager& SIM_GetElections()
{
    static SIM_ElectionManager instance;
    return instance;
}
