#pragma once
// The full-screen list of the policies not yet introduced: a tab per department, the chosen
// department's policies on the left (those the political capital held pays for first, the
// others after them) and on the right the details of the policy picked, with the button that
// introduces it. A right click on the bare main screen and the control panel open it;
// introducing a policy closes it.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>
#include <vector>

class GUI_IconButton;
class GUI_NewPolicyDetails;
class GUI_PolicyList;
class GUI_PolicyListTab;
class SIM_PolicyGroup;

class GUI_NewPolicies : public GUI_WindowBase, public GUI_SingleWindow<GUI_NewPolicies>
{
  public:
    // Opens on the model's first department.
    GUI_NewPolicies();
    ~GUI_NewPolicies() override;

    // Replaces an open window.
    static void Create();

    // Shows the department's policies.
    void SetCurrentGroup(SIM_PolicyGroup* group);

    // The panel's height on a screen of that height: 740, or 795 and up in steps of 55 (at most
    // five) while it stays 100 pixels shorter than the screen.
    static int PanelHeight(int screenHeight);
    // The fewest rows of tabs in which every department's name is whole on its tab.
    int TabRows() const;

    void Draw() override;
    void Resize() override;
    // Scroll the list, wherever the pointer is.
    void MouseWheelUp() override;
    void MouseWheelDown() override;

    GUI_NewPolicyDetails* PDetails = nullptr; // a child
    GUI_PolicyList* PPolicyList = nullptr;    // a child
    RECT WindowRect{0, 0, 0, 0};
    GUI_IconButton* PCloseButton = nullptr;   // owned by the button list
    SIM_PolicyGroup* PCurrentGroup = nullptr; // not owned
    GUI_WindowBackground Background;
    std::vector<GUI_PolicyListTab*> Tabs; // children, in the model's department order
    std::string Title;

    // Layout, in pixels.
    static constexpr int HALF_WIDTH = 512;
    static constexpr int SHORT_HEIGHT = 740, TALL_HEIGHT = 795, HEIGHT_STEP = 55, HEIGHT_STEPS = 5;
    static constexpr int SCREEN_MARGIN = 100;
    static constexpr int TITLE_TOP = 10;
    // A second row of tabs, where the names need it, stands a row's pitch lower and pushes the
    // list and the details down by as much.
    static constexpr int TABS_LEFT = 20, TABS_ROOM = 104, TABS_TOP = 50, TABS_BOTTOM = 80, TAB_GAP = 2;
    static constexpr int TAB_PITCH = 32;
    static constexpr int LIST_LEFT = 20, LIST_TOP = 85, LIST_WIDTH = 380, BOTTOM_MARGIN = 20;
    static constexpr int DETAILS_GAP = 10, DETAILS_RIGHT = 20, DETAILS_MAX_BOTTOM = 740;
    static constexpr const char* CLOSE_NAME = "NEWPOLICIES_CLOSE";
};
