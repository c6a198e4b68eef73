#pragma once
// The count's engine and its picture: each frame it moves the model's count on with the count
// clock (eight seconds from the start button to the last ballot, however fast the frames come),
// sizes the player, opposition and absent columns from the tallies and, on the frame after the
// model reports the count done, hands the outcome to the results window once.

#include "GTimer.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

class GUI_ElectionColumn;

class GUI_ResultsGraph : public GUI_WindowBase
{
  public:
    GUI_ResultsGraph();
    ~GUI_ResultsGraph() override;

    // Makes the three columns and resets the model's count (counting, nothing counted yet).
    void Initialise();
    // Starts the count clock.
    void StartCount();
    void Draw() override;
    void Resize() override;

    RECT GraphArea{0, 0, 0, 0};
    GTimer CountClock;                               // paused until the start
    GUI_ElectionColumn* PPlayerColumn = nullptr;     // owned child
    GUI_ElectionColumn* POppositionColumn = nullptr; // owned child
    GUI_ElectionColumn* PAbsentColumn = nullptr;     // owned child
    bool BCounting = false;                          // started and not yet handed over

    // The one graph, for the voter figures that fly into its columns.
    static inline GUI_ResultsGraph* PTheWindow = nullptr;

    static constexpr const char* BAR_TEXTURE = "election_results_bar.bmp";
    static const LibColor PLAYER_TINT, OPPOSITION_TINT, ABSENT_TINT;
    static constexpr int SIDE_ROOM = 30;   // width kept outside the area
    static constexpr int BOTTOM_ROOM = 55; // height kept outside the area
    static constexpr int AREA_TOP = 10;    // the area's top below the graph's
    static constexpr float GRID_STEP = 10;
    static constexpr int NUMBER_ROOM = 40; // the tallest bar leaves this above it for its number
};
