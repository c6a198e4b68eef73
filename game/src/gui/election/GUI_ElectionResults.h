#pragma once
// Election night: a full-screen, modal window that walks the player through one fixed road. A
// start button; the count panel counts for eight seconds; the outcome with its sounds, music
// and, after a win, fireworks; then three tabs (the count, the result by voter group, the value
// changes) and the one way out the outcome allows: on to the next term, or to the main menu.
//
// The model decides the outcome; the window only reads it once its count panel's graph calls
// FinishCount. Built on the main thread under the caller's render lock.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_ButtonText;
class GUI_ElectionProgressBase;
class GUI_PollsChanges;
class GUI_ResultsByType;

class GUI_ElectionResults : public GUI_WindowBase, public GUI_SingleWindow<GUI_ElectionResults>
{
  public:
    enum ELECTION_TAB
    {
        TAB_COUNT = 0,
        TAB_BREAKDOWN = 1,
        TAB_CHANGES = 2,
    };

    GUI_ElectionResults();
    // Clears PTheWindow, ends the fireworks at once and stops the count's sound.
    ~GUI_ElectionResults() override;

    // Replaces an open window by a new one. The caller holds the render lock.
    static void Create();
    // Shows the tab's panel; nothing without a window or for the current tab.
    static void SetCurrentTab(unsigned long tab);
    static void StartCount(unsigned long);
    // Next term: the quarterly report, then the election achievements.
    static void Continue(unsigned long);
    // The game ends: to the main menu, unless an achievement pop-up is still to be closed.
    static void MainMenu(unsigned long);

    // Shows the outcome once the count panel's graph has seen the count done.
    void FinishCount();

    void Draw() override;
    void Resize() override;

    // The campaign pack is on (either of its two names).
    static bool CampaignContent();

    int CurrentTab = TAB_COUNT;
    RECT Panel{0, 0, 0, 0};
    std::string Title;
    GUI_ResultsByType* PBreakdown = nullptr;         // a child
    GUI_ElectionProgressBase* PCountPanel = nullptr; // a child
    GUI_PollsChanges* PChanges = nullptr;            // a child
    GUI_ButtonText* PChangesTab = nullptr;           // own buttons, all six
    GUI_ButtonText* PCountTab = nullptr;
    GUI_ButtonText* PBreakdownTab = nullptr;
    GUI_ButtonText* PStart = nullptr;
    GUI_ButtonText* PContinue = nullptr;
    GUI_ButtonText* PMainMenu = nullptr;
    GUI_WindowBackground Background;
    bool BFireworksOn = false;
    int CountSound = -1;
    std::string PlayerActivists;
    std::string OppositionActivists;
    bool BCampaign = false;

    // Layout, in pixels, from the panel in the middle of the screen.
    static constexpr int PANEL_HALF_WIDTH = 512, PANEL_HALF_HEIGHT = 370;
    static constexpr int CONTENT_TOP = 90, CONTENT_BOTTOM = 90, CAMPAIGN_COUNT_BOTTOM = 50;
    // The tabs stand clear of the title's letters (which reach 53 px below the panel's top).
    static constexpr int TABS_TOP = 56, TABS_BOTTOM = 86, TABS_SIDE = 20;
    static constexpr int BUTTON_HALF_WIDTH = 150, BUTTON_TOP = 45, BUTTON_BOTTOM = 15;
    static constexpr int TITLE_TOP = 12;
    static constexpr int LINES_LEFT = 30, LINES_SECOND_COLUMN = 20, ACTIVISTS_UP = 93, TURNOUT_UP = 73;
    // Fireworks last 4 s plus up to 30 s more for the player's share of all voters.
    static constexpr float FIREWORKS_BASE = 4000, FIREWORKS_PER_SHARE = 30000;
    static constexpr const char* COUNT_SOUND = "qz_votecount.ogg";
    static constexpr const char* LOST_SOUND = "qz_crowd_angry_2.ogg";
    static constexpr const char* WON_SOUND = "qz_crowd_cheer.ogg";
    static constexpr const char* TITLE_KEY = "ELECTION_RESULTS";
    static constexpr const char* CHANGES_KEY = "POLLS_BUT_CHANGES";
    static constexpr const char* COUNT_KEY = "ELECTION_COUNT";
    static constexpr const char* BREAKDOWN_KEY = "ELECTION_BREAKDOWN";
    static constexpr const char* START_KEY = "ELECTION_STARTCOUNT_BUTTON";
    static constexpr const char* CONTINUE_KEY = "ELECTION_WON_BUTTON";
    static constexpr const char* MAINMENU_KEY = "ELECTION_LOST_BUTTON";
    static constexpr const char* LAST_TERM_KEY = "ELECTION_WON_LAST_TERM";
};
