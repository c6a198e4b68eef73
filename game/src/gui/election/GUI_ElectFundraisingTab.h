#pragma once
// The campaign dialog's fundraising tab: both parties' funds over the term with the split of
// each between members and donors above, the party's four donors below. It reads the
// fundraising model when it is built and changes nothing in it.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

class GUI_Donors;
class GUI_FundraisingChart;

class GUI_ElectFundraisingTab : public GUI_WindowBase, public GUI_SingleWindow<GUI_ElectFundraisingTab>
{
  public:
    GUI_ElectFundraisingTab();
    ~GUI_ElectFundraisingTab() override;

    // Called once by the dialog right after construction, before the panel becomes its child:
    // builds the chart and the donor panel afresh.
    void Initialise();

    void Draw() override;
    void Resize() override;

    GUI_WindowBackground Background;
    RECT Inner{0, 0, 0, 0};
    GUI_FundraisingChart* PChart = nullptr; // children
    GUI_Donors* PDonors = nullptr;
    // The tutorial page opens when the player first sees the tab, not when the dialog is built.
    bool BFirstDraw = true;

    static constexpr int INSET = 8, CHILD_INSET = 8, DONOR_ROOM = 300;
    static constexpr float BORDER = 21;
    static constexpr const char* TUTORIAL = "Fundraising";
    static constexpr const char* CHART_NAME = "FUNDRAISING_CHART";
    static constexpr const char* DONORS_NAME = "FUNDRAISING_DONORS";
};
