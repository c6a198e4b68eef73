/*
 * Drives whole games without a window, splitting each new game and each turn into a preparation,
 * the job itself and a completion. Open has to succeed first, since it finds the mission
 * PrepareNewGame plays; StartGame, PlayTurn calls and EndGame can then repeat until Close. A
 * caller timing only the job puts the Prepare and Finish halves around it in the same order.
 * BInGame and Turns carry the state between calls.
 */
#include "BenchGame.h"

#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "APP_Options.h"
#include "HeadlessPlayer.h"
#include "SIM_Gameplay.h"
#include "SIM_MissionManager.h"
#include "SIM_Simulation.h"

bool BenchGame::Open(const Settings& settings, std::string& error)
{
    Chosen = settings;
    if (!Home.Make("palvane-bench"))
    {
        error = "cannot make a temporary user folder";
        return false;
    }
    if (!Home.Start(Chosen.Data))
    {
        error = "the user folder or the data folder " + Chosen.Data + " cannot be used";
        return false;
    }
    Screens.Install();
    // Set at once, so that Close still removes the screens when a later step here fails.
    BHooked = true;
    Mission = SIM_GetMissions().GetByName(Chosen.Mission);
    if (!Mission)
    {
        error = "no mission named " + Chosen.Mission;
        return false;
    }
    APP_Options& options = APP_GetOptions();
    options.Set("OPTIONS_AUTOSAVE", 0);
    options.Set("OPTIONS_RANDOMSTART", 0);
    HeadlessPlayer::UseModFolders({});

    const bool started = StartGame();
    // Runs after a failed start too, as BInGame is already set by then.
    EndGame();
    if (!started)
    {
        error = "the new game could not be set up";
        return false;
    }
    return true;
}

void BenchGame::Close()
{
    EndGame();
    if (BHooked)
        HeadlessScreens::Remove();
    BHooked = false;
    Home.Remove();
}

void BenchGame::PrepareNewGame()
{
    Screens.ClearGame();
    Turns = 0;
    // Set before the job runs, so that EndGame also releases a game whose setup failed halfway.
    BInGame = true;
    HeadlessPlayer::PrepareNewGame(Mission, Chosen.Seed);
    // What SIM_Gameplay::NewGame does before it starts the job; arming the screen draws from
    // the random stream, as it does in the game.
    GetGame().SetGameMode(APP_Game::MODE_LOADINGSCREEN);
    APP_GetLoadingScreen().Initialise(nullptr, SIM_Gameplay::NewGameFunc);
}

bool BenchGame::FinishNewGame()
{
    SIM_Gameplay::StaticPrepareNewGameGUI();
    // The click into the game is skipped here, and the caller still has to call EndGame.
    if (!SIM_GetSimulation().BInitialised)
        return false;
    SIM_Gameplay::NewGameFunc(0);
    return true;
}

bool BenchGame::StartGame()
{
    PrepareNewGame();
    SIM_GetGameplay().MultithreadNewGame();
    return FinishNewGame();
}

void BenchGame::PrepareTurn()
{
    std::vector<std::string> choices;
    std::vector<std::string> appointed;
    std::vector<std::string> pledges;
    HeadlessPlayer::PlayBetweenTurns(choices, appointed);
    HeadlessPlayer::PlayCampaign(pledges);
    Screens.ClearTurn();
    // What SIM_Gameplay::NextTurn does before it starts the job.
    GetGame().SetGameMode(APP_Game::MODE_LOADINGSCREEN);
    APP_GetLoadingScreen().Initialise(nullptr, SIM_Gameplay::NextTurnFunc);
}

bool BenchGame::FinishTurn()
{
    // The completion resets the election timer on an election turn: the next turn depends on it.
    SIM_Gameplay::StaticPrepareNextTurnGUI();
    bool goesOn = true;
    // Read only after the completion above, which is what starts the count.
    if (Screens.BElection)
    {
        std::string outcome;
        goesOn = HeadlessPlayer::CountElection(outcome);
    }
    SIM_Gameplay::NextTurnFunc(0);
    // The turn that ends the game counts too: if the third turn loses the election, TurnsPlayed
    // gives 3.
    ++Turns;
    return goesOn && !Screens.BGameOver;
}

bool BenchGame::PlayTurn()
{
    PrepareTurn();
    SIM_GetGameplay().MultithreadNextTurn();
    return FinishTurn();
}

void BenchGame::PlayTurns(int turns)
{
    for (int turn = 0; turn < turns; ++turn)
    {
        if (!PlayTurn())
            return;
    }
}

void BenchGame::EndGame()
{
    // Makes a repeated call harmless, as when Close follows a benchmark that already ended its
    // game.
    if (BInGame)
        SIM_GetGameplay().Release();
    BInGame = false;
    Turns = 0;
}

BenchGame& GetBenchGame()
{
    static BenchGame game;
    return game;
}
