#pragma once
// The current game's trail on the political compass, shown as the polls window's last tab: a
// numbered dot per turn on a square chart like the compass window's, the current turn's red
// and the others blue. Built once with the polls window; it does not follow later turns while
// that window stays open.

#include "GUI_CompassChart.h"
#include "GUI_WindowBase.h"

#include <vector>

class GUI_CompassTurn;

class GUI_CompassProgress : public GUI_WindowBase, public GUI_CompassChart
{
  public:
    GUI_CompassProgress() = default;
    ~GUI_CompassProgress() override;

    // One dot per turn recorded in the game; once.
    void Initialise();
    // The chart in the middle of the tab's rectangle, and the dots on it.
    void Resize() override;
    void Draw() override;

    std::vector<GUI_CompassTurn*> Turns; // children

    static constexpr int CHART_ROOM = 140, CHART_STEP = 10, CHART_DOWN = 10;
};
