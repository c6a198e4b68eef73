#pragma once
// The election timeline of the top strip: an icon and a blue bar of the term's progress
// towards the next election. Its tooltip names the turns left as they were when the strip was
// built, which is every turn.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"

class GUI_Tooltip;
class GUI_ValueBar;

class GUI_TimeLine : public GUI_WindowBase
{
  public:
    GUI_TimeLine();
    ~GUI_TimeLine() override;

    // The bar's blue.
    void Initialise();
    void Resize() override;
    void Draw() override;
    // Only the tooltip: the bar takes no input of its own.
    void ProcessInput() override;
    void Reset() {}

    GUI_Tooltip* PTooltip = nullptr; // owned
    CTexturedSprite Icon;
    GUI_ValueBar* PBar = nullptr; // a child

    static constexpr int TOOLTIP_DELAY = 20;
    // The icon is drawn in black.
    static constexpr unsigned ICON_TINT = 0xff000000u;
    // The icon's cell of the control panel's atlas, 8 rows of 16 cells: row 6, column 1.
    static constexpr int ICON_ATLAS_ROWS = 8, ICON_ATLAS_COLUMNS = 16, ICON_CELL = 6 * ICON_ATLAS_COLUMNS + 1;
    static constexpr float ICON_SIZE = 32, ICON_INSET = 10, BAR_GAP = 10, BAR_HALF_HEIGHT = 10,
                           TOOLTIP_OFFSET = 30;
};
