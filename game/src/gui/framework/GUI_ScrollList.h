#pragma once
// A window that shows its rows through one scroll bar of its own, which the wheel turns: from
// wherever the window is given the wheel, or only while the window is shown and the pointer is
// over it. The window lays its rows out from the bar's position.

#include "GUI_WindowBase.h"

class GUI_ScrollingWindow;

class GUI_ScrollList : public GUI_WindowBase
{
  public:
    enum WHEEL
    {
        WHEEL_ANYWHERE,
        WHEEL_OVER_LIST,
    };

    explicit GUI_ScrollList(WHEEL wheel = WHEEL_ANYWHERE) : Wheel(wheel) {}

    // One step of the bar; nothing before the bar is made.
    void MouseWheelUp() override;
    void MouseWheelDown() override;

    GUI_ScrollingWindow* PScrollBar = nullptr; // a child

  private:
    bool WheelTurnsTheBar();

    WHEEL Wheel;
};
