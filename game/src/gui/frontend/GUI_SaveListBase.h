#pragma once
// The scrolling list of the saved games in the save folder, shared by the load screen and the
// save dialog: one strip per ".xml" file, in byte order of the names, stacked 60 pixels apart
// from the top of the inner rectangle, starting at the scroll bar's position; strips past the
// bottom are placed too and hidden by the clip. The list owns every strip it made, whether or not
// it is placed. It has no wheel of its own: only the scroll bar turns it, under the pointer.

#include "GUI_WindowBase.h"

#include <string>
#include <vector>

class GUI_SaveStripBase;
class GUI_ScrollingWindow;

class GUI_SaveListBase : public GUI_WindowBase
{
  public:
    GUI_SaveListBase();
    ~GUI_SaveListBase() override;

    // Rearranges first when the scroll bar has moved; clipped to the inner rectangle.
    void Draw() override;
    void Resize() override;

    void Initialise() { Populate(); }
    // Every strip deleted, the folder listed again; the scroll position stays, within the new
    // largest one.
    void Populate();
    void ArrangeIcons();
    void ClearIcons();

    GUI_ScrollingWindow* PScrollBar = nullptr; // child
    std::vector<GUI_SaveStripBase*> Strips;    // owned
    RECT Inner{0, 0, 0, 0};

    static constexpr int INSET = 10, STRIP_HEIGHT = 60, STRIP_RIGHT = 40;
    static constexpr int BAR_LEFT = 35, BAR_RIGHT = 15, BAR_INSET = 20;

  protected:
    virtual GUI_SaveStripBase* MakeStrip(const std::string& path) = 0;
    // Whether the list leaves this file out.
    virtual bool Skips(const std::string& path) const { return false; }

  private:
    // Strips that fit whole from the first slot down: the page of a full list.
    int Capacity() const;
};
