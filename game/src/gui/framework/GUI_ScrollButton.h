#pragma once
// An arrow of a scroll bar: a click moves the bar that owns it by one step, without the
// ordinary button's tutorial notice or click sound (the bar plays its own scroll sound).

#include "GUI_IconButton.h"

class GUI_ScrollButton : public GUI_IconButton
{
  public:
    // up: the arrow scrolls towards the start.
    GUI_ScrollButton(const char* picture, const char* highlightPicture, bool up);

    void Click() override;

    int BScrollsDown;
};
