#pragma once
// One entry of a budget pie's legend: the segment's colour in a frame, its name, its amount
// and share, and a bar of its share (relative to the largest item) that grows like the pie
// while the texts type themselves out. A click opens what the segment stands for.

#include "BaseSprite.h"
#include "CTexturedSprite.h"
#include "GTimer.h"
#include "GUI_ButtonBase.h"

#include <string>

class GUI_PieSegment;

class GUI_ChartKey : public GUI_ButtonBase
{
  public:
    // An amount of 0 or less shows no value; the share sets the bar (before rescaling).
    GUI_ChartKey(GUI_PieSegment* segment, float amount, float share);

    // Lays the swatch, the frame and the name out in the key's rectangle.
    void Initialise();
    // How wide a key must be to show the whole name and the value beside it, in the charts'
    // text (GUI_ChartScale), which the keys are drawn in.
    int WholeWidth() const;
    // The bar grows and the texts type again from the next draw.
    void ReAnimate();
    void Draw() override;
    // The name's strip alone, under everything the budget draws: kept with its backdrop while it
    // stands still. The next Draw leaves it out.
    void DrawStripBeneath();
    // Replaces the whole click of a button: no action, no gate, no tutorial step.
    void Click() override;

    // The right edge of the frame, where the name's strip begins.
    int FrameEdge() const;

    GUI_PieSegment* PSegment = nullptr; // owned by the pie
    CTexturedSprite KeySprite;
    BaseSprite Swatch;
    std::string ValueText;
    std::string Label;
    float BarFraction = 0;
    RECT BarRect{0, 0, 0, 0};
    bool BStripDrawnBeneath = false; // by DrawStripBeneath, until the next Draw
    GTimer Timer;

    static constexpr const char* FRAME = "chartkey.dds";
    static constexpr float FRAME_SIZE = 22, SWATCH_SIZE = 20;
    static constexpr int SWATCH_X = 20, BAR_GAP = 5, LABEL_GAP = 10, LABEL_SPACE = 15, VALUE_MARGIN = 5;
    static constexpr int HEIGHT = 22;
    static constexpr float GROWTH_MS = 500.0f, MS_PER_GLYPH = 30.0f;
    static constexpr unsigned STRIP = 0x10FFFFFF, STRIP_HOVER = 0x20FFFFFF;
    static constexpr unsigned BAR = 0x40000000, BAR_HOVER = 0x80000000, FRAME_HOVER = 0x40FFFFFF;
    static constexpr size_t MAX_VALUE_TEXT = 63;
};
