#pragma once
// One mission's card on the mission browser's shelf: its picture on a small frame, with the
// mission's name as a tooltip at the pointer. A click shows the mission in the details panel.

#include "CTexturedSprite.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

class GUI_Tooltip;
class SIM_Mission;

class GUI_Mission : public GUI_WindowBase
{
  public:
    explicit GUI_Mission(SIM_Mission* mission);
    ~GUI_Mission() override;

    // Decided by where the pointer is, not by the arguments.
    bool CheckClick(float x, float y) override;
    void Draw() override;
    void ProcessInput() override;

    SIM_Mission* PMission = nullptr; // not owned
    CTexturedSprite Picture;
    GUI_WindowBackground Background;
    GUI_Tooltip* PTooltip = nullptr; // owned

    static constexpr float PICTURE_SIZE = 90;
    static constexpr float BORDER = 16;
};
