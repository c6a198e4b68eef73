#include "HeadlessScreens.h"

#include "SIM_Achievement.h"
#include "SIM_Attack.h"

void HeadlessScreens::CreateAttackDialog(SIM_Attack* attack)
{
    Attacks.push_back(attack ? attack->Name : "");
}

void HeadlessScreens::CreateElectionResults()
{
    BElection = true;
}

void HeadlessScreens::CreateGameOver(SIM_Attack* attack)
{
    BGameOver = true;
    GameOverBy = attack ? attack->Name : "";
}

bool HeadlessScreens::IsGameOverOpen()
{
    return BGameOver;
}

void HeadlessScreens::CreateAchievementUnlocked(SIM_Achievement* achievement)
{
    Achievements.push_back(achievement ? achievement->Name : "");
}

void HeadlessScreens::ClearTurn()
{
    Attacks.clear();
    Achievements.clear();
    BElection = false;
}

void HeadlessScreens::ClearGame()
{
    ClearTurn();
    BGameOver = false;
    GameOverBy.clear();
}
