#pragma once
// The mission choice: one window over the whole screen with, in a centred panel, the details
// of the selected mission above a shelf of mission cards in ascending "GUID" order. The shelf
// scrolls sideways by one card per wheel step. The first card's mission is selected when the
// browser opens. With no mission at all the shelf stays empty and Play is never offered.

#include "GUI_ScrollList.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"

#include <vector>

class GUI_Mission;
class GUI_MissionDetails;
class SIM_Mission;

class GUI_MissionBrowser : public GUI_ScrollList, public GUI_SingleWindow<GUI_MissionBrowser>
{
  public:
    GUI_MissionBrowser();
    // Deletes every card, shown or not.
    ~GUI_MissionBrowser() override;

    // Replaces an open browser.
    static void Create();

    // Lays the cards out again after the scroll bar moved, then draws them clipped to the shelf.
    void Draw() override;
    void Resize() override;

    void SelectMission(SIM_Mission* mission);
    // The cards of every mission, sorted, arranged, and the first one selected.
    void Populate();
    // Places the cards from the scroll position on along the shelf.
    void ArrangeIcons();

    std::vector<GUI_Mission*> Cards;           // owned, in display order
    std::vector<GUI_Mission*> Shown;           // the cards placed last, which are children
    RECT Panel{0, 0, 0, 0};
    RECT Shelf{0, 0, 0, 0};
    RECT CardClip{0, 0, 0, 0};
    GUI_WindowBackground Background; // around the shelf
    GUI_MissionDetails* PDetails = nullptr; // a child

    // Layout: the panel centred on the screen, the shelf along its bottom.
    static constexpr int PANEL_HALF_WIDTH = 512, PANEL_HALF_HEIGHT = 370;
    static constexpr int MARGIN = 25, SHELF_HEIGHT = 185;
    static constexpr int CARD_INSET = 20, CARD_BOTTOM = 55, STEP_LESS = 25;
    static constexpr int BAR_TOP = 50, BAR_BOTTOM = 20;
};

// Orders cards by their mission's "GUID".
bool SortMission(const GUI_Mission* a, const GUI_Mission* b);
