#pragma once
// One installed mod in the mods browser's list: its name, author and state on a frame tinted
// green while it is enabled and red otherwise. A click shows its details.

#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_Mod : public GUI_WindowBase
{
  public:
    // Reads the description file.
    explicit GUI_Mod(const std::string& path);

    // Inside: the details and the click sound; a click inside is always taken.
    bool CheckClick(float x, float y) override;
    void Draw() override;
    void Resize() override;
    void ProcessInput() override;

    // The look of the registry's state.
    void RefreshStatus();

    std::string Path; // of the description file
    std::string Name, FullName, ShownName, Author, Status;
    bool BEnabled = false;
    GUI_WindowBackground Background;

    static constexpr float BORDER = 16;
    // The three lines a line of the semibold font apart (24 pixels with descenders) within the
    // row's 79.
    static constexpr int TEXT_LEFT = 20, NAME_TOP = 4, AUTHOR_TOP = 28, STATUS_TOP = 52;
    static constexpr int STATUS_RIGHT = 220, STATUS_WIDTH = 200, NAME_ROOM_LESS = 70;
};
