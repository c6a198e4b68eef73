#pragma once
// Plays one whole game of the game's own data in process, as simrun does (the new-game and
// next-turn jobs on the worker thread, the headless player's answers to dilemmas, its
// appointments and, with the campaign pack, its pledges, the election count), with a player
// acting between the turns, and keeps a record of what the game brought. The caller provides
// the user folder, the options and the enabled packs.

#include <map>
#include <set>
#include <string>
#include <vector>

class ContentPlayer;
class SIM_Mission;

// The situations whose first start the record keeps apart: the world's two swings.
inline constexpr const char* WORLD_SLOWDOWN = "GlobalSlowdown";
inline constexpr const char* WORLD_BOOM = "EconomicBoom";

struct SituationSpan
{
    std::string Name;
    int Start = 0; // the turn after which it was in force; 0 when in force as the game began
    int End = -1;  // the turn after which it no longer was; -1 while still in force at the end

    bool operator==(const SituationSpan&) const = default;
};

struct GameRecord
{
    std::string Mission;
    std::string Player;
    int Seed = 0;
    int TurnsPlayed = 0;
    bool BSetUp = false;
    // The first election: held within the turns played, won, and the player's share of the
    // votes cast for the two parties.
    bool BElectionHeld = false;
    bool BFirstElectionWon = false;
    float FirstElectionShare = 0;
    // The second, held only when the first was won and the game went on long enough.
    bool BSecondElectionHeld = false;
    bool BSecondElectionWon = false;
    float SecondElectionShare = 0;
    // The highest debt against the economy (debt over GDP in money) after any turn played.
    float MaxDebtRatio = 0;
    // The finances and the situations in force after the first turn.
    float FirstIncome = 0;
    float FirstExpenditure = 0;
    float FirstDebtRatio = 0;
    std::set<std::string> InForceAfterFirstTurn;
    std::map<std::string, int> Events;   // reported in a quarter, fired at random or by name
    std::map<std::string, int> Dilemmas; // put before the player
    std::vector<SituationSpan> Situations;
    std::set<std::string> InForceAtStart;
    int FirstSlowdown = -1; // turn of the first start of the world slowdown; 0 in force at start
    int FirstBoom = -1;
    // Simulated values at a bound (their minimum or maximum) after every turn played.
    std::set<std::string> Pinned;
    std::vector<std::string> PoliciesOutOfForce; // allowed in the mission and not in force at the start
    std::vector<std::string> Introduced;         // by the player
    // What was done between the turns, by kind: the player's policy changes as the changelog
    // records them ("introduced", "raised", "lowered", "cancelled") and the headless part's
    // "answered" dilemmas, "appointed" ministers and "pledged" promises.
    std::map<std::string, int> Actions;
    // Political capital after each turn played (the turn's income added and the ceiling applied),
    // and the turns of the first term after which it stood at its ceiling, income going to waste.
    std::vector<int> Capital;
    int FirstTermTurnsAtCeiling = 0;
    std::string Errors;                          // error-log lines written during the game

    // The longest time the situation stayed in force, the turns played counting as its end
    // when it never ended; 0 when it never was.
    int LongestOpen(const std::string& situation) const;

    bool operator==(const GameRecord&) const = default;
};

// Every field of the record as bytes, and back: how a game played in a copy of the process
// returns its record. Reading fails on bytes that end early or run on.
std::string WriteRecord(const GameRecord& record);
bool ReadRecord(const std::string& bytes, GameRecord& record);

// Plays the mission with that seed for at most that many turns, with the autosave (the save
// and reload of every turn) on or off; a lost election or the game's end stops it sooner. A mood
// shift moves the country's national mood (its traits' grudge on every voter) by that much before
// the first turn, as an edit of the mission's data would.
GameRecord PlayGame(SIM_Mission* mission, int seed, ContentPlayer& player, int turns, bool autosave,
                    float moodShift = 0);

// How one game goes on from its new game: PlayGame's arguments after the seed.
struct GamePlan
{
    ContentPlayer* Player = nullptr;
    int Turns = 0;
    bool BAutosave = false;
    float MoodShift = 0;
};

// The games PlayGame would play, every plan on every seed: games[plan][seed's place], each the
// same record to the byte. Each seed's new game is built once, and each plan plays on from it in
// a copy of this process (fork) that sends its record back; the copies run one at a time (they
// share the user folder), so the test uses the one core it did. A copy that fails a check,
// dies, exits with a failure (a sanitizer's report) or sends no record fails the calling test,
// naming the seed and the plan; its record then is the one it sent, or one not set up. A copy
// ends with the test program.
std::vector<std::vector<GameRecord>> PlayGames(SIM_Mission* mission, const std::vector<int>& seeds,
                                               const std::vector<GamePlan>& plans);
