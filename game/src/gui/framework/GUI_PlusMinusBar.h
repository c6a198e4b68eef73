#pragma once
// An effect bar: a signed value (-1..1) grown from the centre, red to the left for a negative
// value and green to the right for a positive one. The fill has an inner cap at the centre, a
// stretched middle and a rounded outer end; a short fill shows only the outer end, cut. The
// bar may act as a button.

#include "BaseSprite.h"
#include "GUI_BarPieces.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"
#include "SmartTexture.h"

class GUI_PlusMinusBar : public GUI_WindowBase
{
  public:
    GUI_PlusMinusBar();

    // A click with the pointer over the bar is taken, with or without an action; the action
    // gets 0 and may delete the bar.
    bool CheckClick(float x, float y) override;
    // Point-filtered: the track, then every fill piece wider than 0.
    void Draw() override;
    // Places the pieces from the value and the rectangle, then the children.
    void Resize() override;
    // The hand cursor over a bar with an action; nothing else.
    void ProcessInput() override;

    // Colours the fill by the sign; the owner lays the bar out with Initialise.
    void SetValue(float value);
    void Initialise() { Resize(); }

    enum PMSPRITE
    {
        BG_LEFT,
        BG_MIDDLE,
        BG_RIGHT,
        FILL_INNER,
        FILL_MIDDLE,
        FILL_OUTER,
        SPRITE_COUNT
    };

    float Value = 0;
    BaseSprite Sprites[SPRITE_COUNT];
    SmartTexture BackgroundTexture;
    SmartTexture FillTexture;
    void (*PCallback)(unsigned long) = nullptr;

    static constexpr const char* BACKGROUND_TEXTURE = "ui_effect_bar_bg.dds";
    static constexpr const char* FILL_TEXTURE = "ui_effect_bar.dds";
    static constexpr float TRACK_CAP_WIDTH = 32, HEIGHT = 26;
    static constexpr float INNER_WIDTH = 8, OUTER_WIDTH = 16;
    // The fill sits this much lower than the track.
    static constexpr float FILL_DROP = 3;
    static constexpr float V1 = 0.8125f;
    // Across the fill's texture: the inner cap, the stretched middle and the rounded outer end.
    static constexpr float FILL_INNER_U1 = 0.25f, FILL_MIDDLE_U0 = 0.25f, FILL_MIDDLE_U1 = 0.5f, FILL_OUTER_U0 = 0.5f;
    static const LibColor PLUS_TOP, PLUS_BOTTOM, MINUS_TOP, MINUS_BOTTOM;
};
