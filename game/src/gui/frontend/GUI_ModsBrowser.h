#pragma once
// The mods screen's list: one row per installed mod, in the registry's order, scrolled by rows,
// beside the details panel of the selected mod; below them, buttons to the mods web page and
// to the game's own folder. The browser owns every row; only the rows in view are children.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBase.h"

#include <string>
#include <vector>

class GUI_ButtonText;
class GUI_Mod;
class GUI_ModDetails;
class GUI_ScrollingWindow;

class GUI_ModsBrowser : public GUI_WindowBase, public GUI_SingleWindow<GUI_ModsBrowser>
{
  public:
    GUI_ModsBrowser();
    // Deletes every row, shown or not.
    ~GUI_ModsBrowser() override;

    // The scroll bar, the details panel, the two buttons and the rows.
    void Initialise();
    // A row per installed mod; the first one's details, or no details panel without mods.
    void Populate();
    // Attaches the rows in view from the scroll position on.
    void ArrangeIcons();
    // Rows rebuilt from the registry, details reset to the first mod.
    void Refresh();
    // Every row's look follows the registry.
    void RefreshStatus();
    void ShowDetails(const std::string& path);

    void Draw() override;
    void Resize() override;
    // One row, only while the pointer is over the list.
    void MouseWheelUp() override;
    void MouseWheelDown() override;

    static void VisitWebsite(unsigned long);
    static void OpenGameFolder(unsigned long);

    GUI_ScrollingWindow* PScrollBar = nullptr; // a child
    std::vector<GUI_Mod*> Rows;                // owned, in the registry's order
    RECT ListRect{0, 0, 0, 0};
    RECT ClipRect{0, 0, 0, 0};
    GUI_ModDetails* PDetails = nullptr;      // a child
    GUI_ButtonText* PWebsiteButton = nullptr; // in the button list
    GUI_ButtonText* PFolderButton = nullptr;  // in the button list
    int FullyVisible = 0;                     // rows wholly inside the list at the last arrangement

    // The mods web page is a setting (an environment variable), empty by default: an empty one
    // opens nothing; a set one must be an http or https address.
    static constexpr const char* WEBSITE_SETTING = "PALVANE_MODS_URL";

    // Layout, from the browser's rectangle.
    static constexpr int LIST_LEFT = 20, LIST_TOP = 10, LIST_RIGHT = 400, LIST_BOTTOM = 50;
    static constexpr int BAR_RIGHT = 20, BAR_WIDTH = 15, BAR_INSET = 10;
    static constexpr int DETAILS_GAP = 10, DETAILS_RIGHT = 20, DETAILS_BOTTOM = 50;
    static constexpr int BUTTON_TOP = 40, BUTTON_BOTTOM = 10, BUTTON_WIDTH = 200;
    static constexpr int WEBSITE_LEFT = 10, BUTTON_GAP = 10;
    static constexpr int ROW_STEP = 89, ROW_FIRST = 5, ROW_INSET = 5, ROW_RIGHT = 25, ROW_HEIGHT = 79;
    static constexpr unsigned LIST_FILL = 0x10000000;
};
