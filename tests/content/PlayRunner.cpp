/*
 * Plays whole games without a window and returns a record of each: its events, situations, money,
 * capital and elections, and what the error log gained. BuildNewGame sets a game up and PlayOn
 * plays its turns. PlayGame does both in this process; PlayGames sets each seed up once and lets
 * every plan play on in a forked copy, whose record comes back as bytes through WriteRecord and
 * ReadRecord. The model, options and loading screen are shared by the whole process, so games run
 * one after the other, with the headless screens installed before a game is built and the model
 * released after it.
 */
#include "PlayRunner.h"

#include "APP_LoadingScreen.h"
#include "APP_Options.h"
#include "ForkedRun.h"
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

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <thread>
#include <type_traits>

namespace
{
// How near a bound counts as on it: with a maximum of 1, a value of 0.99995 is at the bound and
// 0.999 is not.
constexpr float BOUND_TOLERANCE = 1e-4f;

// Blocks until the loading screen reports its job ended. The end is asked for again after each
// wait, so a return from the wait alone is not taken for it. The model's results are read only
// after this.
void FinishJob()
{
    APP_LoadingScreen& screen = APP_GetLoadingScreen();
    while (!screen.NoticeJobEnd())
        screen.WaitForJobDone();
}

// The whole error log as it stands, or an empty text when it cannot be opened, as before anything
// was logged. It is read as binary so that its size can serve as the byte offset ErrorsSince cuts
// at.
std::string ErrorLog()
{
    std::string text;
    if (FILE* file = fopen((GetDebug().GetFolder() + "/debug/errors.txt").c_str(), "rb"))
    {
        char buffer[4096];
        size_t n;
        // The buffer has no terminator and the last read is usually short, so exactly n bytes are
        // appended.
        while ((n = fread(buffer, 1, sizeof(buffer), file)) > 0)
            text.append(buffer, n);
        fclose(file);
    }
    return text;
}

// At the value's own minimum or maximum: the middle of a value that runs from -1 to 1 (the voters'
// expectations, which stand at nothing until the policies move) is no bound.
bool AtBound(const SIM_SimValue* value)
{
    for (float bound : {value->Min, value->Max})
        if (std::fabs(value->Value - bound) <= BOUND_TOLERANCE)
            return true;
    return false;
}

// Gives names rather than pointers, so that the sets of two turns can be compared after the model
// has moved on.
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
    // An end of -1 marks a span still open. The first slowdown and boom are noted only while their
    // field is negative, so a later return does not move them.
    for (const std::string& name : after)
        if (!before.count(name))
        {
            record.Situations.push_back({name, turn, -1});
            if (name == WORLD_SLOWDOWN && record.FirstSlowdown < 0)
                record.FirstSlowdown = turn;
            if (name == WORLD_BOOM && record.FirstBoom < 0)
                record.FirstBoom = turn;
        }
    // Only the open span is closed. A situation that starts on turn 3 and is gone on turn 6 leaves
    // 3 to 6; if it returns on turn 9 it gets a second span, and closing that one leaves the first
    // alone because its end is no longer negative.
    for (const std::string& name : before)
        if (!after.count(name))
            for (SituationSpan& span : record.Situations)
                if (span.Name == name && span.End < 0)
                    span.End = turn;
}

// Counts the player's policy changes the changelog took in from that entry on.
void CountPolicyChanges(GameRecord& record, size_t from)
{
    // The entries are taken by position from the length noted before the player acted, which
    // relies on the log only growing meanwhile.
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
    // Stops at the first match. The value is written directly, so UpdateOutputs is called after
    // it.
    for (SIM_Grudge* grudge : SIM_GetGrudgeManager().Grudges)
        if (grudge->Target == "_All_")
        {
            grudge->Value += shift;
            grudge->UpdateOutputs();
            return true;
        }
    return false;
}

// The new game of that seed, as the start screen leaves it; false when it was not set up.
bool BuildNewGame(SIM_Mission* mission, int seed)
{
    // The option belongs to the whole process and is not put back here.
    APP_GetOptions().Set("OPTIONS_RANDOMSTART", 0);
    HeadlessPlayer::PrepareNewGame(mission, seed);
    SIM_GetGameplay().NewGame();
    // Whether the game was set up can be told only once the job has ended, so the check follows
    // the wait.
    FinishJob();
    if (!SIM_GetSimulation().BInitialised)
        return false;
    APP_GetLoadingScreen().Click();
    return true;
}

// Plays the new game on as the plan says, if it was set up, and releases it; true when the
// national mood was to be moved and the mission has none.
bool PlayOn(GameRecord& record, HeadlessScreens& screens, const GamePlan& plan)
{
    ContentPlayer& player = *plan.Player;
    SIM_Gameplay& gameplay = SIM_GetGameplay();
    // Set here as well as in PlayGame, because the plans that share one new game in PlayGames may
    // differ in it.
    APP_GetOptions().Set("OPTIONS_AUTOSAVE", plan.BAutosave ? 1 : 0);
    bool noMood = false;
    // A game that was not set up skips the turns but still reaches the release at the end.
    if (record.BSetUp)
    {
        // The shift is tried only when the plan asks for one, so a plan with no shift does not
        // report a missing mood. It comes before the first turn, while the mood is still the only
        // grudge on every voter.
        noMood = plan.MoodShift != 0 && !ShiftNationalMood(plan.MoodShift);
        // Taken before the player does anything, so the list holds what was allowed but not in
        // force at the start, whatever the player introduces later.
        for (const SIM_Policy* policy : SIM_GetPolicyManager().Policies)
            if (!policy->BActive && policy->IsAllowed())
                record.PoliciesOutOfForce.push_back(policy->Name);
        player.StartGame(record.Seed);
        // Compared with an empty set, so every situation already active opens a span at turn 0.
        std::set<std::string> inForce = ActiveSituations();
        record.InForceAtStart = inForce;
        FollowSituations(record, {}, inForce, 0);

        for (int turn = 1; turn <= plan.Turns; ++turn)
        {
            std::vector<std::string> choices, appointed, pledges;
            // An event a dilemma's answer fires between turns counts as well as the turn's own.
            std::set<const SIM_Issue*> before;
            // The issues already there are remembered by address, so that the count below takes in
            // only what the answers and the campaign added. The last turn's own events were
            // counted when that turn ended.
            for (const auto& issue : SIM_GetIssueManager().Issues)
                before.insert(issue.get());
            HeadlessPlayer::PlayBetweenTurns(choices, appointed);
            HeadlessPlayer::PlayCampaign(pledges);
            for (const auto& issue : SIM_GetIssueManager().Issues)
                if (issue->Type == ISSUE_EVENT && issue->PObject && !before.count(issue.get()))
                    ++record.Events[static_cast<SIM_Event*>(issue->PObject)->Name];
            // These three entries exist after any turn played, even at zero; those for policy
            // changes appear only with the first such change.
            record.Actions["answered"] += static_cast<int>(choices.size());
            record.Actions["appointed"] += static_cast<int>(appointed.size());
            record.Actions["pledged"] += static_cast<int>(pledges.size());
            // Noted just before the player's turn, so changes logged by the steps above are not
            // counted as the player's.
            const size_t logged = SIM_GetChangelog().Entries.size();
            player.PlayTurn(turn);
            CountPolicyChanges(record, logged);
            // Cleared before the turn runs, since the election and game over flags read further
            // down have to be this turn's.
            screens.ClearTurn();
            gameplay.NextTurn();
            FinishJob();
            record.TurnsPlayed = turn;

            // The type says what the object pointer may be cast to. An event with no object behind
            // it is counted under its dynamic name.
            for (const auto& issue : SIM_GetIssueManager().Issues)
            {
                if (issue->Type == ISSUE_DILEMMA && issue->PObject)
                    ++record.Dilemmas[static_cast<SIM_Dilemma*>(issue->PObject)->Name];
                if (issue->Type == ISSUE_EVENT)
                    ++record.Events[issue->PObject ? static_cast<SIM_Event*>(issue->PObject)->Name
                                                   : issue->DynamicName];
            }
            // Compared with the set from before the turn; that set is replaced only afterwards, or
            // no change would show.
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
            // Keeps the values that stood at a bound after every turn so far. The first turn fills
            // the set and later turns can only shrink it: a value that leaves its bound on turn 3
            // and returns on turn 4 stays out.
            std::set<std::string> pinned;
            for (const SIM_SimValue* value : SIM_GetSimValueManager().Values)
                if (AtBound(value) && (turn == 1 || record.Pinned.count(value->Name)))
                    pinned.insert(value->Name);
            record.Pinned = pinned;
            record.MaxDebtRatio = std::max(record.MaxDebtRatio, SIM_GetFinanceManager().DebtRatio);
            // One entry a turn, so the capital after turn 5 is at index 4.
            const SIM_PoliticalCapital& capital = SIM_GetPoliticalCapital();
            record.Capital.push_back(capital.CurrentPoints);
            // The flag is set further down, so the turn that ends in the first election still
            // counts towards the first term.
            if (!record.BElectionHeld && capital.CurrentPoints >= capital.Maximum)
                ++record.FirstTermTurnsAtCeiling;

            bool goesOn = !screens.BGameOver;
            if (screens.BElection)
            {
                std::string outcome;
                // CountElection stands first in the condition so that the votes are counted even
                // when the game is already over.
                goesOn = HeadlessPlayer::CountElection(outcome) && goesOn;
                const SIM_ElectionResults& results = SIM_GetElectionResults();
                const bool won = results.Result == SIM_ElectionResults::RESULT_WON;
                // The share is of the votes for the two parties only: 450 against 550 gives 0.45.
                // With no votes cast it is 0, which avoids dividing by zero.
                const int cast = results.PlayerVotes + results.OppositionVotes;
                const float share =
                    cast > 0 ? static_cast<float>(results.PlayerVotes) / static_cast<float>(cast) : 0;
                // The first two elections are recorded; a later one can still end the game but
                // changes none of these fields.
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
            // Done before the loop may be left, so the last turn's loading screen is clicked away
            // too.
            APP_GetLoadingScreen().Click();
            if (!goesOn)
                break;
        }
    }
    // Releases the game whether or not it was set up, so a caller must read what it wants from the
    // model through the record.
    record.Introduced = player.Introduced;
    gameplay.Release();
    HeadlessScreens::Remove();
    return noMood;
}

// What the error log gained since it held that much.
std::string ErrorsSince(size_t logged)
{
    // The log only has to be measured before and cut after; one no longer than before gives an
    // empty text.
    const std::string errors = ErrorLog();
    return errors.size() > logged ? errors.substr(logged) : "";
}

// Added to the record's errors, so that a plan whose shift could not be applied does not look like
// one that was played as asked.
constexpr const char* NO_MOOD = "the mission has no national mood to shift\n";

// The record's fields, walked alike by the writer and the reader so that the two cannot drift
// apart. A field added to the record goes here too.
template <typename Io, typename Record> void WalkRecord(Io& io, Record& record)
{
    // The bytes carry no field names, so this order is the format. Record is deduced as const when
    // writing and as changeable when reading, which lets one list serve both.
    io(record.Mission);
    io(record.Player);
    io(record.Seed);
    io(record.TurnsPlayed);
    io(record.BSetUp);
    io(record.BElectionHeld);
    io(record.BFirstElectionWon);
    io(record.FirstElectionShare);
    io(record.BSecondElectionHeld);
    io(record.BSecondElectionWon);
    io(record.SecondElectionShare);
    io(record.MaxDebtRatio);
    io(record.FirstIncome);
    io(record.FirstExpenditure);
    io(record.FirstDebtRatio);
    io(record.InForceAfterFirstTurn);
    io(record.Events);
    io(record.Dilemmas);
    io(record.Situations);
    io(record.InForceAtStart);
    io(record.FirstSlowdown);
    io(record.FirstBoom);
    io(record.Pinned);
    io(record.PoliciesOutOfForce);
    io(record.Introduced);
    io(record.Actions);
    io(record.Capital);
    io(record.FirstTermTurnsAtCeiling);
    io(record.Errors);
}

// Numbers as their bytes (a float comes back to the bit), texts and lists after their length.
struct RecordWriter
{
    // Numbers go in with this machine's own size and byte order, which suits a record passed
    // between a process and its copy.
    std::string Bytes;

    // Limited to arithmetic types so that texts, spans and containers go to their own overloads.
    template <typename T>
    requires std::is_arithmetic_v<T>
    void operator()(T value) { Bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    // Lengths have a fixed width of eight bytes, which the reader's Size expects.
    void Size(size_t size) { (*this)(static_cast<uint64_t>(size)); }
    void operator()(const std::string& text)
    {
        Size(text.size());
        Bytes += text;
    }
    void operator()(const SituationSpan& span)
    {
        (*this)(span.Name);
        (*this)(span.Start);
        (*this)(span.End);
    }
    // Each item goes back through the overloads, so a list of spans or of texts needs no code of
    // its own.
    template <typename T> void operator()(const std::vector<T>& items)
    {
        Size(items.size());
        for (const T& item : items)
            (*this)(item);
    }
    template <typename T> void operator()(const std::set<T>& items)
    {
        Size(items.size());
        for (const T& item : items)
            (*this)(item);
    }
    template <typename K, typename V> void operator()(const std::map<K, V>& items)
    {
        Size(items.size());
        for (const auto& [key, value] : items)
        {
            (*this)(key);
            (*this)(value);
        }
    }
};

// Undoes RecordWriter. The first read that does not fit clears BGood and every later one then does
// nothing, so the walk can run to its end with no check between fields; ReadRecord looks at the
// flag once, after it.
struct RecordReader
{
    // Only a reference: the bytes have to outlive the reader.
    const std::string& Bytes;
    size_t At = 0;
    bool BGood = true;

    bool Take(void* to, size_t size)
    {
        // The position does not pass the end of the bytes, so this subtraction cannot wrap round.
        if (!BGood || Bytes.size() - At < size)
            return BGood = false;
        memcpy(to, Bytes.data() + At, size);
        At += size;
        return true;
    }
    template <typename T>
    requires std::is_arithmetic_v<T>
    void operator()(T& value) { Take(&value, sizeof value); }
    // Read as a byte and compared with zero, because a bool filled with some other bit pattern
    // would be undefined. This overload is preferred to the template for a bool.
    void operator()(bool& value)
    {
        unsigned char byte = 0;
        Take(&byte, 1);
        value = byte != 0;
    }
    // A length longer than the bytes left is a broken record, not a reason to allocate.
    size_t Size()
    {
        // Also fits the count of a list, since every item takes at least one byte: with 20 bytes
        // left, a count of 21 cannot be true. A bad length returns 0, so the callers' loops do not
        // start.
        uint64_t size = 0;
        Take(&size, sizeof size);
        if (size > Bytes.size() - At)
            BGood = false;
        return BGood ? static_cast<size_t>(size) : 0;
    }
    void operator()(std::string& text)
    {
        // After a bad length the size is 0, which leaves the text empty and the position where it
        // was.
        const size_t size = Size();
        text.assign(Bytes, At, size);
        At += size;
    }
    void operator()(SituationSpan& span)
    {
        (*this)(span.Name);
        (*this)(span.Start);
        (*this)(span.End);
    }
    template <typename T> void operator()(std::vector<T>& items)
    {
        items.clear();
        // The length is read once, in the loop's first clause. Each item is added empty and read
        // in place.
        for (size_t i = 0, size = Size(); i < size && BGood; ++i)
            (*this)(items.emplace_back());
    }
    template <typename T> void operator()(std::set<T>& items)
    {
        items.clear();
        for (size_t i = 0, size = Size(); i < size && BGood; ++i)
        {
            // A set's items cannot be changed once they are in, so each is read into a local
            // first.
            T item{};
            (*this)(item);
            items.insert(std::move(item));
        }
    }
    template <typename K, typename V> void operator()(std::map<K, V>& items)
    {
        items.clear();
        for (size_t i = 0, size = Size(); i < size && BGood; ++i)
        {
            // The key has to be complete before it can find its place; the value is then read
            // straight into the map.
            K key{};
            (*this)(key);
            (*this)(items[key]);
        }
    }
};

// Names a plan in failure messages. The mood shows its sign and three decimals: 0.05 gives
// "+0.050".
std::string Describe(const GamePlan& plan)
{
    char mood[32];
    snprintf(mood, sizeof(mood), "%+.3f", plan.MoodShift);
    return plan.Player->Name() + ", " + std::to_string(plan.Turns) + " turns, autosave " +
           (plan.BAutosave ? "on" : "off") + ", national mood " + mood;
}

int ThreadCount()
{
    // Linux lists one directory for each thread of the process here. The calls that take an error
    // code do not throw; a directory that cannot be read gives 0, which PlayInCopy refuses like
    // any count other than 1.
    std::error_code error;
    int threads = 0;
    for (std::filesystem::directory_iterator it("/proc/self/task", error), end; !error && it != end;
         it.increment(error))
        ++threads;
    return threads;
}

// Plays the plan on from the set-up new game in a copy of this process and returns the record it
// sent; a copy that failed is reported, and its game counts as not set up unless it sent a record.
GameRecord PlayInCopy(const GameRecord& start, HeadlessScreens& screens, const GamePlan& plan,
                      const std::string& newGameErrors)
{
    const std::string which = "seed " + std::to_string(start.Seed) + ", " + Describe(plan);
    GameRecord record = start;
    // The answer if no record comes back. A record that does arrive carries true again, as the
    // copy starts from the set-up game.
    record.BSetUp = false;
    // A copy has only the thread that made it: another's locks would stay as they were taken.
    // A worker just joined may still be listed while the kernel finishes it: wait for that
    // (bounded, so a thread that never ends is still reported).
    int threads = ThreadCount();
    // At most 5000 waits of a millisecond each, so about five seconds or somewhat more.
    for (int waited = 0; threads != 1 && waited < 5000; ++waited)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        threads = ThreadCount();
    }
    if (threads != 1)
    {
        ADD_FAILURE() << which << ": not copied while " << threads << " threads run";
        return record;
    }
    // The copy ends with exit (not _exit), so that a sanitizer's leak check at exit runs there too.
    const testsupport::ForkedResult copy = testsupport::RunForked(
        "the copy (" + which + ")",
        [&]
        {
            // All this changes only the copy's memory, so the parent still holds the untouched new
            // game for the next plan. The log is a file both share, so its length is taken afresh
            // here, past what earlier copies wrote. The setup's errors go in front, as each record
            // stands for a whole game.
            GameRecord played = start;
            const size_t logged = ErrorLog().size();
            const bool noMood = PlayOn(played, screens, plan);
            played.Errors = newGameErrors + ErrorsSince(logged) + (noMood ? NO_MOOD : "");
            return WriteRecord(played);
        },
        std::exit);
    GameRecord sent;
    // A readable record is used however the copy ended. If it ended well without one, that is
    // reported here.
    if (copy.BSent && ReadRecord(copy.Sent, sent))
        record = std::move(sent);
    else if (copy.BEndedWell)
        ADD_FAILURE() << "the copy (" << which << ") sent no record";
    return record;
}
} // namespace

// The longest single stretch in turns, not the sum; a span still open runs to the last turn
// played. Spans of 2 to 5 and from 8 on, in a game of 12 turns, give 3 and 4, so 4. A situation
// that did not occur gives 0.
int GameRecord::LongestOpen(const std::string& situation) const
{
    int longest = 0;
    for (const SituationSpan& span : Situations)
        if (span.Name == situation)
            longest = std::max(longest, (span.End < 0 ? TurnsPlayed : span.End) - span.Start);
    return longest;
}

std::string WriteRecord(const GameRecord& record)
{
    RecordWriter writer;
    WalkRecord(writer, record);
    return writer.Bytes;
}

// Reads into a record of its own, so the caller's is untouched on failure. Bytes left over fail as
// well as too few.
bool ReadRecord(const std::string& bytes, GameRecord& record)
{
    RecordReader reader{bytes};
    GameRecord read;
    WalkRecord(reader, read);
    if (!reader.BGood || reader.At != bytes.size())
        return false;
    record = std::move(read);
    return true;
}

GameRecord PlayGame(SIM_Mission* mission, int seed, ContentPlayer& player, int turns, bool autosave,
                    float moodShift)
{
    GameRecord record;
    record.Mission = mission->Name;
    record.Player = player.Name();
    record.Seed = seed;
    // Measured before the setup, so the errors of the setup and of the play both end up in the
    // record.
    const size_t logged = ErrorLog().size();

    HeadlessScreens screens;
    screens.Install();
    // Set before the new game is built, so the setup already runs under the plan's choice.
    APP_GetOptions().Set("OPTIONS_AUTOSAVE", autosave ? 1 : 0);
    record.BSetUp = BuildNewGame(mission, seed);
    const bool noMood = PlayOn(record, screens, {&player, turns, autosave, moodShift});
    record.Errors = ErrorsSince(logged) + (noMood ? NO_MOOD : "");
    return record;
}

// The result is indexed by plan, then by seed in the order given: two plans on three seeds give
// two lists of three records.
std::vector<std::vector<GameRecord>> PlayGames(SIM_Mission* mission, const std::vector<int>& seeds,
                                               const std::vector<GamePlan>& plans)
{
    std::vector<std::vector<GameRecord>> games(plans.size());
    for (const int seed : seeds)
    {
        const size_t logged = ErrorLog().size();
        HeadlessScreens screens;
        screens.Install();
        const bool setUp = BuildNewGame(mission, seed);
        // Taken once and handed to every plan of this seed, since the setup they share is not run
        // again.
        const std::string newGameErrors = ErrorsSince(logged);
        for (size_t i = 0; i < plans.size(); ++i)
        {
            GameRecord record;
            record.Mission = mission->Name;
            record.Player = plans[i].Player->Name();
            record.Seed = seed;
            record.BSetUp = setUp;
            // A failed setup still gives every plan a record, so each list keeps one entry per
            // seed.
            if (setUp)
                record = PlayInCopy(record, screens, plans[i], newGameErrors);
            else
            {
                record.Introduced = plans[i].Player->Introduced;
                record.Errors = newGameErrors;
            }
            games[i].push_back(std::move(record));
        }
        // The release in PlayOn happens inside the copies, so this process frees its own game once
        // the last plan is done.
        SIM_GetGameplay().Release();
        HeadlessScreens::Remove();
    }
    return games;
}
