#pragma once
// One security policy of the intelligence window: the icon base drawn as a level gauge (green
// from the bottom up to the policy's level, red above it), or a faint disc for a policy not in
// force, with the policy's icon on it. A click opens the policy, or the new-policies window on
// its department for one not in force.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

class GUI_Tooltip;
class SIM_Policy;

class GUI_IntelInput : public GUI_WindowBase
{
  public:
    explicit GUI_IntelInput(SIM_Policy* policy);
    ~GUI_IntelInput() override;

    bool CheckClick(float x, float y) override;
    void Draw() override;
    void Resize() override;
    void ProcessInput() override;

    // The policy's level shown by the gauge: its value clamped to 0..1.
    float Level() const;
    bool InForce() const;

    SIM_Policy* PPolicy; // not owned
    CTexturedSprite Icon;
    CTexturedSprite UpperGauge;
    CTexturedSprite LowerGauge;
    GUI_Tooltip* PTooltip = nullptr; // owned
    LibColor UpperColour, LowerColour, IconTint;

    static constexpr const char* GAUGE_PICTURE = "ui_icon_base.dds";
    static constexpr float ICON_SHARE = 0.625f;
    static inline const LibColor RED{234, 39, 39, 255}, GREEN{18, 218, 63, 255}, ICON{24, 24, 24, 255};
    static inline const LibColor FAINT_TOP{255, 255, 255, 64}, FAINT_BOTTOM{212, 212, 212, 64};
    static inline const LibColor FAINT_ICON{24, 24, 24, 64};
};
