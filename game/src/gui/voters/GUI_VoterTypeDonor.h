#pragma once
// A donor's portrait in the donors' side panel, named by a tooltip; a click opens the campaign
// dialog on its fundraising tab.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"

class GUI_Tooltip;
class SIM_Donor;

class GUI_VoterTypeDonor : public GUI_WindowBase
{
  public:
    explicit GUI_VoterTypeDonor(SIM_Donor* donor);
    ~GUI_VoterTypeDonor() override;

    void Initialise() { Resize(); }
    bool CheckClick(float x, float y) override;
    void Draw() override;
    void Resize() override;
    void ProcessInput() override;

    SIM_Donor* PDonor; // not owned
    CTexturedSprite Portrait;
    bool BHasPortrait = false;
    GUI_Tooltip* PTooltip = nullptr; // owned

    static constexpr int TOOLTIP_DELAY = 30;
    static constexpr unsigned long FUNDRAISING_TAB = 3;
};
