/*
 * Parses the command line and plays a whole game from it, turning each turn into one line of
 * key=value fields and the run into a summary line and an exit status. Run checks the folders,
 * sets up a private user folder and screen hooks, then starts or loads a game. Each pass of its
 * loop acts as the player, runs the turn's job, and gathers what changed from the changelog, the
 * hooks and the managers. The model is reached through global accessors, so what must be compared
 * across a turn is captured before NextTurn. Reports are read back before the user folder goes.
 */
#include "SimRun.h"

#include "APP_LoadingScreen.h"
#include "APP_Options.h"
#include "HeadlessPlayer.h"
#include "HeadlessScreens.h"
#include "HeadlessUserFolder.h"
#include "SIM_CampaignContent.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Changelog.h"
#include "SIM_Dilemma.h"
#include "SIM_ElectionManager.h"
#include "SIM_ElectionResults.h"
#include "SIM_FinanceManager.h"
#include "SIM_Gameplay.h"
#include "SIM_Issue.h"
#include "SIM_LoadGame.h"
#include "SIM_IssueManager.h"
#include "SIM_ManifestoManager.h"
#include "SIM_ManifestoPledge.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Neuron.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_PollsManager.h"
#include "SIM_SaveGame.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Simulation.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"

#include <charconv>
#include <cmath>
#include <filesystem>

namespace
{
namespace fs = std::filesystem;

// The whole text has to be the number: "1x" fails because from_chars stops at the x, and empty or
// overflowing text fails through ec. The value can be written even on failure: "-1" with a minimum
// of 0 stores -1 and returns false, so callers must go by the result.
bool ParseInt(const std::string& text, int minimum, int& value)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= minimum;
}

// A name as one blank-free item of a list.
std::string Item(std::string name)
{
    // The question mark keeps a nameless item visible and distinct from the "-" that List gives
    // for no items at all.
    if (name.empty())
        return "?";
    for (char& c : name)
    {
        // These characters separate fields, items or lines in the output, so "Oil Crisis, 2"
        // becomes "Oil_Crisis__2" and still reads as one item.
        if (c == ' ' || c == '\t' || c == ',' || c == '=' || c == '\n' || c == '\r')
            c = '_';
    }
    return name;
}

// Joins the names with commas after passing each through Item, so {"a b", ""} gives "a_b,?". An
// empty list gives "-", so that a field is never blank.
std::string List(const std::vector<std::string>& names)
{
    if (names.empty())
        return "-";
    std::string text;
    for (const std::string& name : names)
    {
        if (!text.empty())
            text += ',';
        text += Item(name);
    }
    return text;
}

// Uses fixed notation with the given number of decimals. The largest float has 39 digits before
// the point, so with a sign, the point and 4 decimals it takes 45 characters and fits the buffer.
std::string Number(float value, int decimals)
{
    char buffer[64];
    snprintf(buffer, sizeof(buffer), "%.*f", decimals, static_cast<double>(value));
    return buffer;
}

// Waits until the job has ended and its completion has run on this thread, as the loading
// screen's drawing step would.
void WaitForJob()
{
    APP_LoadingScreen& screen = APP_GetLoadingScreen();
    // The end of the job is asked for before the first wait and again after each one, so a wake-up
    // alone does not end the loop.
    while (!screen.NoticeJobEnd())
        screen.WaitForJobDone();
}

// The first thing of the model that is not a finite number, or "".
std::string FirstNonFinite()
{
    // The first hit is returned, so the order of the checks decides which place is named when
    // several values are bad: neurons, their links, voters' links, voters, the budget, then the
    // polls.
    for (const SIM_Neuron* neuron : SIM_GetSimulation().AllNeurons)
    {
        if (!std::isfinite(neuron->Value))
            return "value of " + Item(neuron->Name);
    }
    for (const SIM_NeuralEffect* link : SIM_GetSimulation().AllEffects)
    {
        // A link without a target passes an empty name to Item and is reported as "a link into ?".
        if (!std::isfinite(link->OutputThrottle) || !std::isfinite(link->Scale))
            return "a link into " + Item(link->PTarget ? link->PTarget->Name : "");
    }
    for (const SIM_Voter* voter : SIM_GetVoterManager().Voters)
    {
        // The voters' links from the groups, kept in their tables.
        for (size_t g = 0; g < voter->GetGroupLinkCount(); ++g)
        {
            // The same index serves the group link and the income link, and either may be null.
            // They lead to different neurons, the voter itself and the voter's income neuron, so
            // the name is chosen by which link it is.
            for (const SIM_VoterLink* link : {voter->GetGroupLinkAt(g), voter->GetIncomeLinkAt(g)})
            {
                if (link && (!std::isfinite(link->OutputThrottle) || !std::isfinite(link->Scale)))
                    return "a link into " +
                           Item(link == voter->GetGroupLinkAt(g) ? voter->Name : voter->PIncomeNeuron->Name);
            }
        }
    }
    for (const SIM_Voter* voter : SIM_GetVoterManager().Voters)
    {
        if (!std::isfinite(voter->Approval) || !std::isfinite(voter->Radicalisation))
            return "a voter";
    }
    const SIM_FinanceManager& finance = SIM_GetFinanceManager();
    const float money[] = {finance.Debt, finance.Income, finance.Expenditure, finance.InterestRate,
                           finance.DebtRatio};
    for (float value : money)
    {
        if (!std::isfinite(value))
            return "the budget";
    }
    if (!std::isfinite(SIM_GetPollsManager().PotentialVoteRate))
        return "the polls";
    return "";
}

// A pledge the coming turn judges, as it stands before the turn.
struct DuePledge
{
    std::string Target;
    int32_t Type = PLEDGE_NONE;
    float TargVal = 0;
};

// Copies the fields needed for judging instead of keeping pointers, so the list does not depend on
// the pledges outliving the turn. A made pledge with one turn or less left is due; one with two
// left is not.
std::vector<DuePledge> DuePledges()
{
    std::vector<DuePledge> due;
    if (!SIM_IsCampaignEnabled())
        return due;
    for (const auto& pledge : SIM_GetManifesto().CurrentPledges)
    {
        if (pledge->Status == SIM_ManifestoPledge::PLEDGE_MADE && pledge->Turns <= 1)
            due.push_back({pledge->Target, pledge->Type, pledge->TargVal});
    }
    return due;
}

// After the turn: each due pledge was judged on the values the turn left, kept or broken.
void JudgedPledges(const std::vector<DuePledge>& due, std::vector<std::string>& pledges)
{
    for (const DuePledge& judged : due)
    {
        // A temporary pledge with the saved target, type and value is asked whether it is met, so
        // PledgeMet must be called while the model still holds the values the turn left.
        SIM_ManifestoPledge probe;
        probe.Target = judged.Target;
        probe.Type = judged.Type;
        probe.TargVal = judged.TargVal;
        pledges.push_back(std::string(probe.PledgeMet() ? "kept:" : "broken:") + judged.Target);
    }
}

// Gives 0 when the data defines no value named GDP, so the turn line can still be printed.
float GDPValue()
{
    const SIM_SimValue* gdp = SIM_GetSimValueManager().GetSimValue("GDP");
    return gdp ? gdp->Value : 0;
}
} // namespace

const char* SimRun::Usage()
{
    return "usage: simrun --data DIR (--mission NAME --seed N | --load FILE) --turns T [--mod DIR]... "
           "[--autosave] [--record]\n";
}

// Walks the arguments once, with the two flags handled first because they take no value. A
// repeated option overwrites the earlier one, except --mod, which adds to the list in the order
// given. Fields of parsed may already be set when false is returned.
bool SimRun::Parse(const std::vector<std::string>& arguments, Arguments& parsed, std::string& error)
{
    bool seed = false;
    bool turns = false;
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& name = arguments[i];
        if (name == "--autosave")
        {
            parsed.BAutosave = true;
            continue;
        }
        if (name == "--record")
        {
            parsed.BRecord = true;
            continue;
        }
        // Unknown names are refused before a value is looked for, so a trailing "--fast" is called
        // unknown and not short of a value.
        if (name != "--data" && name != "--mission" && name != "--seed" && name != "--turns" &&
            name != "--mod" && name != "--load")
        {
            error = "unknown argument " + name;
            return false;
        }
        if (i + 1 >= arguments.size())
        {
            error = name + " needs a value";
            return false;
        }
        // Steps over the value so that the loop does not read it as a name. Whatever follows is
        // taken, so "--data --seed" makes "--seed" the data folder.
        const std::string& value = arguments[++i];
        if (name == "--data")
            parsed.Data = value;
        else if (name == "--mission")
            parsed.Mission = value;
        else if (name == "--mod")
            parsed.Mods.push_back(value);
        else if (name == "--load")
            parsed.Load = value;
        else if (name == "--seed")
        {
            // -1 would ask for a seed from the clock.
            if (!ParseInt(value, 0, parsed.Seed))
            {
                error = "--seed needs a whole number from 0";
                return false;
            }
            seed = true;
        }
        else if (!ParseInt(value, 0, parsed.Turns))
        {
            // Only --turns can get here, since the other accepted names were handled above.
            error = "--turns needs a whole number from 0";
            return false;
        }
        else
            turns = true;
    }
    // The two flags are tested, not the numbers, because Seed and Turns have defaults that look
    // like given values. A saved game needs neither mission nor seed, and Run ignores both when a
    // load is given. Zero turns is accepted but has to be stated.
    if (parsed.Data.empty() || (parsed.Load.empty() && (parsed.Mission.empty() || !seed)) || !turns)
    {
        error = "--data, --mission and --seed (or --load) and --turns are needed";
        return false;
    }
    return true;
}

// Failures before the user folder exists return at once; later ones set status and fall through to
// the shared ending, so that the hooks are put back and the reports passed on. An election defeat
// or a game over ends the play but leaves the status at EXIT_OK.
int SimRun::Run(const Arguments& arguments, FILE* out, const std::function<void()>& atEnd)
{
    std::error_code ec;
    // Made absolute so that the path handed to the game does not depend on the working directory.
    const fs::path data = fs::absolute(arguments.Data, ec).lexically_normal();
    if (ec || !fs::is_directory(data))
    {
        fprintf(stderr, "simrun: no data folder at %s\n", arguments.Data.c_str());
        return EXIT_NO_GAME;
    }
    std::vector<std::string> mods;
    for (const std::string& mod : arguments.Mods)
    {
        const fs::path folder = fs::absolute(mod, ec).lexically_normal();
        if (ec || !fs::is_directory(folder))
        {
            fprintf(stderr, "simrun: no mod folder at %s\n", mod.c_str());
            return EXIT_NO_GAME;
        }
        mods.push_back(folder.string());
    }

    // A user folder of this run's own.
    HeadlessUserFolder home;
    if (!home.Make("simrun"))
    {
        fprintf(stderr, "simrun: cannot make a temporary user folder\n");
        return EXIT_NO_GAME;
    }
    const bool folders = home.Start(data.string());

    HeadlessScreens screens;
    screens.Install();
    int status = EXIT_OK;
    std::string ended = "turns";
    int played = 0;
    int electionsWon = 0;
    std::string nonFinite;

    // The mods before the missions are read: a mod's own missions are played as the game's are.
    HeadlessPlayer::UseModFolders(mods);
    const bool loading = !arguments.Load.empty();
    // The lookup is skipped when the folders failed or a save is to be loaded, so a null mission
    // is an error only for a new game.
    SIM_Mission* mission = folders && !loading ? SIM_GetMissions().GetByName(arguments.Mission) : nullptr;
    if (!folders || (!loading && !mission))
    {
        fprintf(stderr, "simrun: %s\n",
                folders ? ("no mission named " + arguments.Mission).c_str()
                        : "the user folder or the data folder cannot be used");
        status = EXIT_NO_GAME;
    }
    else
    {
        APP_Options& options = APP_GetOptions();
        // Both options are set on every run, so neither keeps a value from an earlier game in the
        // same process.
        options.Set("OPTIONS_AUTOSAVE", arguments.BAutosave ? 1 : 0);
        options.Set("OPTIONS_RANDOMSTART", 0);

        SIM_Simulation& simulation = SIM_GetSimulation();
        SIM_Gameplay& gameplay = SIM_GetGameplay();
        if (loading)
        {
            // A save of the run's own folder, loaded through the load screen's job.
            const std::string name = "simrun";
            // The save is copied under a fixed name because LoadGame takes a name and not a path.
            // The error code keeps a failed copy from throwing, and the load is then skipped.
            fs::copy_file(arguments.Load, SIM_SaveGame::GetSavePath(name), fs::copy_options::overwrite_existing, ec);
            if (!ec)
            {
                SIM_GetLoadGame().LoadGame(name);
                WaitForJob();
            }
        }
        else
        {
            // The mission and the seed have to be in place before NewGame starts its job, and the
            // job must have ended before the model is looked at.
            HeadlessPlayer::PrepareNewGame(mission, arguments.Seed);
            gameplay.NewGame();
            WaitForJob();
        }
        // A new game is judged by BInitialised alone; a load must also have reported success.
        if (!simulation.BInitialised || (loading && !SIM_GetLoadGame().BLastLoadSucceeded))
        {
            // The game went back to the menu; there is nothing to click into.
            fprintf(stderr, "simrun: %s\n", loading ? ("the saved game " + arguments.Load + " could not be loaded").c_str()
                                                    : "the new game could not be set up");
            status = EXIT_NO_GAME;
        }
        else
            APP_GetLoadingScreen().Click();
        // The status in the condition keeps the loop from starting after a failed setup and ends
        // it after a non-finite value. With zero turns no turn line is printed, but the summary
        // still is.
        for (int turn = 1; status == EXIT_OK && turn <= arguments.Turns; ++turn)
        {
            std::vector<std::string> choices;
            std::vector<std::string> appointed;
            HeadlessPlayer::PlayBetweenTurns(choices, appointed);
            std::vector<std::string> pledges;
            HeadlessPlayer::PlayCampaign(pledges);
            // Taken after PlayCampaign, so that pledges just made are looked at too, and before
            // NextTurn, which judges them.
            const std::vector<DuePledge> due = DuePledges();
            // Marks where the coming turn's entries begin: with 12 entries logged, reading starts
            // at index 12. Entries added by the player's moves above fall before the mark.
            const size_t logged = SIM_GetChangelog().Entries.size();
            // Clears what earlier turns opened, so that the election flag and the lists read below
            // belong to this turn.
            screens.ClearTurn();

            gameplay.NextTurn();
            WaitForJob();
            played = turn;

            // The underscore in ended_ keeps the list of ended situations apart from ended, the
            // reason the run stopped.
            std::vector<std::string> events, attacks, started, ended_, ministers, dilemmas;
            const std::vector<SIM_ChangeEvent>& entries = SIM_GetChangelog().Entries;
            for (size_t i = logged; i < entries.size(); ++i)
            {
                const SIM_ChangeEvent& entry = entries[i];
                switch (entry.Type)
                {
                case SIM_ChangeEvent::CHANGE_EVENT:
                    events.push_back(entry.Name);
                    break;
                case SIM_ChangeEvent::CHANGE_ATTACK:
                    attacks.push_back(entry.Name);
                    break;
                case SIM_ChangeEvent::CHANGE_SITUATION_STARTED:
                    started.push_back(entry.Name);
                    break;
                case SIM_ChangeEvent::CHANGE_SITUATION_ENDED:
                    ended_.push_back(entry.Name);
                    break;
                case SIM_ChangeEvent::CHANGE_MINISTER_RESIGNED:
                    ministers.push_back("resigned:" + entry.Name);
                    break;
                case SIM_ChangeEvent::CHANGE_MINISTER_FIRED:
                    ministers.push_back("fired:" + entry.Name);
                    break;
                default:
                    break;
                }
            }
            // Appointments come from the player's own list, not from the entries read above. Each
            // goes to the front, so A then B, with C resigning, prints as
            // "appointed:B,appointed:A,resigned:C".
            for (const std::string& name : appointed)
                ministers.insert(ministers.begin(), "appointed:" + name);
            for (const auto& issue : SIM_GetIssueManager().Issues)
            {
                // These are the dilemmas waiting after the turn. They are answered at the start of
                // the next pass, so a dilemma and its choice stand on successive lines. The type
                // check is what makes the cast valid.
                if (issue->Type == ISSUE_DILEMMA && issue->PObject)
                    dilemmas.push_back(static_cast<SIM_Dilemma*>(issue->PObject)->Name);
            }
            // What ended the game is shown in the attacks field; the turn's line is still printed
            // before the loop is left.
            if (screens.BGameOver)
                attacks.push_back(screens.GameOverBy);
            // Runs after the job, when the values are the turn's result. The field thus lists what
            // the player did first, then the judged pledges, then the offers.
            JudgedPledges(due, pledges);
            if (SIM_IsCampaignEnabled() && SIM_GetElections().TurnsUntilElection == 1 &&
                !SIM_GetManifesto().PotentialPledges.empty())
                pledges.push_back("offered:" + std::to_string(SIM_GetManifesto().PotentialPledges.size()));

            std::string election = "-";
            bool goesOn = true;
            if (screens.BElection)
            {
                // Returns whether play continues, which is not the same as winning: a won election
                // at the term limit counts in elections_won and still ends the run.
                goesOn = HeadlessPlayer::CountElection(election);
                if (SIM_GetElectionResults().Result == SIM_ElectionResults::RESULT_WON)
                    ++electionsWon;
            }
            APP_GetLoadingScreen().Click();

            // The turn printed is the game's own counter, while the summary counts the turns
            // played here, so the two can differ for a loaded game.
            fprintf(out,
                    "turn=%d vote=%s gdp=%s debt=%s rating=%d capital=%d events=%s dilemmas=%s choices=%s "
                    "situations_started=%s situations_ended=%s ministers=%s attacks=%s election=%s "
                    "achievements=%s pledges=%s\n",
                    gameplay.CurrentTurn, Number(SIM_GetPollsManager().PotentialVoteRate, 4).c_str(),
                    Number(GDPValue(), 4).c_str(), Number(SIM_GetFinanceManager().Debt, 2).c_str(),
                    SIM_GetFinanceManager().CreditRating, SIM_GetPoliticalCapital().CurrentPoints,
                    List(events).c_str(), List(dilemmas).c_str(), List(choices).c_str(),
                    List(started).c_str(), List(ended_).c_str(), List(ministers).c_str(),
                    List(attacks).c_str(), election.c_str(), List(screens.Achievements).c_str(),
                    List(pledges).c_str());
            // Flushed each turn, so that the finished lines are out even if a later turn crashes.
            fflush(out);

            // Checked after the line is printed, so the turn that went wrong can still be seen.
            // This reason takes precedence over a game over or a lost election in the summary.
            nonFinite = FirstNonFinite();
            if (!nonFinite.empty())
            {
                ended = "nonfinite";
                status = EXIT_REPORTED;
            }
            else if (screens.BGameOver)
                ended = "gameover";
            else if (!goesOn)
                ended = SIM_GetElectionResults().Result == SIM_ElectionResults::RESULT_WON ? "termlimit"
                                                                                           : "defeat";
            if (screens.BGameOver || !goesOn)
                break;
        }
        // The record and atEnd both need the live game, so they come before Release.
        if (arguments.BRecord && simulation.BInitialised)
            fprintf(out, "record %s\n", HeadlessPlayer::Record().c_str());
        if (atEnd && simulation.BInitialised)
            atEnd();
        SIM_GetGameplay().Release();
    }

    // The hooks would otherwise still point at the local screens object after Run returns.
    HeadlessScreens::Remove();
    const std::vector<std::string> reports = home.Reported();
    const size_t reported = reports.size();
    // Only a status of EXIT_OK is raised, so a failed setup keeps EXIT_NO_GAME even when errors
    // were reported.
    if (status == EXIT_OK && reported > 0)
        status = EXIT_REPORTED;
    // A run without a game prints no summary. Item turns "value of GDP" into "value_of_GDP", which
    // keeps the line splittable at blanks.
    if (status != EXIT_NO_GAME)
        fprintf(out, "summary turns=%d ended=%s elections_won=%d errors=%zu nonfinite=%s status=%d\n", played,
                ended.c_str(), electionsWon, reported, nonFinite.empty() ? "-" : Item(nonFinite).c_str(),
                status);
    // The run's logs go with its folder: the reports are passed on.
    for (const std::string& line : reports)
        fprintf(stderr, "simrun: reported: %s\n", line.c_str());
    home.Remove();
    return status;
}
