#pragma once
// The count's queue of voter figures: a sample of the voters, one every so many along the list,
// in a grid of overlapping cells. Once the count starts, the queue shuffles forward at an even
// pace, so that the last figure leaves it within the first 7.5 seconds and lands before the end.

#include "GTimer.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBase.h"

#include <vector>

class GUI_ElectionVoterIcon;

class GUI_ElectionVoterQueue : public GUI_WindowBase, public GUI_SingleWindow<GUI_ElectionVoterQueue>
{
  public:
    GUI_ElectionVoterQueue();
    ~GUI_ElectionVoterQueue() override;

    // Lays the queue out, which fills it.
    void Initialise() { Resize(); }
    // Deletes the figures and makes a full queue for the inner area.
    void Populate();
    void ShuffleVoters();
    // Starts the shuffle clock.
    void StartCounting();
    void Draw() override;
    void Resize() override;

    std::vector<GUI_ElectionVoterIcon*> Icons; // also the children
    RECT Inner{0, 0, 0, 0};
    float MarginX = 0, MarginY = 0; // centre the cells in the inner area
    float ShuffleInterval = 0;      // milliseconds
    int Columns = 0, Rows = 0;
    GTimer ShuffleClock; // paused until the count starts
    double Shuffled = 0; // the clock's time already spent on shuffles

    static constexpr float CELL_WIDTH = 15.75f, CELL_HEIGHT = 42;
    static constexpr int INSET = 10;
    static constexpr float LAST_LANDING = 500; // ms before the count's end the last figure has landed by
    static constexpr unsigned FILL = 0x10000000;
};
