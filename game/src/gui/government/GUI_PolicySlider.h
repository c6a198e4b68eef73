#pragma once
// The notched bar in the lower left of the policy window with which the player sets how far a
// policy goes: a solid knob at the level in force, a grey ghost at the level being moved to,
// the setting's text, a mark per notch, and below them the policy's money and, with political
// capital in play, what each change costs. A drag of the knob or a held Left or Right key writes
// the setting into the model at once; the policy window decides on closing what it costs.

#include "CTexturedSprite.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

#include <memory>

class GUI_PledgeDetails;
class GUI_PolicyDetails;
class GUI_PolicyFinances;
class GUI_PolicyPower;
class GUI_PolicySliderConfig;
class GUI_Tooltip;
class SIM_Policy;

class GUI_PolicySlider : public GUI_WindowBase
{
  public:
    GUI_PolicySlider(SIM_Policy* policy, GUI_PolicyDetails* details);
    ~GUI_PolicySlider() override;

    // The finances panel, the capital table while capital is in play, the layout.
    void Initialise();
    void Resize() override;
    // The input step, then the drawing.
    void Draw() override;

    void Process();
    void UpdateSliderDragging();
    void DrawDesc();
    void DrawNotches();
    void DrawSliders();

    // The x of a setting on the bar.
    float SettingX(float v) const;
    // Writes a new setting into the model and moves the knob to it.
    void ApplyChange(float s);
    // The knob at the level in force and the ghost at the level being moved to.
    void PlaceKnobs();

    SIM_Policy* PPolicy;                             // not owned
    GUI_PolicyDetails* PDetails;                     // not owned
    GUI_PolicySliderConfig* PSliderConfig = nullptr; // not owned, unless it is FallbackConfig
    GUI_Tooltip* PTooltip = nullptr;                 // owned
    float LastTicks = 0;
    bool BDragging = false;
    RECT BarRect{0, 0, 0, 0};
    RECT SliderRect{0, 0, 0, 0};
    CTexturedSprite Knob;
    CTexturedSprite GhostKnob;
    float Value = 0;
    GUI_PolicyFinances* PFinances = nullptr; // a child
    CTexturedSprite BarLeft, BarMiddle, BarRight;
    CTexturedSprite Divider1, Divider2, Divider3;
    GUI_WindowBackground Background;
    GUI_PolicyPower* PPolicyPower = nullptr; // a child, or null
    bool BPledge = false;
    CTexturedSprite PledgeMarker;
    // Made at the first layout with a pledge and only placed again after (a child).
    GUI_PledgeDetails* PPledgeBox = nullptr;
    // A percentage slider of 0 to 100 % for a policy whose configuration the model did not find.
    std::unique_ptr<GUI_PolicySliderConfig> FallbackConfig;

    static constexpr const char* ELEMENT_NAME = "POLICY_SLIDER";
    static constexpr const char* KNOB_TEXTURE = "ui_policy_slider.dds";
    static constexpr const char* BAR_TEXTURE = "slider_bar.dds";
    static constexpr const char* DIVIDER_TEXTURE = "divider.bmp";
    static constexpr const char* ATLAS = "ui_atlas1.dds";
    static constexpr const char* FALLBACK_ROW = "#,,PERCENTAGE,0,100";
    static constexpr float KNOB_WIDTH = 93, KNOB_HEIGHT = 62, KNOB_U1 = 0.7265625f, KNOB_V1 = 0.96875f;
    static constexpr float CAP_WIDTH = 4, BAR_PIECE_HEIGHT = 16, DIVIDER_THICKNESS = 2, MARKER_SIZE = 62;
    // Each of the bar's caps has its centre CAP_CENTRE in from its end of the bar.
    static constexpr int CAP_CENTRE = 2;
    // The knob's run ends this much closer to the bar's right end than half the knob.
    static constexpr int KNOB_RIGHT_SLACK = 5;
    // The third divider stands upright.
    static constexpr float UPRIGHT = 90;
    // The whole slider under the tutorial's highlight.
    static constexpr unsigned HIGHLIGHT_FILL = 0xffffffff;
    static constexpr int MARKER_CELL = 14, ATLAS_ROWS = 4, ATLAS_COLUMNS = 8;
    static constexpr int TOOLTIP_DELAY = 30, TOOLTIP_OFFSET = 30;
    static constexpr int KNOB_RISE = 4; // the knobs' centre below the bar's top
    // Layout, in pixels from the slider's edges.
    static constexpr int PLEDGE_LEFT = 20, PLEDGE_TOP = 10, PLEDGE_RIGHT = 180, PLEDGE_BOTTOM = 10;
    static constexpr int BAR_LEFT = 20, BAR_TOP = 42, BAR_BOTTOM = 50, BAR_RIGHT = 200;
    static constexpr int FINANCES_LEFT = 20, FINANCES_TOP = 85, FINANCES_RIGHT = 260;
    static constexpr int POWER_LEFT = 260, POWER_TOP = 100, POWER_RIGHT = 10;
    static constexpr int DIVIDER1_INSET = 16, DIVIDER1_RISE = 5, DIVIDER2_INSET = 20, DIVIDER2_RISE = 8;
    static constexpr int DIVIDER3_RISE = 6;
    static constexpr int DESC_GAP = 10, DESC_ROOM = 20, DESC_RISE = 10;
    static constexpr int NOTCH_HALF_WIDTH = 2, NOTCH_OVERHANG = 4;
    static constexpr unsigned NOTCH_FILL = 0xc0e0e0e0, NOTCH_FRAME = 0xc0000000;
    static constexpr float BORDER = 32, TICKS_PER_STEP = 12, KEY_STEP = 0.01f;
    static constexpr int KEY_LEFT = 80, KEY_RIGHT = 79;
    static inline const LibColor KNOB_TOP{44, 158, 255, 255}, KNOB_BOTTOM{4, 110, 160, 255};
    static inline const LibColor GHOST_TINT{146, 146, 146, 117};
    static inline const LibColor PLEDGE_MET{50, 255, 50, 255}, PLEDGE_MISSED{255, 50, 50, 255};
};
