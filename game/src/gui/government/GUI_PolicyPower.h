#pragma once
// The political capital the player holds and what raising, lowering and cancelling the policy
// cost, each cost red when the capital does not cover it. In the window of a policy introduced
// a moment ago every cost reads as free. Shown below the slider while political capital is in
// play.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

#include <string>

class GUI_Tooltip;
class SIM_Policy;

class GUI_PolicyPower : public GUI_WindowBase
{
  public:
    explicit GUI_PolicyPower(SIM_Policy* policy);
    ~GUI_PolicyPower() override;

    void Resize() override;
    void Draw() override;

    std::string RaiseLabel, LowerLabel, CancelLabel;
    std::string CapitalText;
    std::string FreeText;
    CTexturedSprite CapitalIcon;
    SIM_Policy* PPolicy; // not owned
    std::string RaiseValue, LowerValue, CancelValue;
    LibColor RaiseColour, LowerColour, CancelColour;
    GUI_Tooltip* PTooltip; // owned

    static constexpr const char* ATLAS = "ui_atlas1.dds";
    static constexpr float ICON_U0 = 0.75f, ICON_V0 = 0.5f, ICON_U1 = 0.859375f, ICON_V1 = 0.7421875f;
    static constexpr float ICON_WIDTH = 56, ICON_HEIGHT = 62;
    // The capital icon is drawn in black.
    static constexpr unsigned ICON_TINT = 0xff000000;
    static constexpr int ICON_X = 34, ICON_Y = 31, TEXT_GAP = 10, RIGHT_INSET = 14;
    static constexpr int RAISE_Y = 3, LOWER_Y = 27, CANCEL_Y = 51;
    static constexpr int TOOLTIP_DELAY = 20;
    static inline const LibColor AFFORDABLE{0, 0, 0, 255}, UNAFFORDABLE{230, 32, 32, 210};
};
