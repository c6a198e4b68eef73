#pragma once
// The bar along the bottom of the voter-group panel: the share of voters who would vote for
// the government; a click opens the voting intentions.

#include "GUI_WindowBase.h"

#include <string>

class GUI_Tooltip;
class GUI_ValueBar;

class GUI_PollsBar : public GUI_WindowBase
{
  public:
    GUI_PollsBar();
    ~GUI_PollsBar() override;

    // Inside, the click is taken; the voting intentions open when the tutorial allows it.
    bool CheckClick(float x, float y) override;
    void Draw() override;
    // The tooltip and the hand while the pointer is over the bar.
    void ProcessInput() override;

    GUI_Tooltip* PTooltip = nullptr;          // owned
    GUI_ValueBar* PPopularityBar = nullptr;   // a child
    std::string Caption;

    static constexpr const char* NAME = "POLLSBAR";
    static constexpr int TOOLTIP_DELAY = 20;
    static constexpr int BAR_LEFT = 160, BAR_TOP = 11, BAR_RIGHT = 40;
    // The caption's line starts CAPTION_RAISE above the bar's middle: its letters, descenders
    // and all, stand inside the bar's 27 rows.
    static constexpr int CAPTION_X = 6, CAPTION_RAISE = 15;
    // The caption's grey, faded in with the icons.
    static constexpr int CAPTION_GREY = 61;
};
