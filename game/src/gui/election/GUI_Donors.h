#pragma once
// The party's four donor places in a two-by-two grid, in place order, empty places included.

#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"
#include "SIM_Fundraising.h"

#include <string>

class GUI_Donor;

class GUI_Donors : public GUI_WindowBase
{
  public:
    GUI_Donors();

    // One row per donor place.
    void Initialise();
    void Draw() override;
    void Resize() override;

    GUI_WindowBackground Background;
    RECT Inner{0, 0, 0, 0};
    std::string Title;
    GUI_Donor* PRows[SIM_Fundraising::NUM_DONORS] = {}; // children

    static constexpr int INSET = 8, GRID_LEFT = 10, GRID_TOP = 40, GRID_SPARE_W = 20, GRID_SPARE_H = 40;
    static constexpr int TITLE_LEFT = 15, TITLE_TOP = 13;
    static constexpr float BORDER = 21;
};
