#pragma once
// The game the benchmarks measure: the game's own content, one mission, one seed, played
// without a window in a user folder of the run's own, the player's part played as simrun
// plays it. The jobs' bodies run on the calling thread; what the jobs' start and completion do
// on the main thread is split off here, so that a benchmark can leave it out of its timing.

#include "HeadlessScreens.h"
#include "HeadlessUserFolder.h"

#include <string>
#include <vector>

class SIM_Mission;

class BenchGame
{
  public:
    struct Settings
    {
        std::string Data;
        std::string Mission;
        int Seed = 1;
    };

    // Sets up the user folder, the logs, the options and the stand-in screens, and plays the
    // start of one game to see that the game can start. False, with the reason, when it cannot.
    bool Open(const Settings& settings, std::string& error);
    // Releases the game and removes the user folder.
    void Close();
    // The lines reported to the error log so far.
    std::vector<std::string> Reported() const { return Home.Reported(); }

    // Before the new-game job (its body: SIM_Gameplay::MultithreadNewGame): the mission chosen
    // and customised, the stream seeded, the loading screen armed.
    void PrepareNewGame();
    // After the job: its completion and the click into the game. False when no game was set up.
    bool FinishNewGame();
    // All three.
    bool StartGame();

    // Before the next-turn job (its body: SIM_Gameplay::MultithreadNextTurn): the player's
    // part, and the loading screen armed.
    void PrepareTurn();
    // After the job: its completion (which starts the election count on an election turn), the
    // count and the click back into the game. False when the game has ended: game over, the
    // election lost, or the term limit reached.
    bool FinishTurn();
    // All three.
    bool PlayTurn();
    // Up to that many turns, fewer when the game ends first.
    void PlayTurns(int turns);
    // Turns played since the game started.
    int TurnsPlayed() const { return Turns; }

    // Ends the current game, as leaving it does.
    void EndGame();

  private:
    Settings Chosen;
    HeadlessUserFolder Home;
    HeadlessScreens Screens;
    SIM_Mission* Mission = nullptr;
    int Turns = 0;
    bool BHooked = false;
    bool BInGame = false; // a new game was begun and not yet released
};

BenchGame& GetBenchGame();
