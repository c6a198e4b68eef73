#pragma once
// The owner of the turn cycle. Starts a new game and advances the game by one turn (a quarter
// of a year), each as one job on the worker thread while the main thread shows the loading
// screen, in a fixed order of the rule managers; then, on the main thread, rebuilds the
// in-game strips and opens the quarterly report, the election count, or nothing when the game
// is over. Keeps the turn number, the simulated values as they stood when the game began, and
// the rule that feeds "_winning_" from the polls and the debt. Tears a game down before a load
// or when the player leaves it.

#include "SIM_MissionOptions.h"

#include <cstdint>
#include <string>
#include <vector>

class SIM_Mission;

class SIM_Gameplay
{
  public:
    struct InheritedValue
    {
        std::string Name;
        float Value = 0;
    };

    // Main thread: switch to the loading screen and start the "New Game" job; nothing more
    // while a job runs.
    void NewGame();
    // The customise screen's play: the mission made current, the player's choices stored
    // (SIM_MissionOptions::Store), then NewGame. False, with nothing changed, when the two party
    // names cannot both be saved (SIM_PartyManager::NamesCanBeSaved).
    bool NewGame(SIM_Mission* mission, const SIM_MissionOptions::Choices& choices);
    // Worker thread: builds the new game.
    void MultithreadNewGame();
    // Main thread, when the "New Game" job has ended.
    static void StaticPrepareNewGameGUI();
    void PrepareNewGameGUI();
    // The loading screen's click after a new game or a turn: into the game.
    static void NewGameFunc(unsigned long);

    // Main thread: switch to the loading screen, arm it and start the "Next Turn" job;
    // nothing more while a job runs.
    void NextTurn();
    // Worker thread: the turn, step by step.
    void MultithreadNextTurn();
    // Main thread, when the "Next Turn" job has ended.
    static void StaticPrepareNextTurnGUI();
    void PrepareNextTurnGUI();
    static void NextTurnFunc(unsigned long);

    // Sets "_winning_" from the polls, lowered by a heavy debt.
    void ProcessAutobalance();
    // Records the active simulated values of the policy groups as they stand now.
    void PopulateInheritedValues();
    // The recorded value of that simulated value; 0 when none was recorded.
    float GetInheritedValue(const std::string& name) const;

    // Reopens / closes the in-game strips.
    void RebuildGUI();
    void ReleaseGUI();
    // Around reading a saved game.
    void PreLoadGame();
    void PostLoadGame();
    // Ends the current game.
    void Release();

    // Where a new game or a load begins: the last game's model released, and every figure of
    // it that the process keeps and that neither the set-up nor a saved game sets again put
    // back as a fresh start of the program holds it, so that a game plays as it would alone
    // whatever was played before it in the process.
    void ForgetLastGame();

    std::vector<InheritedValue> InheritedValues;
    int32_t CurrentTurn = 0;    // 0 at the start of a game, +1 per turn
    bool BElectionTurn = false; // this turn ends the term; set by each turn's job
};

// The bodies of the two jobs; each sets the loading screen's done flag as its last act.
int NewGameThread(void*);
int NextTurnThread(void*);

SIM_Gameplay& SIM_GetGameplay();
