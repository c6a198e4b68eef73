/*
 * Passes the wheel to the list's scroll bar when the bar exists and the wheel mode allows it.
 */
#include "GUI_ScrollList.h"

#include "GUI_ScrollingWindow.h"

bool GUI_ScrollList::WheelTurnsTheBar()
{
    return PScrollBar && (Wheel == WHEEL_ANYWHERE || (BVisible && MouseInside()));
}

void GUI_ScrollList::MouseWheelUp()
{
    if (WheelTurnsTheBar())
        PScrollBar->ScrollUp();
}

void GUI_ScrollList::MouseWheelDown()
{
    if (WheelTurnsTheBar())
        PScrollBar->ScrollDown();
}
