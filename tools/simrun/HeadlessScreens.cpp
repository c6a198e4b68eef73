/*
 * Stands in for the game's windows by taking both sets of hooks and noting what would have been
 * shown, for the game loop to read between turns.
 */
#include "HeadlessScreens.h"

#include "SIM_Achievement.h"
#include "SIM_Attack.h"

void HeadlessScreens::Install()
{
    // The hooks hold this object's address, so it must live until Remove.
    SIM_SetWindowHooks(this);
    SIM_SetNoticeHooks(this);
}

void HeadlessScreens::Remove()
{
    SIM_SetWindowHooks(nullptr);
    SIM_SetNoticeHooks(nullptr);
}

void HeadlessScreens::Open(WINDOW window)
{
    if (window == ELECTION_RESULTS)
        BElection = true;
}

bool HeadlessScreens::IsOpen(WINDOW window)
{
    return window == GAME_OVER && BGameOver;
}

void HeadlessScreens::ShowAttack(SIM_Attack* attack)
{
    // A null attack still adds an empty name, keeping one entry per call.
    Attacks.push_back(attack ? attack->Name : "");
}

void HeadlessScreens::ShowGameOver(SIM_Attack* attack)
{
    BGameOver = true;
    GameOverBy = attack ? attack->Name : "";
}

void HeadlessScreens::ShowAchievementUnlocked(SIM_Achievement* achievement)
{
    Achievements.push_back(achievement ? achievement->Name : "");
}

void HeadlessScreens::ClearTurn()
{
    Attacks.clear();
    Achievements.clear();
    // BGameOver is left set, as it ends the whole game.
    BElection = false;
}

void HeadlessScreens::ClearGame()
{
    ClearTurn();
    BGameOver = false;
    GameOverBy.clear();
}
