#pragma once
// One tile of the achievements grid: the achievement's icon, its name and its description in a
// box of its own. A locked achievement shows a faded grey icon and faint text without a scroll
// bar. The tile shows the achievement as it was when the tile was made.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"

class GUI_TextContainer;
class SIM_Achievement;

class GUI_Achievement : public GUI_WindowBase
{
  public:
    explicit GUI_Achievement(SIM_Achievement* achievement);

    // Places the icon and the description within the tile's current rectangle.
    void Initialise();
    void Draw() override;

    SIM_Achievement* PAchievement = nullptr; // not owned
    CTexturedSprite IconSprite;
    unsigned TextColour = 0;
    bool BUnlocked = false;
    GUI_TextContainer* PDescription = nullptr; // a child

    static constexpr float ICON_SIZE = 128;
    // The icon's centre from the tile's left; the texts' gap right of the icon.
    static constexpr int ICON_CENTRE_X = 74, TEXT_GAP = 10;
    static constexpr int NAME_TOP = 10, DESCRIPTION_TOP = 30, DESCRIPTION_RIGHT = 10, DESCRIPTION_BOTTOM = 2;
    static constexpr unsigned UNLOCKED_COLOUR = 0xff000000, LOCKED_COLOUR = 0x20000000;
    static constexpr const char* LOCKED_SHADER = "locked_achievement.fx";
};
