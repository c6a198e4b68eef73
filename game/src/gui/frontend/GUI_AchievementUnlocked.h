#pragma once
// The pop-up of an achievement just unlocked. Its own issue builds it; until then no pop-up is
// ever open, so leaving for the main menu never has to wait for one.

#include <vector>

class GUI_AchievementUnlocked
{
  public:
    // The pop-ups open now.
    static inline std::vector<GUI_AchievementUnlocked*> ActiveWindows;
    // Closing the last pop-up goes to the main menu and ends the game.
    static inline bool BQuitToMain = false;
};
