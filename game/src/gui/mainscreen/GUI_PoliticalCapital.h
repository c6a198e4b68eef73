#pragma once
// The political-capital counter at the left of the top strip: an icon and the points to
// spend. A click opens the cabinet, whose ministers earn the points.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_Tooltip;

class GUI_PoliticalCapital : public GUI_WindowBase
{
  public:
    GUI_PoliticalCapital();
    ~GUI_PoliticalCapital() override;

    // The icon's tint.
    void Initialise();
    void Resize() override;
    void Draw() override;
    // Uses the pointer, not the arguments.
    bool CheckClick(float x, float y) override;

    // The sign drawn before the points: "+" unless they are below zero, whose own minus
    // stands alone.
    static const char* Sign(int points) { return points < 0 ? "" : "+"; }
    // The one text of the narrow strip.
    static std::string CompactText(int points);

    GUI_Tooltip* PTooltip = nullptr; // owned
    CTexturedSprite Icon;

    static constexpr const char* ELEMENT_NAME = "TOPSTRIP_POLITICAL_CAPITAL";
    static constexpr int ICON_CELL = 22, TOOLTIP_DELAY = 20;
    static constexpr unsigned TEXT_COLOUR = 0xff3d3d3d, ICON_TINT = 0xff000000, VEIL_BACKING = 0xffffffff;
    // The number starts NUMBER_GAP right of the icon, past the sign's 13 pixels.
    static constexpr float SIGN_ABOVE = 30, NUMBER_GAP = 14, NUMBER_ABOVE = 40, COMPACT_GAP = 4,
                           COMPACT_ABOVE = 15;
    // The room kept between the points and the strip's divider at the counter's right edge.
    static constexpr float DIVIDER_GAP = 8;
};
