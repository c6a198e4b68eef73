#pragma once
// The credits window that the main menu's credits link opens: eight rows of a role and who
// filled it, in two columns, the names from the window's centre.

#include "GUI_Dialog.h"
#include "GUI_SingleWindow.h"

#include <string>

class GUI_Credits : public GUI_Dialog, public GUI_SingleWindow<GUI_Credits>
{
  public:
    GUI_Credits();
    ~GUI_Credits() override;

    // Replaces an open window.
    static void Create();

    void Draw() override;
    // Centred on the screen.
    void Resize() override;

    static constexpr int ROWS = 8;
    // Fixed English, as the roles are.
    static constexpr const char* LABELS[ROWS] = {"Designer:",     "Programmer:", "GUI Artist:",
                                                 "Character/Event Artist:", "Icon artwork:", "Music:",
                                                 "Desktop port:", ""};
    static constexpr const char* NAMES[ROWS] = {"The palvane developers", "The palvane developers",
                                                "palvane_assetgen",       "palvane_assetgen",
                                                "palvane_assetgen",       "palvane_soundgen",
                                                "The palvane developers", "The palvane maintainers"};

    std::string Labels[ROWS];
    std::string Names[ROWS];

    int NamesLeft = 0; // the names' column, from Resize

    // The rows are a line of the semibold font apart (its letters with their descenders take 24
    // pixels); the first starts below the close button, and the window is tall enough for eight
    // of them under its title and wide enough for the longest label and name either side of its
    // centre.
    static constexpr int WIDTH = 660, HEIGHT = 300;
    static constexpr float EXTRA_SIDE = 20; // the client area's sides, 16 + 20 in from the frame
    static constexpr int FIRST_ROW = 20, ROW_STEP = 24, NAME_GAP = 16;
};
