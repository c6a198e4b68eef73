#pragma once
// The full-screen cabinet window: a strip with every department's post (the minister's card,
// the department and the capital the minister yields) and the reshuffle button, the selected
// post in detail with its appoint or dismiss button, a button to the available ministers and,
// with political capital switched on, the capital panel. A vacant post is selected first.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

class GUI_ButtonText;
class GUI_CabinetCapital;
class GUI_CurrentCabinet;
class GUI_IconButton;
class GUI_SelectedMinister;
class SIM_PolicyGroup;

class GUI_Cabinet : public GUI_WindowBase, public GUI_SingleWindow<GUI_Cabinet>
{
  public:
    GUI_Cabinet();
    // Starts the wipe and refreshes the top strip, whose next-turn button follows the posts.
    ~GUI_Cabinet() override;

    // Replaces an open window.
    static void Create();
    // The same, as a button's action.
    static void StaticCreate(unsigned long);
    // Closes the window for the list of available ministers, shown without appointing.
    static void ShowPotentialMinisters(unsigned long);

    // Posts, capital panel and selected post again from the model.
    void Refresh();
    void SetGroup(SIM_PolicyGroup* group);
    // The first vacant department in the departments' order; false when every post is filled.
    bool SelectEmpty();
    // The first department with a minister; none when there is none.
    void SelectFirst();

    void Draw() override;
    void Resize() override;

    RECT Area{0, 0, 0, 0};
    GUI_IconButton* PCloseButton = nullptr;           // owned by the button list
    GUI_CurrentCabinet* PCurrentCabinet = nullptr;    // a child
    GUI_SelectedMinister* PSelectedMinister = nullptr; // a child
    GUI_CabinetCapital* PCapital = nullptr;           // a child; null with capital switched off
    GUI_ButtonText* PShowAvailable = nullptr;         // owned by the button list
    GUI_WindowBackground Background;

    static constexpr int AREA_WIDTH = 1024, AREA_HEIGHT = 768;
    // The strip and the selected post each take a third of the area less BUTTON_ROOM.
    static constexpr int BUTTON_ROOM = 60, INSET = 15, STRIP_RIGHT = 76;
    static constexpr int CABINET_PARTS = 3; // the current cabinet's strip takes a third of the room
    static constexpr int BUTTON_WIDTH = 400, BUTTON_HEIGHT = 30, BUTTON_GAP = 10;
    // Above a tutorial page's band the selected post keeps the height of its rows (the
    // sympathies' second line the lowest).
    static constexpr int SELECTED_LEAST = 232;
    static constexpr const char* CLOSE_NAME = "CABINET_CLOSE";
    static constexpr const char* POSTS_NAME = "CABINET_POSTS";
    static constexpr const char* SELECTED_NAME = "CABINET_SELECTED";
    static constexpr const char* SHOW_AVAILABLE_NAME = "CABINET_SHOW_AVAILABLE";
    static constexpr const char* CAPITAL_NAME = "CABINET_CAPITAL";
};
