#pragma once
// How far each simulated value has moved since the game began, one tile each in a grid of
// three to five columns that scrolls by whole rows. It stands alone: the polls window shows it
// as a tab, and the election results show their own. Its parent places it (SetPosition), then
// Initialise fills and lays it out; it hides and shows with BVisible.

#include "GUI_ScrollList.h"

#include <string>
#include <vector>

class GUI_PollsChangeStrip;

class GUI_PollsChanges : public GUI_ScrollList
{
  public:
    GUI_PollsChanges();
    // Deletes every strip, shown or not.
    ~GUI_PollsChanges() override;

    // Populate, then Resize.
    void Initialise();
    // A strip for every value recorded when the game began, in the record's order.
    void Populate();
    // Places the strips of the rows in view from the scroll position.
    void ArrangeIcons();
    // The mouse-over sound when the pointer reaches another strip.
    void UpdateMouseover();

    void Draw() override;
    void Resize() override;

    // Columns for a panel that wide.
    static int Columns(int panelWidth);

    std::string Title;
    std::string Description;
    std::vector<GUI_PollsChangeStrip*> Strips;        // owned
    std::vector<GUI_PollsChangeStrip*> VisibleStrips; // the children among them
    GUI_PollsChangeStrip* PHovered = nullptr;
    // The rectangle the strips were last laid out in: a parent that moves the panel without a
    // Resize gets it laid out again at the next drawing.
    RECT ArrangedRect{0, 0, 0, 0};

    static constexpr int FIVE_COLUMNS_FROM = 1480, FOUR_COLUMNS_FROM = 1200;
    static constexpr int MOST_COLUMNS = 5, FOUR_COLUMNS = 4, FEWEST_COLUMNS = 3;
    static constexpr int GRID_SIDES = 60, GRID_LEFT = 20, GRID_TOP = 60, ROW_HEIGHT = 95;
    static constexpr int SCROLL_LEFT = 45, SCROLL_RIGHT = 15, SCROLL_TOP = 40, SCROLL_BOTTOM = 10;
    // The title's ink starts a few pixels below where it is placed: placed 4 above the panel it
    // stays inside it, and the description keeps below its descenders.
    static constexpr int TEXT_LEFT = 20, TITLE_RAISE = 4, DESCRIPTION_TOP = 36;
};
