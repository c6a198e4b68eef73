/*
 * Makes the player's decisions by calling the simulation's own managers, picking the first or
 * best-ranked entry and never drawing a number itself. PrepareNewGame runs before the new-game
 * job, PlayBetweenTurns before each turn is advanced, and CountElection once a turn has opened the
 * election results. Everything decided lives in the global managers; the class keeps no state, and
 * the caller's lists only log what succeeded.
 */
#include "HeadlessPlayer.h"

#include "APP_ModSupport.h"
#include "GRandom.h"
#include "IniLoader.h"
#include "SIM_Achievement.h"
#include "SIM_Achievements.h"
#include "SIM_CampaignContent.h"
#include "SIM_Dilemma.h"
#include "SIM_DilemmaOption.h"
#include "SIM_ElectionManager.h"
#include "SIM_ElectionResults.h"
#include "SIM_Format.h"
#include "SIM_IssueManager.h"
#include "SIM_ManifestoManager.h"
#include "SIM_ManifestoPledge.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_Simulation.h"
#include "SIM_Statistics.h"

#include <algorithm>
#include <filesystem>

void HeadlessPlayer::PrepareNewGame(SIM_Mission* mission, int seed)
{
    // Seeded first, so that a draw made by the steps below already comes from the seeded stream.
    GRandom::Init(SIM_Simulation::RANDOM_STREAM_SIZE, seed);
    SIM_GetMissions().SetCurrent(mission);
    CustomiseMission(mission);
    SIM_GetSimulation().ChosenSeed = seed;
}

void HeadlessPlayer::UseModFolders(const std::vector<std::string>& folders)
{
    // The two lists run in parallel: the name at an index belongs to the folder at that index.
    APP_ModSupport& mods = APP_GetModSupport();
    mods.EnabledFolders = folders;
    mods.EnabledMods.clear();
    // Folders must come without a trailing slash: "mods/pack" gives the name "pack", "mods/pack/"
    // an empty one.
    for (const std::string& folder : folders)
        mods.EnabledMods.push_back(std::filesystem::path(folder).filename().string());
}

void HeadlessPlayer::ChooseParties(SIM_MissionOptions::Choices& choices)
{
    IniLoader names;
    names.LoadSection("names", "data/partynames.txt");
    const std::vector<IniLoader::KeyValue>& entries = names.GetEntries();
    // Each name falls back on its own, so a file with one entry still names the player's party.
    choices.PlayerPartyName = entries.size() > 0 ? entries[0].Key : "Government Party";
    choices.OppositionPartyName = entries.size() > 1 ? entries[1].Key : "Opposition Party";
}

void HeadlessPlayer::CustomiseMission(SIM_Mission* mission)
{
    SIM_MissionOptions& options = SIM_GetMissionOptions();
    // Must come before the sliders are read from the options below.
    options.Initialise(mission);
    SIM_MissionOptions::Choices choices;
    ChooseParties(choices);
    // Whole-number division drops a part year before the clamp: two and a half years become 2,
    // then 3; seven become 5.
    choices.TermYears = std::clamp(mission->TermLength / SIM_MissionOptions::TURNS_PER_YEAR, 3, 5);
    const int limit = mission->TermLimit;
    // -1 stands for no limit; a mission limit of 0, 1 or 6 ends up there too.
    choices.TermLimit = (limit >= 2 && limit <= 5) ? limit : -1;
    // The sliders the screen opens with: neutral, apathy at the mission's.
    choices.Difficulty = options.Difficulty;
    choices.Socialism = options.Socialism;
    choices.Liberalism = options.Liberalism;
    choices.Apathy = mission->Apathy;
    options.Store(choices);
}

void HeadlessPlayer::PlayBetweenTurns(std::vector<std::string>& choices, std::vector<std::string>& appointed)
{
    SIM_IssueManager& issues = SIM_GetIssueManager();
    // Bounded: each round removes a dilemma's notice, or stops.
    for (size_t round = 0; round < 64 && issues.DilemmasPending(); ++round)
    {
        SIM_Dilemma* dilemma = issues.GetFirstDilemma();
        if (!dilemma || dilemma->Options.empty())
        {
            // With no option to choose, the notice is dropped so that the next round meets another
            // dilemma.
            issues.RemoveObject(dilemma);
            continue;
        }
        SIM_DilemmaOption* option = dilemma->Options.front();
        // A refused choice ends the loop, as the next round would try the same option again; the
        // dilemma stays pending.
        if (!option->Choose())
            break;
        choices.push_back(dilemma->Name + ":" + option->Name);
    }
    for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
    {
        if (group->GetMinister())
            continue;
        // Asked afresh for each group after the previous hire, so earlier groups have first pick.
        SIM_Minister* best = SIM_GetMinisters().GetMostSuitableAvailable(group);
        // A post left vacant here is tried again on the next call.
        if (!best || !SIM_GetMinisters().HireMinister(best, group))
            continue;
        appointed.push_back(best->FullName);
    }
}

void HeadlessPlayer::PlayCampaign(std::vector<std::string>& pledges)
{
    if (!SIM_IsCampaignEnabled() || SIM_GetElections().TurnsUntilElection != 1)
        return;
    SIM_ManifestoManager& manifesto = SIM_GetManifesto();
    if (manifesto.PotentialPledges.empty() || manifesto.CountPledgesThisTurn() > 0)
        return;
    // Best means first: this relies on the order the manager keeps its pledges in.
    SIM_ManifestoPledge* best = manifesto.PotentialPledges.front().get();
    // Copied before the pledge is made, so the log does not depend on the pledge object
    // afterwards.
    const std::string target = best->Target;
    if (best->MakePledge())
        pledges.push_back("made:" + target);
}

bool HeadlessPlayer::CountElection(std::string& outcome)
{
    SIM_ElectionResults& results = SIM_GetElectionResults();
    // Clears the previous election's figures; the new ones stay in place after the return, for
    // callers that read Result.
    results.Reset();
    // The whole count in one step of its clock: every voter is counted exactly once however
    // the count is paced.
    results.StartCount();
    results.AdvanceCount(results.CountDuration);
    const bool won = results.Result == SIM_ElectionResults::RESULT_WON;
    outcome = std::string(won ? "won" : "lost") + ":" + std::to_string(results.PlayerVotes) + "-" +
              std::to_string(results.OppositionVotes) + "-" + std::to_string(results.Abstentions);
    results.CheckElectionAchievements();
    return results.GameContinues();
}

std::string HeadlessPlayer::Record()
{
    // Takes its list by value, so sorting leaves the game's own lists in their order.
    const auto list = [](std::vector<std::string> items)
    {
        std::sort(items.begin(), items.end());
        std::string text;
        for (const std::string& item : items)
            text += (text.empty() ? "" : ",") + item;
        return text.empty() ? std::string("-") : text;
    };
    // %g keeps six significant digits: 1234567 is written as 1.23457e+06, and smaller differences
    // do not show.
    std::vector<std::string> statistics, achievements;
    for (const SIM_Statistics::Statistic& statistic : SIM_GetStatistics().All)
        statistics.push_back(statistic.Name + ":" + SIM_Format("%g", double(statistic.Value)));
    for (const SIM_Achievement* achievement : SIM_GetAchievements().All)
        if (achievement->Unlocked)
            achievements.push_back(achievement->Name);
    return "statistics=" + list(statistics) + " missions=" + list(SIM_GetStatistics().MissionsBeaten) +
           " achievements=" + list(achievements);
}
