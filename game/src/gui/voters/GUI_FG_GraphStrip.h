#pragma once
// One row of the focus-group graph: a voter group's name, a bar of how strongly the voter
// belongs to it and a bar from the centre of how the group feels about the government, with a
// grey line on to the approval circle.

#include "BaseSprite.h"
#include "GUI_PlusMinusBar.h"
#include "GUI_ValueBar.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"
#include "SmartTexture.h"

#include <string>

class GUI_FG_GraphStrip : public GUI_WindowBase
{
  public:
    enum GRAPHSPRITES
    {
        MEMBERSHIP_BG_LEFT,
        MEMBERSHIP_BG_MIDDLE,
        MEMBERSHIP_BG_RIGHT,
        MEMBERSHIP_LEFT,
        MEMBERSHIP_MIDDLE,
        MEMBERSHIP_RIGHT,
        OPINION_BG_LEFT,
        OPINION_BG_MIDDLE,
        OPINION_BG_RIGHT,
        OPINION_START,
        OPINION_MIDDLE,
        OPINION_END,
        SPRITE_COUNT
    };
    // Each bar and each backdrop is drawn in three pieces: its start, its middle and its end.
    static constexpr int PIECES = 3;

    // Membership 0..1 and opinion -1..1, as the graph clamped them.
    GUI_FG_GraphStrip(std::string label, float membership, float opinion);

    void Draw() override;
    // Places the twelve sprites from the strip's rectangle.
    void Resize() override;

    std::string Label;
    float Membership = 0;
    float Opinion = 0;
    RECT MembershipRect{0, 0, 0, 0};
    RECT OpinionRect{0, 0, 0, 0};
    SmartTexture BackgroundTexture;
    SmartTexture BarTexture;
    BaseSprite Sprites[SPRITE_COUNT];

    // The effect bar's pictures.
    static constexpr const char* BACKGROUND_TEXTURE = GUI_PlusMinusBar::BACKGROUND_TEXTURE;
    static constexpr const char* BAR_TEXTURE = GUI_PlusMinusBar::FILL_TEXTURE;
    // The bars' rectangles from the strip's left edge, and their inset from its top and bottom.
    static constexpr int MEMBERSHIP_LEFT_X = 170, MEMBERSHIP_RIGHT_X = 300;
    static constexpr int OPINION_LEFT_X = 310, OPINION_RIGHT_X = 440;
    static constexpr int BAR_INSET = 4;
    static constexpr float SPRITE_HEIGHT = 26, CAP_WIDTH = 32;
    static constexpr float FILL_CAP = 16, FILL_START = 8;
    static constexpr float FILL_DROP = 3; // the fills sit this much below the tracks
    static constexpr float V1 = 0.8125f;
    // The fill's texture is the effect bar's: its start piece, stretched middle and rounded end.
    static constexpr float FILL_START_U1 = GUI_PlusMinusBar::FILL_INNER_U1,
                           FILL_MIDDLE_U0 = GUI_PlusMinusBar::FILL_MIDDLE_U0,
                           FILL_MIDDLE_U1 = GUI_PlusMinusBar::FILL_MIDDLE_U1, FILL_END_U0 = GUI_PlusMinusBar::FILL_OUTER_U0;
    // Texture width per pixel of a cut cap: a whole 16-pixel cap spans half the texture.
    static constexpr float CUT_RATE = 0.03125f;
    static constexpr float LABEL_RAISE = 2;
    static const LibColor MEMBERSHIP_BG;
    // The plain blue of the value bar, held by reference so that no start-up order decides it.
    static inline const LibColor& MEMBERSHIP_TOP = GUI_ValueBar::BLUE_TOP;
    static inline const LibColor& MEMBERSHIP_BOTTOM = GUI_ValueBar::BLUE_BOTTOM;
    static constexpr uint32_t LABEL_COLOUR = 0xff6e6e6e; // (110, 110, 110)
    static constexpr uint32_t LINE_COLOUR = 0xff808080;  // (128, 128, 128)
};
