#pragma once
// The policy window's note of how many turns a change of the policy takes to be felt, with a
// tooltip that explains it.

#include "GUI_WindowBase.h"

#include <string>

class GUI_Tooltip;

class GUI_PolicyDelay : public GUI_WindowBase
{
  public:
    explicit GUI_PolicyDelay(int turns);
    ~GUI_PolicyDelay() override;

    void Draw() override;
    // Pings the tooltip while the pointer is over the panel.
    void ProcessInput() override;

    GUI_Tooltip* PTooltip; // owned
    std::string Line1;
    std::string Line2;

    static constexpr int TOOLTIP_DELAY = 20, TEXT_LEFT = 10, LINE_GAP = 20;
    static constexpr unsigned ACCENT = 0xffb17c1a; // (26, 124, 177)
};
