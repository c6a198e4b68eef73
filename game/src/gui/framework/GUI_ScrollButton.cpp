/*
 * Turns a click on an arrow into one step of its owning scroll bar.
 */
#include "GUI_ScrollButton.h"

#include "GUI_ScrollingWindow.h"

GUI_ScrollButton::GUI_ScrollButton(const char* picture, const char* highlightPicture, bool up)
    : GUI_IconButton(picture, nullptr, 0), BScrollsDown(!up)
{
    SetHighlightTexture(highlightPicture);
}

void GUI_ScrollButton::Click()
{
    // Without an owner, or with one that is not a scroll bar, the click does nothing.
    GUI_ScrollingWindow* bar = dynamic_cast<GUI_ScrollingWindow*>(POwner);
    if (!bar)
        return;
    if (BScrollsDown)
        bar->ScrollDown();
    else
        bar->ScrollUp();
}
