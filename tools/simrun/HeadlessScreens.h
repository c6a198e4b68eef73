#pragma once
// Stands in for the screens in a game played without a window: remembers what the rules opened
// (attack dialogs, the election count, the game-over window, achievements), so that the one who
// plays can see what a player would have seen.

#include "SIM_ScreenHooks.h"

#include <string>
#include <vector>

class HeadlessScreens : public SIM_ScreenHooks
{
  public:
    void CreateAttackDialog(SIM_Attack* attack) override;
    void CreateElectionResults() override;
    void CreateGameOver(SIM_Attack* attack) override;
    bool IsGameOverOpen() override;
    void CreateAchievementUnlocked(SIM_Achievement* achievement) override;

    // What one turn opened; the game-over window stays open.
    void ClearTurn();
    // Everything, the game-over window too: for the next game.
    void ClearGame();

    std::vector<std::string> Attacks;
    std::vector<std::string> Achievements;
    bool BElection = false;
    bool BGameOver = false;
    std::string GameOverBy;
};
