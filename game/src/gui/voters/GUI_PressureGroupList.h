#pragma once
// The intelligence window's list of every pressure group, a row each in the order of the
// groups' file, with a scroll bar that always shows. Only the rows from the scroll position
// down to the list's bottom are children; the rest stay owned here.

#include "GUI_WindowBase.h"

#include <vector>

class GUI_PressureGroup;
class GUI_ScrollingWindow;

class GUI_PressureGroupList : public GUI_WindowBase
{
  public:
    GUI_PressureGroupList();
    ~GUI_PressureGroupList() override;

    // Builds the rows and arranges them; the owner then places the list.
    void Initialise() { Populate(); }
    void Populate();
    // Lays the rows out from the scroll position.
    void ArrangeIcons();
    void Draw() override;

    std::vector<GUI_PressureGroup*> Rows;      // owned; the shown ones are children too
    GUI_ScrollingWindow* PScrollBar = nullptr; // a child
    int ShownRows = 0;

    static constexpr int ROW_HEIGHT = 25;
    static constexpr int ROW_LEFT = 20, ROW_RIGHT = 40, ROW_TOP = 2, ROW_BOTTOM = 23;
    static constexpr int BAR_LEFT = 35, BAR_RIGHT = 15;
};
