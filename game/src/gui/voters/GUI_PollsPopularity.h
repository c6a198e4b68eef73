#pragma once
// One policy in force on the polls' policies tab: its icon in a circle that grows and turns red
// or green the further its popularity is from a half, its name and its popularity in percent.
// A click opens the policy's window.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

#include <string>
#include <vector>

class SIM_Policy;

class GUI_PollsPopularity : public GUI_WindowBase
{
  public:
    explicit GUI_PollsPopularity(SIM_Policy* policy);
    ~GUI_PollsPopularity() override;

    // Lays the tile out in its rectangle; after every placement.
    void Initialise();
    bool CheckClick(float x, float y) override;
    void Draw() override;
    void ProcessInput() override;

    // The circle's diameter for a popularity, in a tile whose inner box is `room` high: the
    // circle grows from SMALLEST at a half by up to GROWTH at none or all, but never past the
    // box less its margin, where it would stand over the tile's edge and the next row.
    static float Diameter(float popularity, float room);
    // The circle's colour for a popularity.
    static LibColor CircleColour(float popularity);

    CTexturedSprite Circle;
    CTexturedSprite Icon;
    SIM_Policy* PPolicy = nullptr; // not owned
    std::string PopularityText;
    std::vector<std::string> NameLines; // the name, on a second line where it needs one
    RECT InnerRect{0, 0, 0, 0};

    static constexpr const char* CIRCLE = "blue_circicon.dds";
    static constexpr float SMALLEST = 48, GROWTH = 52, CIRCLE_MARGIN = 3, ICON_SHARE = 0.75f;
    static constexpr float UNPOPULAR = 0.33f, POPULAR = 0.66f;
    static inline const LibColor RED{128, 32, 32, 255}, GREEN{32, 128, 32, 255}, GREY{128, 128, 128, 255};
    // The number sits a line below the name (the font's ink is 24 pixels high) and shrinks when
    // it is wider than the name's room. A name of two lines starts half a line higher, and the
    // number follows it down.
    static constexpr int CENTRE_LEFT = 60, TEXT_LEFT = 120, TEXT_RIGHT = 10, NAME_TOP = 20, NUMBER_TOP = 46;
    static constexpr int NAME_LINES = 2, LINE_HEIGHT = 24;
    static constexpr int INSET = 2;
};
