#pragma once
// One cell of the key indicators: a simulated value's icon on a blue badge, its name, a bar of
// its level coloured by whether that level is good or bad, and an arrow when it moved
// noticeably since the last turn. A click opens the value's details.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

class GUI_ValueBar;
class SIM_SimValue;

class GUI_KeyIndicator : public GUI_WindowBase
{
  public:
    // Builds the sprites and the bar and judges the trend; the bar is set by the panel.
    explicit GUI_KeyIndicator(SIM_SimValue* value);

    // Sets the bar to the value.
    void Initialise();
    bool CheckClick(float x, float y) override;
    void Draw() override;
    void Resize() override;
    // The hand cursor over the cell; the bar gets no input.
    void ProcessInput() override;

    // Whether a change of the value since the last turn earns an arrow.
    static bool ShowsArrowFor(double change);
    // Bars of values where high is bad read the other way round.
    static bool Inverted(const SIM_SimValue* value);

    CTexturedSprite Arrow;
    bool BShowArrow = false;
    CTexturedSprite Badge;
    CTexturedSprite Icon;
    CTexturedSprite Ring;
    GUI_ValueBar* PBar = nullptr; // a child
    SIM_SimValue* PValue = nullptr;

    static constexpr const char* ARROW_TEXTURE = "gui_arrow.dds";
    static constexpr const char* BADGE_TEXTURE = "ui_icon_base.dds";
    static constexpr const char* RING_TEXTURE = "circ_highlight.dds";
    static constexpr float ARROW_SIZE = 10, ARROW_ANGLE = 270;
    static constexpr float BADGE_SIZE = 84, ICON_SIZE = 56, RING_SIZE = 76;
    // The badge's centre from the left edge; the bar's gaps and its band below the middle.
    static constexpr float BADGE_X = 60, BAR_GAP = 10, BAR_RIGHT_INSET = 20, BAR_TOP = 10, BAR_BOTTOM = 20;
    static constexpr float ARROW_RIGHT_INSET = 10, NAME_RISE = 30;
    // A name's room ends this far before the cell's right edge, off the next cell's badge.
    static constexpr float NAME_RIGHT_MARGIN = 6;
    // A change larger than this shows the arrow; within the slack a stored 0.03 counts as 0.03.
    static constexpr double TREND_LIMIT = 0.03, TREND_SLACK = 1e-5;
    static constexpr unsigned FILL = 0x80C8C8C8;
    // The arrow's colour: a change good, bad or neither for the value.
    static const LibColor GOOD, BAD, NEUTRAL;
};
