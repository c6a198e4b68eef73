#pragma once
// The quarterly report's card for a disloyal minister's notice: the minister's portrait beside
// the card's title line. A click opens the minister's warning (through the issue card).

#include "GUI_Issue.h"

class GUI_MinisterPortrait;
class SIM_Minister;

class GUI_Loyalty : public GUI_Issue
{
  public:
    explicit GUI_Loyalty(SIM_Issue* issue);

    void Draw() override;

    SIM_Minister* PMinister = nullptr;          // the notice's minister
    GUI_MinisterPortrait* PPortrait = nullptr; // a child

    static constexpr int PORTRAIT_INSET = 10, PORTRAIT_SIZE = 80, TITLE_GAP = 10, TITLE_DROP = 4;
    // The body starts a little more than the bold title's 24-pixel line below the title.
    static constexpr int TITLE_LINE = 26, BODY_TOP = PORTRAIT_INSET + TITLE_DROP + TITLE_LINE;
};
