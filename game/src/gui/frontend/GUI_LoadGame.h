#pragma once
// The load-game mode: a centred panel titled "Load Game" over the backdrop, with a close button
// and the list of the saves in the save folder, each with a Load and a Delete button. The list
// is made once and kept for the whole program; it is registered with the window manager, and
// read again from the folder, each time the mode becomes current. Escape goes to the window that
// holds the keyboard, then closes the topmost dialog, and otherwise returns to the main menu with
// a transition.

#include "GUI_HostMode.h"
#include "GUI_WindowBackground.h"

#include <string>

class GUI_IconButton;
class GUI_LoadGameList;

class GUI_LoadGame : public GUI_HostMode
{
  public:
    // The close button, the list (read at once) and the title.
    GUI_LoadGame();
    ~GUI_LoadGame() override;

    // The backdrop, the panel and its title, the close button, the windows (the list and any
    // dialog), the first tooltip queued this frame and the windows being dragged.
    void Draw() override;
    void Resize() override;

    // The list read again from the save folder.
    void Refresh();
    // The close button's action, also Escape's: a transition, then the main menu.
    static void Quit(unsigned long);

    RECT Panel{0, 0, 0, 0};
    GUI_IconButton* PCloseButton = nullptr; // in the mode's button list
    GUI_LoadGameList* PList = nullptr;      // owned for the whole program
    GUI_WindowBackground Background;
    std::string Title;

    static constexpr int PANEL_HALF_WIDTH = 300, PANEL_HALF_HEIGHT = 370;
    static constexpr int CLOSE_INSET = 10, CLOSE_SIZE = 64;
    static constexpr int LIST_INSET = 10, LIST_TOP = 84;
    static constexpr int TITLE_TOP = 10;
    static constexpr float BORDER = 32;

  protected:
    // Registers the list and reads the folder again.
    void OpenWindow() override;
    // Unregisters the list; it and its strips stay.
    void CloseWindow() override;
    void Leave() override { Quit(0); }
};

GUI_LoadGame& GUI_GetLoadGame();
