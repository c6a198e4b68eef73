#pragma once
// The polls window's focus-group tab: a focus group of every voter, the chosen voter's picture and a
// button that draws a new group. Its own work builds the tab; until then it is empty.

#include "GUI_WindowBase.h"

class GUI_PollsFocusGroup : public GUI_WindowBase
{
  public:
    GUI_PollsFocusGroup() { PTheWindow = this; }
    ~GUI_PollsFocusGroup() override
    {
        if (PTheWindow == this)
            PTheWindow = nullptr;
    }
    // The new-group button's action.
    static void Populate(unsigned long) {}
    void Refresh() {}

    static inline GUI_PollsFocusGroup* PTheWindow = nullptr; // the tab while it exists
};
