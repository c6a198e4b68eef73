#pragma once
// The polls window's focus-group tab: a focus group of every voter, the picture of the current
// voter's strongest group and a button that draws a new focus group.

#include "CTexturedSprite.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBase.h"

class GUI_ButtonText;
class GUI_FocusGroup;
class SIM_Voter;

class GUI_PollsFocusGroup : public GUI_WindowBase, public GUI_SingleWindow<GUI_PollsFocusGroup>
{
  public:
    GUI_PollsFocusGroup();
    ~GUI_PollsFocusGroup() override;

    // Initialises a new focus group on its first draw, follows the current voter with the picture.
    void Draw() override;
    void Resize() override;

    // The new-group button's action.
    static void Populate(unsigned long);
    // A new focus group of "_All_" in place of the old one.
    void Refresh();
    // The rows the focus group gets on a screen of that height: two when they fit.
    static int RowsFor(int screenHeight, bool campaign);

    GUI_FocusGroup* PFocusGroup = nullptr;     // child, replaced by Refresh
    GUI_ButtonText* PNewGroupButton = nullptr; // in the button list
    CTexturedSprite GroupPicture;
    SIM_Voter* PPicturedVoter = nullptr; // not owned
    bool BInitialisePending = true;

    static constexpr float PICTURE_WIDTH = 256, PICTURE_HEIGHT = 512;
    static constexpr int GROUP_LEFT = 250, GROUP_TOP = 20, GROUP_RIGHT = 20, GROUP_BOTTOM = 50;
    static constexpr int BUTTON_LEFT = 250, BUTTON_RIGHT = 450, BUTTON_TOP = 40, BUTTON_BOTTOM = 10;
    static constexpr int PICTURE_X = 128, PICTURE_Y = 306; // the picture's centre, from left and bottom
    // Two rows of figures from these screen heights, with and without the campaign's bars.
    static constexpr int TWO_ROWS_CAMPAIGN = 915, TWO_ROWS = 840;
};
