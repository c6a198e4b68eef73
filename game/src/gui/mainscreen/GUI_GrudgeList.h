#pragma once
// A developer's window listing every grudge of the running game, one row each, as they were
// when it opened. Only the debug panel opens it. A turn deletes grudges, so the list is closed
// whenever the game mode is left and whenever the game is released.

#include "GUI_ScrollList.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"

#include <vector>

class GUI_CloseButton;
class GUI_Grudge;

class GUI_GrudgeList : public GUI_ScrollList, public GUI_SingleWindow<GUI_GrudgeList>
{
  public:
    GUI_GrudgeList();
    // Deletes every row, laid out or not.
    ~GUI_GrudgeList() override;

    static void Create();

    void Populate();
    // Lays out the rows from the scroll position down to the bottom edge.
    void ArrangeIcons();
    void Draw() override;
    void Resize() override;

    GUI_WindowBackground Background;
    std::vector<GUI_Grudge*> Rows; // owned, in the order the grudges were made
    GUI_CloseButton* PCloseButton = nullptr; // owned by the button list

    static constexpr int WIDTH = 900, HEIGHT = 600;
    static constexpr int CLOSE_LEFT = 41, CLOSE_RIGHT = 13, CLOSE_TOP = 13, CLOSE_BOTTOM = 41;
    static constexpr float BORDER = 15;
    static constexpr int ROWS_TOP = 20, ROW_HEIGHT = 55, ROW_LEFT = 10, ROW_RIGHT = 50;
    static constexpr int SCROLL_LEFT = 35, SCROLL_RIGHT = 15, SCROLL_TOP = 50, SCROLL_BOTTOM = 20;
    static constexpr int CLIP_INSET = 5;
};
