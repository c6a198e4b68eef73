#pragma once
// One simulated value in the changes panel: its icon on the blue base, its name, and how far it
// moved since the game began, in percentage points with an arrow up or down coloured by whether
// that is good news (a value that hardly moved shows a double arrow and no number). A click
// opens the value's details.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

#include <string>
#include <vector>

class SIM_SimValue;

class GUI_PollsChangeStrip : public GUI_WindowBase
{
  public:
    // The float is not used: the start comes from the game's record.
    GUI_PollsChangeStrip(SIM_SimValue* value, float unused);
    ~GUI_PollsChangeStrip() override;

    // Lays the strip out in its rectangle; after every placement.
    void Initialise();
    bool CheckClick(float x, float y) override;
    void Draw() override;
    void ProcessInput() override;
    // How far a two-line name pushes the arrow and the change down.
    int Drop() const;

    CTexturedSprite ValueIcon;
    CTexturedSprite Arrow;
    CTexturedSprite IconBase;
    std::string ChangeText;
    std::vector<std::string> NameLines; // the name, on a second line where it needs one
    SIM_SimValue* PSimValue = nullptr; // not owned
    int ChangeColour[4] = {255, 255, 255, 255};
    RECT InnerRect{0, 0, 0, 0};

    // At most this much movement counts as none.
    static constexpr float STILL = 0.01f;
    static constexpr const char* ARROW_BOTH = "arrow_both.dds";
    static constexpr const char* ARROW = "arrow_white.dds";
    static constexpr const char* ICON_BASE = "ui_icon_base.dds";
    static constexpr float ARROW_SIZE = 32, FALL_ANGLE = 180;
    static inline const LibColor BASE_TOP{94, 193, 255, 255}, BASE_BOTTOM{30, 142, 223, 255};
    static inline const LibColor GOOD{15, 170, 15, 255}, BAD{170, 15, 15, 255}, NEUTRAL{24, 24, 24, 255};
    static inline const LibColor STILL_COLOUR{0, 0, 0, 255}, ICON_TINT{24, 24, 24, 255};
    // Sizes as shares of the strip's height; the arrow's offsets in pixels.
    static constexpr float BASE_SHARE = 0.9f, ICON_SHARE = 0.5625f, CENTRE_SHARE = 0.45f;
    static constexpr float ARROW_GAP = 36, ARROW_DOWN = 60;
    static constexpr int INSET = 2, NAME_GAP = 6, NAME_TOP = 20, CHANGE_LEFT = 42, CHANGE_TOP = 50;
    // A name keeps NAME_END_GAP short of the tile's inner edge, as it keeps NAME_GAP from the icon.
    static constexpr int NAME_END_GAP = 4;
    // A name of two lines starts higher and pushes the arrow and the change down, all inside
    // the strip.
    static constexpr int NAME_LINES = 2, LINE_HEIGHT = 24, TWO_LINE_RAISE = 16, TWO_LINE_DROP = 6;
};
