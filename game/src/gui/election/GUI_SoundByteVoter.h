#pragma once
// The head-shot of one voter group on a soundbyte card, with a tooltip of the group's name,
// mood and size read once when the card is built.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_Tooltip;
class SIM_VoterType;

class GUI_SoundByteVoter : public GUI_WindowBase
{
  public:
    explicit GUI_SoundByteVoter(SIM_VoterType* group);
    ~GUI_SoundByteVoter() override;

    void Draw() override;
    // The head-shot is a square as high as the element, centred in it.
    void Resize() override;
    void ProcessInput() override;

    // "headshot_" + the group's internal name in lower case + ".dds".
    static std::string HeadshotName(const SIM_VoterType* group);

    SIM_VoterType* PGroup = nullptr; // not owned
    CTexturedSprite Headshot;
    GUI_Tooltip* PTooltip = nullptr; // owned

    static constexpr int TOOLTIP_DELAY = 5;
    static constexpr const char* HAPPINESS_KEY = "VDG_HAPPINESS";
    static constexpr const char* MEMBERSHIP_KEY = "VDG_MEMBERSHIP";
};
