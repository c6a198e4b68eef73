#pragma once
// A line of text over a grey bar: how many of the game's achievements are unlocked, as a share.
// Shown by the achievements window and by the pop-up of a newly unlocked achievement. The share
// is read once, when the widget is initialised.

#include "GUI_WindowBase.h"

#include <string>

class GUI_ValueBar;

class GUI_AchievementProgress : public GUI_WindowBase
{
  public:
    // Reads the share, creates the bar as a child and writes the label; then lays them out.
    void Initialise();
    void Draw() override;
    void Resize() override;

    GUI_ValueBar* PBar = nullptr; // a child; null until Initialise
    std::string Label;

    // The bar below the label's line; the label's inset from the left.
    static constexpr int BAR_TOP = 20, LABEL_LEFT = 10;
    // The bar's own grey, whatever the share.
    static constexpr int FILL_TOP = 128, FILL_BOTTOM = 64;
};
