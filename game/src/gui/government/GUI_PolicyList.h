#pragma once
// The scrolling list of one department's policies not yet introduced, in the new-policies
// window: those the political capital held pays for first, then the others, each group in the
// model's order. It places only the strips from the scroll position down to its bottom and
// places them again when the scroll bar moves; strips out of view stay owned by the list.

#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <vector>

class GUI_NewPolicyStrip;
class GUI_ScrollingWindow;
class SIM_PolicyGroup;

class GUI_PolicyList : public GUI_WindowBase
{
  public:
    GUI_PolicyList();
    // Deletes every strip, placed or not; the scroll bar goes with the children.
    ~GUI_PolicyList() override;

    void Initialise();
    // Lists the department's policies from the top.
    void Refresh(SIM_PolicyGroup* group);
    // Builds the strips again from the model and shows the first policy in the details.
    void Populate();
    void ClearStrips();
    // Places the strips from the scroll position down and sizes the scroll bar.
    void ArrangeIcons();
    // The mouse-over sound on entering a strip other than the last one entered.
    void UpdateMouseover();

    void Draw() override;
    void Resize() override;

    GUI_ScrollingWindow* PScrollBar = nullptr; // a child
    SIM_PolicyGroup* PGroup = nullptr;         // not owned
    GUI_WindowBackground Background;
    std::vector<GUI_NewPolicyStrip*> Strips;        // owned, in list order
    std::vector<GUI_NewPolicyStrip*> VisibleStrips; // the placed ones; not owning
    RECT ListRect{0, 0, 0, 0};
    // The drawing clip of the strips is the base's ClipRect; the list's own input is not clipped.
    // Compared only, never followed; cleared when the strips go.
    GUI_NewPolicyStrip* PLastMouseover = nullptr;

    // Layout, in pixels: strips of one line 51 high on a 55 pitch (STRIP_GAP under each), those
    // of two a line higher, the first 12 below the top; a one-line strip counts as shown only
    // when it starts above the bottom less SHOWN_ROOM, a taller one when it ends as high.
    static constexpr int FIRST_TOP = 10, STRIP_INSET = 10, STRIP_TOP = 2, STRIP_BOTTOM = 53, PITCH = 55;
    static constexpr int STRIP_GAP = PITCH - (STRIP_BOTTOM - STRIP_TOP);
    static constexpr int SHOWN_ROOM = 65;
    static constexpr int SCROLL_LEFT = 5, SCROLL_RIGHT = 30, SCROLL_INSET = 15, LIST_LEFT = 35,
                         CLIP_BOTTOM = 10;
};
