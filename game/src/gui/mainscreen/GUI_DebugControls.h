#pragma once
// A developer's panel at the right edge of the screen with three buttons: the grudge list, the
// situations that are not active and the events not yet triggered. It opens only when the
// program was started with "-debugpanel", once the game mode is current.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

class GUI_ButtonText;

class GUI_DebugControls : public GUI_WindowBase, public GUI_SingleWindow<GUI_DebugControls>
{
  public:
    GUI_DebugControls();
    ~GUI_DebugControls() override;

    static void Create();
    // The buttons' action: 0 the grudges, 1 the inactive situations, 2 the untriggered events.
    static void Select(unsigned long choice);

    void Draw() override;
    void Resize() override;

    GUI_WindowBackground Background;
    GUI_ButtonText* PGrudgesButton = nullptr;    // owned by the button list
    GUI_ButtonText* PSituationsButton = nullptr; // owned by the button list
    GUI_ButtonText* PEventsButton = nullptr;     // owned by the button list

    static constexpr const char* SWITCH = "-debugpanel";
    static constexpr int WIDTH = 160, HEIGHT = 500;
    // A text button's label needs 26 rows (see GUI_ButtonText); the buttons have a little more.
    static constexpr int BUTTON_INSET = 20, BUTTON_HEIGHT = 30;
    static constexpr float BORDER = 15;
};
