#pragma once
// The full-screen polls window: five tabs over one panel, of which one shows at a time: how each
// voter group feels (with its toggles), a focus group, the popularity of every policy in force,
// the changes since the game began and the compass trail. Each open starts on the first tab.
// On screens 1280 wide the window grows to 1240 pixels (the wide layout, which the tabs read),
// on screens 1600 wide to 1500; it grows taller on screens 1000 and 1200 high.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

class GUI_ButtonText;
class GUI_CompassProgress;
class GUI_IconButton;
class GUI_PollsChanges;
class GUI_PollsFocusGroup;
class GUI_PollsPolicies;
class GUI_PollsVoterTypes;

class GUI_Polls : public GUI_WindowBase, public GUI_SingleWindow<GUI_Polls>
{
  public:
    enum TAB
    {
        TAB_VOTERTYPES = 0,
        TAB_FOCUSGROUP = 1,
        TAB_POLICIES = 2,
        TAB_CHANGES = 3,
        TAB_COMPASS = 4,
        TAB_COUNT = 5,
    };

    GUI_Polls();
    // Starts the wipe and clears PTheWindow.
    ~GUI_Polls() override;

    // Replaces an open window.
    static void Create();
    // The tab buttons' action; nothing without an open window.
    static void ClickTab(unsigned long tab);
    // The policies tab again after a policy was cancelled. Callers test PTheWindow first.
    static void RefreshPolicies();

    void Draw() override;
    void Resize() override;

    // The window's size for a screen of W x H: its width, its half height and the wide flag.
    static int WindowWidth(int screenWidth);
    static int HalfHeight(int screenHeight);
    static bool IsWide(int screenWidth) { return screenWidth >= WIDE_SCREEN; }
    // The width of each tab button on a screen that wide.
    static int TabWidth(int screenWidth);

    RECT WindowRect{0, 0, 0, 0};
    GUI_IconButton* PCloseButton = nullptr; // owned by the button list
    int CurrentTab = TAB_VOTERTYPES;
    GUI_CompassProgress* PCompass = nullptr; // the panels are children
    GUI_PollsVoterTypes* PVoterTypes = nullptr;
    GUI_PollsPolicies* PPolicies = nullptr;
    GUI_PollsFocusGroup* PFocusGroup = nullptr;
    GUI_PollsChanges* PChanges = nullptr;
    GUI_ButtonText* PTabButtons[TAB_COUNT] = {}; // owned by the button list
    GUI_WindowBackground Background;
    bool BWide = false;

    static constexpr int WIDE_SCREEN = 1280, WIDER_SCREEN = 1600;
    static constexpr int WIDTH = 1024, WIDE_WIDTH = 1240, WIDER_WIDTH = 1500;
    static constexpr int TALL_SCREEN = 1000, TALLER_SCREEN = 1200;
    static constexpr int HALF_HEIGHT = 370, TALL_HALF_HEIGHT = 420, TALLER_HALF_HEIGHT = 520;
    static constexpr int PANEL_TOP = 50, PANEL_BOTTOM = 13;
    static constexpr int TAB_TOP = 15, TAB_BOTTOM = 45, TABS_RIGHT = 84;
    // Full-width tabs hold their whole labels; a screen too narrow for them leaves the tabs its
    // width less the close button's room on the right and the border's on the left.
    static constexpr int TAB_WIDTH = 170, TABS_ROOM = 134, TABS_SPARE = 850;
    static constexpr float BORDER = 32;
    static constexpr const char* TAB_KEYS[TAB_COUNT] = {"POLLS_BUT_VOTERTYPES", "POLLS_BUT_FOCUSGROUP",
                                                        "POLLS_BUT_POLICIES", "POLLS_BUT_CHANGES",
                                                        "MAINMENU_COMPASS"};
    // Names the tutorial points at; the other tabs have none.
    static constexpr const char* TAB_NAMES[TAB_COUNT] = {nullptr, "POLL_FOCUSGROUP", "POLL_POPULARITY",
                                                         "POLL_CHANGES", nullptr};
    static constexpr const char* CLOSE_NAME = "POLLS_CLOSE";
    static constexpr const char* TUTORIAL_PAGE = "Polling";
};
