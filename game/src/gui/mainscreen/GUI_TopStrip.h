#pragma once
// The strip along the top of the main screen: political capital, the finance summary, the
// election timeline and the control panel. Its own issue builds it; until then it opens
// nothing, and only its height, which the icon layout keeps clear, is in use.

#include "GUI_WindowBase.h"

class GUI_TopStrip : public GUI_WindowBase
{
  public:
    static void Open() {}
    static void Close() {}
    static void Refresh() {}

    static inline GUI_TopStrip* PTheWindow = nullptr; // the open strip, or null
    // The strip's height in pixels; icons keep their centres below it.
    static inline int TOPSTRIPHEIGHT = 62;
};
