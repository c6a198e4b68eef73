#pragma once
// The polls window's policies tab: every policy in force as a tile, most popular first, in a
// grid of three to five columns that scrolls by whole rows. Lives only inside the polls window,
// whose wide flag and screen width decide the columns.

#include "GUI_ScrollList.h"

#include <string>
#include <vector>

class GUI_PollsPopularity;

// Strictly more popular first.
bool SortPoliciesByPopularity(GUI_PollsPopularity* a, GUI_PollsPopularity* b);

class GUI_PollsPolicies : public GUI_ScrollList
{
  public:
    GUI_PollsPolicies();
    // Deletes every tile, shown or not.
    ~GUI_PollsPolicies() override;

    // Populate, then Resize.
    void Initialise();
    // Again from the model (a policy was cancelled).
    void Refresh();
    void Populate();
    void ArrangeIcons();
    void UpdateMouseover();

    void Draw() override;
    void Resize() override;

    // Columns on a screen that wide, in the wide layout or not.
    static int Columns(int screenWidth, bool wide);

    std::vector<GUI_PollsPopularity*> Tiles;        // owned, most popular first
    std::vector<GUI_PollsPopularity*> VisibleTiles; // the children among them
    std::string Title;
    GUI_PollsPopularity* PHovered = nullptr;

    // A tile keeps about 210 pixels for its name, which then stands whole on two lines at most.
    static constexpr int FOUR_COLUMNS_FROM = 1500;
    static constexpr int MOST_COLUMNS = 4, WIDE_COLUMNS = 3, FEWEST_COLUMNS = 2;
    static constexpr int GRID_SIDES = 60, GRID_LEFT = 20, GRID_TOP = 40, ROW_HEIGHT = 95;
    static constexpr int SCROLL_LEFT = 45, SCROLL_RIGHT = 15, SCROLL_TOP = 40, SCROLL_BOTTOM = 10;
    // Placed 4 above the panel, the title's ink stays inside it.
    static constexpr int TITLE_LEFT = 20, TITLE_RAISE = 4;
};
