#pragma once
// The interface's one scroll bar: an arrow at each end, a track and a thumb sized by the share
// of the content in view. It scrolls nothing itself: its owner gives it the content size, the
// page size and the largest position, reads the integer position, and lays its content out
// again whenever BChanged is set (then clears it). Positions are in the owner's units (rows,
// items, lines).

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"

#include <utility>

class GUI_ScrollButton;

class GUI_ScrollingWindow : public GUI_WindowBase
{
  public:
    enum STYLE
    {
        STYLE_HORIZONTAL = 0,
        STYLE_VERTICAL = 1, // any other value is horizontal
    };

    explicit GUI_ScrollingWindow(STYLE style);

    // The arrows first; then, while there is somewhere to scroll, a track click moves one step
    // and a press on the thumb starts a drag (which alone does not take the click).
    bool CheckClick(float x, float y) override;
    // Follows a drag, then draws.
    void Draw() override;
    void Resize() override;
    // One step, only while the pointer is over the bar.
    void MouseWheelUp() override;
    void MouseWheelDown() override;

    // The two sizes that size the thumb (floats in the owner's units).
    void Setup(float content, float page);
    // Negative becomes 0. The position is not clamped here.
    void SetMaxScrollPos(int n);
    // A different value sets BChanged, even when clamping brings it back to the old position.
    void SetScrollPos(int n);
    int GetScrollPos() const { return Position; }
    int GetMaxScrollPos() const { return MaxPosition; }
    // One step; at either end nothing changes and no sound plays.
    void ScrollUp();
    void ScrollDown();
    // The owner's step before it draws: when the bar has changed, lays the content out again,
    // then takes the change (a change the laying out makes to the bar is taken with it).
    template <class LayOut> void FollowChange(LayOut layOut)
    {
        if (!BChanged)
            return;
        layOut();
        BChanged = false;
    }

    // The other order, for owners whose laying out may move the bar again (a clamp, a row
    // scrolled to): true once when the bar has changed, the change taken first, so that a move
    // the laying out makes lays the content out again before the next draw.
    bool TakeChange() { return std::exchange(BChanged, false); }

    bool BChanged = false;
    int Position = 0;
    int MaxPosition = 0;
    float ContentSize = 0;
    float PageSize = 0;
    GUI_ScrollButton* PUpButton = nullptr;   // owned by the button list
    GUI_ScrollButton* PDownButton = nullptr; // owned by the button list
    // Where the last drawing put the track before the thumb, after it, and the thumb.
    RECT StartArea{0, 0, 0, 0};
    RECT EndArea{0, 0, 0, 0};
    RECT ThumbArea{0, 0, 0, 0};
    bool BDragging = false;
    float GrabOffsetY = 0;
    float GrabOffsetX = 0;
    STYLE Style;

    CTexturedSprite TrackStart, TrackMiddle, TrackEnd;
    CTexturedSprite ThumbStart, ThumbEnd, ThumbMiddle;

    // Each picture is cut across its length into quarters.
    static constexpr const char* TRACK_PICTURE = "ui_scrollbar.dds";
    static constexpr const char* THUMB_PICTURE = "ui_scrollbar_slider.dds";
    static constexpr const char* ARROW_PICTURE = "ui_scroll_left.dds";
    static constexpr const char* ARROW_HIGHLIGHT_PICTURE = "ui_scroll_left_h.dds";
    static constexpr float START_U0 = 0.0f, START_U1 = 0.25f;
    static constexpr float MIDDLE_U0 = 0.25f, MIDDLE_U1 = 0.5f;
    static constexpr float END_U0 = 0.75f, END_U1 = 1.0f;
    // The pictures lie along x; the vertical bar turns them.
    static constexpr float VERTICAL_ANGLE = 90.0f;
    // The turned track's middle reaches this much further, so no seam shows at its ends.
    static constexpr float VERTICAL_TRACK_OVERLAP = 2.0f;
    // The thumb is never shorter than this many thicknesses.
    static constexpr float MIN_THUMB_THICKNESSES = 2.0f;

  private:
    bool Vertical() const { return Style == STYLE_VERTICAL; }
    // True when the track leaves no room to move the thumb along.
    bool TooShort() const;
    void FollowDrag();
    // Both bars: the arrows, the track and the thumb, and where a click lands.
    void DrawBar();
    // The thumb's length and centre along the bar, from the start edge.
    void ThumbPlace(float along, float thickness, float& length, float& centre) const;
};
