#pragma once
// The achievements window: over the country's flag, a panel with the title, the overall
// progress and a grid of tiles, one per achievement in the list's order, two columns wide (three
// on a screen wide enough, and three thereafter), scrolled by rows. Opened by the achievements
// mode (CreateScreen, CloseScreen) and from the main screen's control panel (Create); its close
// button returns to the main menu from the mode and to the game from the game. Modal and
// full-screen: while it is open it takes all input.

#include "GUI_ScrollList.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"

#include <string>
#include <vector>

class GUI_Achievement;
class GUI_AchievementProgress;
class GUI_IconButton;

class GUI_Achievements : public GUI_ScrollList, public GUI_SingleWindow<GUI_Achievements>
{
  public:
    GUI_Achievements();
    // Deletes every tile, shown or not, and the progress; starts a transition.
    ~GUI_Achievements() override;

    // From the game's control panel: closes an open window, then a transition and a new window.
    static void Create();
    // For the achievements mode: no transition, nothing closed first.
    static void CreateScreen();
    static void CloseScreen();
    // The close button: deletes the window; from the achievements mode, on to the main menu.
    static void Close(unsigned long);

    // One tile per achievement, then their layout.
    void Populate();
    // Places the tiles from the scroll position on.
    void ArrangeIcons();

    void Draw() override;
    void Resize() override;

    std::vector<GUI_Achievement*> Tiles;       // owned, children only while placed
    RECT PanelRect{0, 0, 0, 0};
    GUI_IconButton* PCloseButton = nullptr; // in the button list
    GUI_WindowBackground Background;
    GUI_AchievementProgress* PProgress = nullptr; // owned, drawn by Draw
    RECT GridRect{0, 0, 0, 0};
    std::string Title;
    bool BWide = false; // three columns; once set, kept for the window's life

    // Layout, from the screen's size.
    static constexpr int WIDE_SCREEN = 1680, WIDE_HALF_WIDTH = 768;
    static constexpr int MIDDLE_SCREEN = 1280, MIDDLE_SIDES = 256, NARROW_HALF_WIDTH = 512;
    static constexpr int TALL_SCREEN = 1024, TALL_PANEL = 924, SHORT_PANEL = 764;
    static constexpr int EXTRA_HEIGHT = 160, EXTRA_ROOM = 260;
    static constexpr int PROGRESS_SIDES = 80, PROGRESS_TOP = 60, PROGRESS_BOTTOM = 100;
    static constexpr int GRID_LEFT = 20, GRID_TOP = 104, GRID_BOTTOM = 20;
    static constexpr int BAR_LEFT = 45, BAR_RIGHT = 10, BAR_INSET = 10;
    static constexpr int TITLE_TOP = 15;
    // The grid: the room kept right of the columns for the scroll bar, and a row's height.
    static constexpr int SCROLL_ROOM = 55, ROW_HEIGHT = 160;
    static constexpr int COLUMNS = 2, WIDE_COLUMNS = 3;
};
