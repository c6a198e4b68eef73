#pragma once
// The quarterly report, full screen between turns: a title and explanation, the six key
// indicators, a scrolling grid of cards (first the issues that need the player, then the
// report's paragraphs) and a quote, with a Continue button back to the main screen. Opened
// after each turn, after a won election, after a load and from the control panel.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>
#include <vector>

class GUI_ButtonText;
class GUI_KeyIndicators;
class GUI_NextTurnItem;
class GUI_ScrollingWindow;

class GUI_NextTurn : public GUI_WindowBase, public GUI_SingleWindow<GUI_NextTurn>
{
  public:
    GUI_NextTurn();
    // Starts the screen transition unless one runs.
    ~GUI_NextTurn() override;

    // Replaces an open report, below any full-screen window already open.
    static void Create();
    // Builds the cards again when the report is open.
    static void Refresh();
    // The Continue button's action.
    static void Continue(unsigned long);

    // The pointer is over the text of a card, which scrolls by itself.
    bool ScrollEaten();
    // Builds the cards of the rows from the scroll position down.
    void Populate();
    void Draw() override;
    void Resize() override;
    void MouseWheelUp() override;
    void MouseWheelDown() override;

    GUI_ButtonText* PContinue = nullptr; // one of the own buttons
    std::string Title;
    std::string Description;
    GUI_KeyIndicators* PKeyIndicators = nullptr; // a child
    std::vector<GUI_NextTurnItem*> Cards;        // children
    std::string Quote;                           // empty when there is none
    // Where the quote stands, named so that a tutorial page keeps clear of it; empty without one.
    GUI_BaseElement QuoteArea;
    GUI_ScrollingWindow* PScrollBar = nullptr;   // a child
    GUI_WindowBackground Background;
    RECT Panel{0, 0, 0, 0};
    RECT CardClip{0, 0, 0, 0};
    // Entries of the last build: every issue and paragraph, and the cards' rows.
    int EntryCount = 0;
    int RowCount = 0;
    int VisibleRows = 0;

    static constexpr const char* CONTINUE_NAME = "REPORT_CONTINUE";
    static constexpr const char* QUOTE_NAME = "REPORT_QUOTE";
    static constexpr const char* INDICATORS_NAME = "REPORT_INDICATORS";
    static constexpr const char* CARD_NAME = "REPORT_CARD";
    static constexpr int PANEL_HALF_WIDTH = 512, PANEL_HALF_HEIGHT = 380;
    static constexpr int CLIP_BOTTOM = 105;
    static constexpr int SCROLL_LEFT = 35, SCROLL_RIGHT = 20, SCROLL_TOP = 290, SCROLL_BOTTOM = 70;
    static constexpr int INDICATORS_TOP = 100, INDICATORS_BOTTOM = 280;
    static constexpr int BUTTON_HALF_WIDTH = 100, BUTTON_TOP = 50, BUTTON_BOTTOM = 20;
    static constexpr float PANEL_BORDER = 32;
    static constexpr int CARD_SIDES = 70, CARD_LEFT = 20, CARD_GAP = 10, CARD_HEIGHT = 125, CARDS_TOP = 270;
    // A row is built above this height from the panel's bottom; it is counted as seen whole
    // above the second (issue cards) or third (report cards).
    static constexpr int BUILD_LIMIT = 60, ISSUE_ROW_LIMIT = 140, ITEM_ROW_LIMIT = 210;
    // The title's descenders end a few rows above the description's capitals, which end above
    // the indicators.
    static constexpr int TITLE_LEFT = 20, TITLE_TOP = 22, DESCRIPTION_TOP = 64, QUOTE_GAP = 10;
    static constexpr int QUOTE_BUTTON_GAP = 8;
    static constexpr int TOOLTIP_DELAY = 60;
};
