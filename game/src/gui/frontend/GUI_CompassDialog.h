#pragma once
// The political compass window of the front end's compass mode: every term won in past games
// as its mission's picture on a square chart from socialist (left) to capitalist (right) and
// conservative (top) to liberal (bottom), with a description beside the chart and a button that
// forgets them all after a question. The friends view stays out of reach: its button is made
// hidden and disabled, as no friends service exists.
//
// A past game whose mission is no longer installed is left out with a log line.

#include "GUI_CompassChart.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>
#include <vector>

class GUI_ButtonText;
class GUI_CompassEntry;
class GUI_IconButton;

class GUI_CompassDialog : public GUI_WindowBase,
                          public GUI_CompassChart,
                          public GUI_SingleWindow<GUI_CompassDialog>
{
  public:
    // Where the window was opened from: the front end's compass mode, or the game.
    enum ORIGIN
    {
        ORIGIN_GAME = 0,
        ORIGIN_FRONTEND = 1,
    };

    explicit GUI_CompassDialog(ORIGIN origin);
    ~GUI_CompassDialog() override;

    // Replaces an open window.
    static void Create(ORIGIN origin);

    // The close button: back to the main menu, with a transition.
    static void Quit(unsigned long);
    // The clear button: asks first.
    static void Clear(unsigned long);
    // Forgets every past game, writes "compass.ini" and rebuilds the window.
    static void ReallyClear(unsigned long);
    static void ShowLocal(unsigned long);
    static void ShowSteam(unsigned long);

    // The entries of the view shown, anew.
    void Populate();
    void Draw() override;
    // Sized from the screen and centred; also after the screen's size changes.
    void Resize() override;

    GUI_IconButton* PCloseButton = nullptr; // in the button list
    GUI_WindowBackground Background;
    std::string Title;
    std::string Description, FriendsDescription;
    ORIGIN Origin = ORIGIN_FRONTEND;
    bool BShowFriends = false;
    GUI_ButtonText* PClearButton = nullptr;   // in the button list
    GUI_ButtonText* PLocalButton = nullptr;   // in the button list
    GUI_ButtonText* PFriendsButton = nullptr; // in the button list
    std::vector<GUI_CompassEntry*> Entries;   // children

    // Layout, from the screen and the window's rectangle.
    static constexpr int SCREEN_MARGIN = 50, EXTRA_WIDTH = 450, CHART_ROOM = 140, CHART_STEP = 10;
    // The chart's left edge leaves "Socialist" its whole width at its font's size.
    static constexpr int CHART_LEFT = 124, CHART_DOWN = 10;
    static constexpr int BUTTON_GAP = 20, BUTTON_HEIGHT = 30;
    static constexpr int TITLE_TOP = 10, DESCRIPTION_GAP = 10;
    static constexpr int TOOLTIP_DELAY = 60; // frames
    static constexpr unsigned DESCRIPTION_COLOUR = 0xff6e6e6e;

  private:
    void DeleteEntries();
};
