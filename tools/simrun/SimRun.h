#pragma once
// Plays a game without a screen: starts a mission through the same new-game and next-turn jobs
// the game uses, on the worker thread, with the windowless loading screen standing in for the
// drawn one, and prints one line per turn. Between turns it plays the part of the player: it
// takes the first option of every pending dilemma, fills a vacant post with the most suitable
// available minister, counts an election and goes on while the term limit allows, and with
// the campaign pack enabled makes the best pledge on offer before each election.
//
// With --record it prints, after the last turn, one more line: "record " and the player's
// statistics and achievements as the game left them.
//
// The user folder is a fresh temporary one (removed at the end), so the player's own options,
// statistics and achievements play no part: the same arguments always print the same lines.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class SimRun
{
  public:
    struct Arguments
    {
        std::string Data;
        std::string Mission;
        int Seed = 1;
        int Turns = 0;
        std::vector<std::string> Mods;
        bool BAutosave = false;
        bool BRecord = false; // the player's record after the last turn (HeadlessPlayer::Record)
        // A saved game to play on from, loaded as the load screen loads it, in place of a new
        // game of Mission with Seed.
        std::string Load;
    };

    // Exit statuses.
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_REPORTED = 1; // an error or assertion was reported, or a value was not finite
    static constexpr int EXIT_USAGE = 2;
    static constexpr int EXIT_NO_GAME = 3; // the folders, the mission or the new game failed

    // False, with the reason in error, when the arguments are not usable.
    static bool Parse(const std::vector<std::string>& arguments, Arguments& parsed, std::string& error);
    static const char* Usage();

    // Plays the game, printing to out; returns the exit status. atEnd, when given, is called
    // after the last turn played, before the game is released (a test reads the final state).
    int Run(const Arguments& arguments, FILE* out, const std::function<void()>& atEnd = {});
};
