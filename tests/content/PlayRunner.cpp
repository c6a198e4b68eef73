#include "PlayRunner.h"

#include "APP_LoadingScreen.h"
#include "APP_Options.h"
#include "ContentPlayer.h"
#include "GDebugEngine.h"
#include "HeadlessPlayer.h"
#include "HeadlessScreens.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Changelog.h"
#include "SIM_Dilemma.h"
#include "SIM_ElectionResults.h"
#include "SIM_Event.h"
#include "SIM_FinanceManager.h"
#include "SIM_Gameplay.h"
#include "SIM_Grudge.h"
#include "SIM_GrudgeManager.h"
#include "SIM_Issue.h"
#include "SIM_IssueManager.h"
#include "SIM_Mission.h"
#include "SIM_Policy.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_PolicyManager.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Simulation.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>
#include <thread>

namespace
{
constexpr float BOUND_TOLERANCE = 1e-4f;

void FinishJob()
{
    APP_LoadingScreen& screen = APP_GetLoadingScreen();
    while (!screen.NoticeJobEnd())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string ErrorLog()
{
    std::string text;
    if (FILE* file = fopen((GetDebug().GetFolder() + "/debug/errors.txt").c_str(), "rb"))
    {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof(buffer), file)) > 0)
            text.append(buffer, n);
        fclose(file);
    }
    return text;
}

bool AtBound(const SIM_SimValue* value)
{
    for (float bound : {value->Min, value->Max, 0.0f, 1.0f})
        if (std::fabs(value->Value - bound) <= BOUND_TOLERANCE)
            return true;
    return false;
}

std::set<std::string> ActiveSituations()
{
    std::set<std::string> active;
    for (const SIM_Situation* situation : SIM_GetSituationsManager().Situations)
        if (situation->BActive)
            active.insert(situation->Name);
    return active;
}

// Opens and closes the spans from what was in force before and after a turn.
void FollowSituations(GameRecord& record, const std::set<std::string>& before,
                      const std::set<std::string>& after, int turn)
{
    for (const std::string& name : after)
        if (!before.count(name))
        {
            record.Situations.push_back({name, turn, -1});
            if (name == WORLD_SLOWDOWN && record.FirstSlowdown < 0)
                record.FirstSlowdown = turn;
            if (name == WORLD_BOOM && record.FirstBoom < 0)
                record.FirstBoom = turn;
        }
    for (const std::string& name : before)
        if (!after.count(name))
            for (SituationSpan& span : record.Situations)
                if (span.Name == name && span.End < 0)
                    span.End = turn;
}

// Counts the player's policy changes the changelog took in from that entry on.
void CountPolicyChanges(GameRecord& record, size_t from)
{
    const std::vector<SIM_ChangeEvent>& entries = SIM_GetChangelog().Entries;
    for (size_t i = from; i < entries.size(); ++i)
        switch (entries[i].Type)
        {
        case SIM_ChangeEvent::CHANGE_POLICY_INTRODUCED:
            ++record.Actions["introduced"];
            break;
        case SIM_ChangeEvent::CHANGE_POLICY_RAISED:
            ++record.Actions["raised"];
            break;
        case SIM_ChangeEvent::CHANGE_POLICY_LOWERED:
            ++record.Actions["lowered"];
            break;
        case SIM_ChangeEvent::CHANGE_POLICY_CANCELLED:
            ++record.Actions["cancelled"];
            break;
        default:
            break;
        }
}

// The national mood is the one grudge on every voter that the mission's traits create; at the
// start of a game it is the only one.
bool ShiftNationalMood(float shift)
{
    for (SIM_Grudge* grudge : SIM_GetGrudgeManager().Grudges)
        if (grudge->Target == "_All_")
        {
            grudge->Value += shift;
            grudge->UpdateOutputs();
            return true;
        }
    return false;
}
} // namespace

int GameRecord::LongestOpen(const std::string& situation) const
{
    int longest = 0;
    for (const SituationSpan& span : Situations)
        if (span.Name == situation)
            longest = std::max(longest, (span.End < 0 ? TurnsPlayed : span.End) - span.Start);
    return longest;
}

GameRecord PlayGame(SIM_Mission* mission, int seed, ContentPlayer& player, int turns, bool autosave,
                    float moodShift)
{
    GameRecord record;
    record.Mission = mission->Name;
    record.Player = player.Name();
    record.Seed = seed;
    const std::string errorsBefore = ErrorLog();
    bool noMood = false;

    HeadlessScreens screens;
    screens.Install();
    APP_Options& options = APP_GetOptions();
    options.Set("OPTIONS_AUTOSAVE", autosave ? 1 : 0);
    options.Set("OPTIONS_RANDOMSTART", 0);
    HeadlessPlayer::PrepareNewGame(mission, seed);
    SIM_Gameplay& gameplay = SIM_GetGameplay();
    gameplay.NewGame();
    FinishJob();
    record.BSetUp = SIM_GetSimulation().BInitialised;
    if (record.BSetUp)
    {
        APP_GetLoadingScreen().Click();
        noMood = moodShift != 0 && !ShiftNationalMood(moodShift);
        for (const SIM_Policy* policy : SIM_GetPolicyManager().Policies)
            if (!policy->BActive && policy->IsAllowed())
                record.PoliciesOutOfForce.push_back(policy->Name);
        player.StartGame(seed);
        std::set<std::string> inForce = ActiveSituations();
        record.InForceAtStart = inForce;
        FollowSituations(record, {}, inForce, 0);

        for (int turn = 1; turn <= turns; ++turn)
        {
            std::vector<std::string> choices, appointed, pledges;
            // An event a dilemma's answer fires between turns counts as well as the turn's own.
            std::set<const SIM_Issue*> before;
            for (const auto& issue : SIM_GetIssueManager().Issues)
                before.insert(issue.get());
            HeadlessPlayer::PlayBetweenTurns(choices, appointed);
            HeadlessPlayer::PlayCampaign(pledges);
            for (const auto& issue : SIM_GetIssueManager().Issues)
                if (issue->Type == ISSUE_EVENT && issue->PObject && !before.count(issue.get()))
                    ++record.Events[static_cast<SIM_Event*>(issue->PObject)->Name];
            record.Actions["answered"] += static_cast<int>(choices.size());
            record.Actions["appointed"] += static_cast<int>(appointed.size());
            record.Actions["pledged"] += static_cast<int>(pledges.size());
            const size_t logged = SIM_GetChangelog().Entries.size();
            player.PlayTurn(turn);
            CountPolicyChanges(record, logged);
            screens.ClearTurn();
            gameplay.NextTurn();
            FinishJob();
            record.TurnsPlayed = turn;

            for (const auto& issue : SIM_GetIssueManager().Issues)
            {
                if (issue->Type == ISSUE_DILEMMA && issue->PObject)
                    ++record.Dilemmas[static_cast<SIM_Dilemma*>(issue->PObject)->Name];
                if (issue->Type == ISSUE_EVENT)
                    ++record.Events[issue->PObject ? static_cast<SIM_Event*>(issue->PObject)->Name
                                                   : issue->DynamicName];
            }
            const std::set<std::string> now = ActiveSituations();
            FollowSituations(record, inForce, now, turn);
            if (turn == 1)
            {
                const SIM_FinanceManager& finance = SIM_GetFinanceManager();
                record.FirstIncome = finance.Income;
                record.FirstExpenditure = finance.Expenditure;
                record.FirstDebtRatio = finance.DebtRatio;
                record.InForceAfterFirstTurn = now;
            }
            inForce = now;
            std::set<std::string> pinned;
            for (const SIM_SimValue* value : SIM_GetSimValueManager().Values)
                if (AtBound(value) && (turn == 1 || record.Pinned.count(value->Name)))
                    pinned.insert(value->Name);
            record.Pinned = pinned;
            record.MaxDebtRatio = std::max(record.MaxDebtRatio, SIM_GetFinanceManager().DebtRatio);
            const SIM_PoliticalCapital& capital = SIM_GetPoliticalCapital();
            record.Capital.push_back(capital.CurrentPoints);
            if (!record.BElectionHeld && capital.CurrentPoints >= capital.Maximum)
                ++record.FirstTermTurnsAtCeiling;

            bool goesOn = !screens.BGameOver;
            if (screens.BElection)
            {
                std::string outcome;
                goesOn = HeadlessPlayer::CountElection(outcome) && goesOn;
                const SIM_ElectionResults& results = SIM_GetElectionResults();
                const bool won = results.Result == SIM_ElectionResults::RESULT_WON;
                const int cast = results.PlayerVotes + results.OppositionVotes;
                const float share =
                    cast > 0 ? static_cast<float>(results.PlayerVotes) / static_cast<float>(cast) : 0;
                if (!record.BElectionHeld)
                {
                    record.BElectionHeld = true;
                    record.BFirstElectionWon = won;
                    record.FirstElectionShare = share;
                }
                else if (!record.BSecondElectionHeld)
                {
                    record.BSecondElectionHeld = true;
                    record.BSecondElectionWon = won;
                    record.SecondElectionShare = share;
                }
            }
            APP_GetLoadingScreen().Click();
            if (!goesOn)
                break;
        }
    }
    record.Introduced = player.Introduced;
    gameplay.Release();
    HeadlessScreens::Remove();
    const std::string errors = ErrorLog();
    record.Errors = errors.size() > errorsBefore.size() ? errors.substr(errorsBefore.size()) : "";
    if (noMood)
        record.Errors += "the mission has no national mood to shift\n";
    return record;
}
