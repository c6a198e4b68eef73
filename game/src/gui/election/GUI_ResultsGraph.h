#pragma once
// The count's clock and its picture: each frame, drawn or not, Process moves the model's count on
// by the clock's time (eight seconds from the start button to the last ballot, however fast the
// frames come) and, in the frame the model finishes it, hands the outcome to the results window
// once; drawing sizes the player, opposition and absent columns from the tallies.

#include "GTimer.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

class GUI_ElectionColumn;

class GUI_ResultsGraph : public GUI_WindowBase, public GUI_SingleWindow<GUI_ResultsGraph>
{
  public:
    GUI_ResultsGraph();
    ~GUI_ResultsGraph() override;

    // Makes the three columns and resets the model's count (counting, nothing counted yet).
    void Initialise();
    // Starts the count clock and the model's count.
    void StartCount();
    // One frame of the count, called by the game screen every frame whether or not it is drawn.
    static void Process();
    void Draw() override;
    void Resize() override;

    RECT GraphArea{0, 0, 0, 0};
    GTimer CountClock;                               // paused until the start
    GUI_ElectionColumn* PPlayerColumn = nullptr;     // owned child
    GUI_ElectionColumn* POppositionColumn = nullptr; // owned child
    GUI_ElectionColumn* PAbsentColumn = nullptr;     // owned child
    double ClockCounted = 0;                         // the clock's time the model has had

    // The one graph, for the voter figures that fly into its columns.

    static constexpr const char* BAR_TEXTURE = "election_results_bar.bmp";
    static const LibColor PLAYER_TINT, OPPOSITION_TINT, ABSENT_TINT;
    static constexpr int SIDE_ROOM = 30;   // width kept outside the area
    static constexpr int BOTTOM_ROOM = 55; // height kept outside the area
    static constexpr int AREA_TOP = 10;    // the area's top below the graph's
    static constexpr float GRID_STEP = 10;
    static constexpr int COLUMNS = 3;      // the player's, the opposition's, the absent
    static constexpr int NUMBER_ROOM = 64; // the tallest bar leaves this above it for its number and share
};
