#pragma once
// One of a donor's voter groups, named in the donor's row; a click leaves the campaign dialog
// for the group's details, and the dialog comes back on its fundraising tab once they close.

#include "GUI_WindowBase.h"

class GUI_Tooltip;
class SIM_VoterType;

class GUI_DonorSympathy : public GUI_WindowBase
{
  public:
    explicit GUI_DonorSympathy(SIM_VoterType* group);
    ~GUI_DonorSympathy() override;

    bool CheckClick(float x, float y) override;
    void Draw() override;
    void ProcessInput() override;

    SIM_VoterType* PGroup; // not owned
    GUI_Tooltip* PTooltip = nullptr; // owned

    static constexpr int TOOLTIP_DELAY = 30;
};
