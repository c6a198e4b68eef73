#pragma once
// Stands in for the screens in a game played without a window: remembers what the rules opened
// (attack dialogs, the election count, the game-over window, achievements), so that the one who
// plays can see what a player would have seen.

#include "SIM_NoticeHooks.h"
#include "SIM_WindowHooks.h"

#include <string>
#include <vector>

class HeadlessScreens : public SIM_WindowHooks, public SIM_NoticeHooks
{
  public:
    // Makes this object the model's way to the windows and the notices; Remove puts back the
    // ones that do nothing.
    void Install();
    static void Remove();

    void Open(WINDOW window) override;
    bool IsOpen(WINDOW window) override;
    void ShowAttack(SIM_Attack* attack) override;
    void ShowGameOver(SIM_Attack* attack) override;
    void ShowAchievementUnlocked(SIM_Achievement* achievement) override;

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
