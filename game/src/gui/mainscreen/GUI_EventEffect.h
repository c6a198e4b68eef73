#pragma once
// A row of the event dialog: a lasting effect of the event on one neuron, its name and the
// size of the effect in green or red. A click opens that neuron's details.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_Tooltip;
class SIM_Neuron;

class GUI_EventEffect : public GUI_WindowBase
{
  public:
    // The target must name a neuron of the model.
    GUI_EventEffect(float value, const std::string& target);
    ~GUI_EventEffect() override;

    bool CheckClick(float x, float y) override;
    void Draw() override;
    void Resize() override;
    void ProcessInput() override;
    // Places the icon and crops the name to the row.
    void Initialise();

    // "+0.50" above zero, "0.00" or "-0.20" otherwise; whole, whatever the size.
    static std::string FormatValue(float value);
    // The icon of a target: group membership, group income, or "" for none.
    static const char* IconFor(const SIM_Neuron* target);

    std::string ValueText;
    std::string Name;
    std::string FullName;
    CTexturedSprite Icon;
    SIM_Neuron* PTarget = nullptr; // not owned
    unsigned ValueColour = 0;
    float Value = 0;
    bool BHasIcon = false;
    GUI_Tooltip* PTooltip = nullptr; // owned

    // The value's colour: good or bad for the neuron it changes, or neither (0xAABBGGRR).
    static constexpr unsigned GOOD = 0xFF0FAA0F, BAD = 0xFF0F0FAA, NEUTRAL = 0xFF3D3D3D, FILL = 0x80C8C8C8;
    static constexpr float ICON_SIZE = 24, ICON_UV = 0.6875f;
    // The value stands right-aligned VALUE_RIGHT - VALUE_WIDTH from the row's right edge; the
    // name takes the row up to NAME_GAP short of it.
    static constexpr int ICON_X = 14, NAME_X = 30, NAME_GAP = 8, VALUE_RIGHT = 150, VALUE_WIDTH = 140;
    static constexpr int TOOLTIP_DELAY = 30;
    // From the row's middle up to the top of its texts' line: their letters stand centred in it.
    static constexpr float TEXT_RAISE = 15;
};
