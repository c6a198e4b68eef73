#pragma once
// One row of the perceptions tab: the perception's picture, name and description, its value
// bar, and the Spin button that opens the spin actions aimed at it.

#include "CTexturedSprite.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

class GUI_ButtonText;
class GUI_PerceptionValue;
class GUI_TextContainer;
class SIM_Perception;

class GUI_Perception : public GUI_WindowBase
{
  public:
    GUI_Perception();

    void Draw() override;
    void Resize() override;

    void Initialise(SIM_Perception* perception);
    // The value bar shows the perception's current value.
    void Refresh();
    // The Spin button's action; the row is its user data.
    static void Spin(unsigned long row);

    CTexturedSprite Icon;
    SIM_Perception* PPerception = nullptr; // not owned
    GUI_WindowBackground Background;
    RECT Inner{0, 0, 0, 0};
    GUI_ButtonText* PSpinButton = nullptr;   // owned by the button list
    GUI_TextContainer* PDescription = nullptr; // children
    GUI_PerceptionValue* PValue = nullptr;
    // The width the tab keeps for the names, so that the bars of a row too short for its
    // description under its name start in one column (0: the row's own name).
    int NameColumn = 0;
    // Too short for the description between the name and the bar: the bar and Spin stand on
    // the name's line, and the picture and description under them.
    bool BCompact = false;

    static constexpr int INSET = 8, ICON_LEFT = 20, ICON_TOP = 40, ICON_SPARE = 50, GAP = 10;
    // The picture starts below the name's descenders and ends where the description's room does.
    static constexpr int PICTURE_TOP = 50;
    static constexpr int SPIN_WIDTH = 240, SPIN_RIGHT = 15, SPIN_TOP = 45, SPIN_BOTTOM = 15, BAR_BOTTOM = 10;
    static constexpr int NAME_LEFT = 20, NAME_TOP = 10;
    // On the name's line: the bar's and Spin's drop below the row's top, Spin's height, and
    // the room under the picture and description.
    static constexpr int LINE_DROP = 14, SPIN_HEIGHT = 30, COMPACT_BOTTOM = 4;
    static constexpr float BORDER = 21;
    static constexpr int TOOLTIP_DELAY = 60;
};
