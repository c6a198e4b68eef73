#pragma once
// One voter group on the voter-group panel: its name, a grey fill as wide as its share of the
// voters, a bar of its happiness with the government and an arrow when that moved by more
// than a tenth since the last turn. It is an icon of the icon registry: it fades with the
// icons, highlights when the pointer rests on it, and a click opens the group's details.

#include "BaseSprite.h"
#include "CTexturedSprite.h"
#include "GCachedString.h"
#include "GUI_IconBase.h"
#include "GUI_WindowBackground.h"

#include <string>

class GUI_ValueBar;
class SIM_VoterType;

class GUI_VoterTypeStrip : public GUI_IconBase
{
  public:
    explicit GUI_VoterTypeStrip(SIM_VoterType* group);
    ~GUI_VoterTypeStrip() override;

    void Draw() override;
    // After the strip is placed: its sprites, bar, frame and label.
    void Resize() override;
    // The click sound and the group's details, when the tutorial allows the strip.
    void Click() override;
    // Highlights after 6 still frames rather than 51, and shows the hand.
    void Update() override;
    // The whole rectangle, not a circle.
    bool PointInside(float x, float y) override;
    // Square, with its name written on it: its tooltip is never drawn.
    bool IsRound() const override { return false; }

    // Arrow, membership fill and happiness bar from the model.
    void Refresh();

    SIM_VoterType* PVoterType = nullptr; // not owned
    BaseSprite BackSprite;
    BaseSprite MembershipSprite;
    CTexturedSprite ArrowSprite;
    bool BShowArrow = false;
    int ArrowColour[4] = {255, 255, 255, 255};
    GUI_ValueBar* PHappinessBar = nullptr; // owned; drawn by the strip
    RECT HighlightRect{0, 0, 0, 0}; // the strip's grid cell
    GUI_WindowBackground HighlightBackground;
    std::string Label;
    GCachedString LabelString;

    static constexpr const char* NAME_PREFIX = "VOTERSTRIP_";
    static constexpr const char* ARROW_TEXTURE = "gui_arrow.dds";
    static constexpr float ARROW_SIZE = 10, ARROW_GAP = 10;
    static constexpr float ARROW_ALPHA = 244; // at full brightness
    // A change of happiness larger than this shows the arrow.
    static constexpr double ARROW_CHANGE = 0.1;
    static constexpr int BAR_INSET = 18, BAR_BOTTOM = 15, BAR_TOP = 5;
    // The lit frame fills the strip's grid cell and no more, so it never covers a neighbour;
    // its picture is made for that size (its cells drawn texel for texel).
    static constexpr const char* HIGHLIGHT_TEXTURE = "ui_strip_highlight.dds";
    static constexpr float HIGHLIGHT_BORDER = 8;
    static constexpr int LABEL_MARGIN = 10;
    static constexpr int STILL_FRAMES = 5; // highlights once the pointer rested more than this
};
