#pragma once
// The mods screen's window: a title, a close button back to the main menu, and the browser of
// the installed mods with the selected one's details.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_IconButton;
class GUI_ModsBrowser;

class GUI_ModsDialog : public GUI_WindowBase, public GUI_SingleWindow<GUI_ModsDialog>
{
  public:
    GUI_ModsDialog();
    ~GUI_ModsDialog() override;

    // Replaces an open window.
    static void Create();
    // The close button: a transition, then the main menu.
    static void Quit(unsigned long);
    static void ShowDetails(const std::string& path);

    void Draw() override;
    // Centred on the screen.
    void Resize() override;

    std::string Title;
    GUI_IconButton* PCloseButton = nullptr; // in the button list
    GUI_WindowBackground Background;
    GUI_ModsBrowser* PBrowser = nullptr; // a child

    // Layout, from the window's rectangle.
    static constexpr int WIDTH = 1000, HEIGHT = 654;
    static constexpr int TITLE_TOP = 10;
    static constexpr int BROWSER_SIDE = 20, BROWSER_TOP = 80, BROWSER_BOTTOM = 20;
};
