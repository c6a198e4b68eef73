#pragma once
// The cabinet window's strip of posts, one per department in the departments' order, side by
// side, with the reshuffle button under them. Room is made for seven posts; more departments
// share the same width.

#include "GUI_WindowBase.h"

#include <string>
#include <vector>

class GUI_ButtonText;
class GUI_CabinetPost;

class GUI_CurrentCabinet : public GUI_WindowBase
{
  public:
    ~GUI_CurrentCabinet() override;

    // A post for every department, then the reshuffle button.
    void Initialise();
    // The reshuffle button's text (with its cost while capital counts) and whether it works:
    // never while no post is filled, nor while the capital does not cover the cost.
    void InitButton();
    // The button's action: every post emptied, at the reshuffle's cost.
    static void Reshuffle(unsigned long);
    void Refresh();

    void Draw() override;
    void Resize() override;

    // Posts share the strip's width less STRIP_MARGIN, never more than a seventh each.
    static int PostWidth(int stripWidth, int posts);

    std::vector<GUI_CabinetPost*> Posts; // children; the vector only orders them
    GUI_ButtonText* PReshuffleButton = nullptr; // owned by the button list
    // How far the reshuffle button stands right of the strip's centre: the cabinet moves it
    // aside to set another button beside it.
    int ButtonShift = 0;

    static constexpr int STRIP_MARGIN = 32, POST_GAP = 2, BUTTON_ROOM = 40;
    static constexpr int BUTTON_WIDTH = 400, BUTTON_HEIGHT = 30, TOOLTIP_DELAY = 60;
    static constexpr int ROOM_FOR = 7;
    static constexpr size_t MAX_BUTTON_TEXT = 127;
};
