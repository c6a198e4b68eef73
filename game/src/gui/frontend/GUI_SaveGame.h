#pragma once
// The dialog in which the player saves the running game under a name: a name box with the
// keyboard, a Save button and the list of the saves already in the save folder, each with a
// Delete button. Saving under an existing name asks first; the save itself is written by the
// worker while the loading screen shows. While it is open the game behind it takes no input
// (no turn may start while a save is being named), so it holds the modal list.

#include "GUI_Dialog.h"
#include "GUI_SingleWindow.h"

#include <string>

class GUI_ButtonText;
class GUI_SaveGameList;
class GUI_TextEditWindow;

class GUI_SaveGame : public GUI_Dialog, public GUI_SingleWindow<GUI_SaveGame>
{
  public:
    GUI_SaveGame();
    ~GUI_SaveGame() override;

    // Replaces an open dialog by a fresh one.
    static void Create();
    // The Save button: a name already saved asks before Save; a new one saves at once.
    static void AttemptSave(unsigned long);
    // The name read, the dialog deleted, then the worker's save behind the loading screen.
    static void Save(unsigned long);

    // A name that may be saved, whatever the box let through: not empty, at most MAX_NAME
    // characters, and none that a name box in file-name mode refuses.
    static bool IsSaveableName(const std::string& name);

    // The Save button enabled exactly while the box holds a name; then the frame, the dark box
    // behind the name, the name box and the list.
    void Draw() override;
    // Centred on the screen.
    void Resize() override;

    GUI_ButtonText* PSaveButton = nullptr;  // in the button list
    GUI_TextEditWindow* PNameBox = nullptr; // child
    GUI_SaveGameList* PList = nullptr;      // child
    RECT NameFrame{0, 0, 0, 0};

    static constexpr int MAX_NAME = 32;
    static constexpr int WIDTH = 550, HEIGHT = 700;
    static constexpr int SAVE_HALF_WIDTH = 100, SAVE_TOP = 40, SAVE_BOTTOM = 70;
    // From the client area; 30 high, as a line of the box's font needs (a 20-pixel box would let
    // descenders run out of it).
    static constexpr int NAME_LEFT = 20, NAME_TOP = 4, NAME_RIGHT = 84, NAME_BOTTOM = 34;
    static constexpr int LIST_TOP = 84, LIST_BOTTOM = 10;
    static constexpr unsigned NAME_FRAME_COLOUR = 0x40000000; // black at a quarter opacity
    static constexpr int TOOLTIP_DELAY = 60;                  // frames
};
