#pragma once
// A light panel with dark, word-wrapped text that fades in while the pointer rests on its
// owner and fades out after it leaves. Owners only queue it while drawing; the screen mode
// draws the queue after all windows, so tooltips lie above everything.

#include "GUI_BaseElement.h"
#include "LibColor.h"

#include <string>
#include <vector>

class GUI_WindowBase;

class GUI_Tooltip : public GUI_BaseElement
{
  public:
    // The text is shown as given: callers translate first.
    GUI_Tooltip(const char* text, int delay);
    // Leaves the queue.
    ~GUI_Tooltip() override;

    // Queues the tooltip while it is at all visible.
    void Draw() override;
    using GUI_BaseElement::SetPosition;

    void SetText(const char* text);
    void AddText(const std::string& text);
    // Once per hovered frame: fades in after the delay, or at once when forced.
    void Ping(bool force);
    // The anchor only; it applies at the next layout.
    void SetPosition(float x, float y);
    void ReCalcPosition(float x, float y);
    void Calculate();
    float CalcWidth();
    void AutoPosition();
    // Moves a top left corner so that the whole drawn panel lies on the screen.
    void KeepOnScreen(float& x, float& y) const;
    // Moves a top left corner on the screen the least way that keeps the drawn panel off the
    // close buttons of the windows drawn this frame, so that a tooltip never hides the way out
    // of its window or of one beneath, and off KeepClear; where no way does, the corner stays.
    void KeepOffButtons(float& x, float& y) const;
    // The drawn panel with its top left corner of text at (x, y).
    RECT PanelAt(float x, float y) const;
    // Draws and fades the tooltip; true when something was drawn.
    bool ReallyDraw();

    // All of the queue, or only its first tooltip that draws; then empties it.
    static void DrawAll(bool all);

    std::vector<std::string> Lines;
    int Delay = 0;
    float Opacity = 0;
    int BAutoPosition = 0;
    float AnchorX = 0, AnchorY = 0;
    bool BLaidOut = false;
    // A rectangle the panel keeps off besides the close buttons: a button's own, so that its
    // tooltip never hides it (empty: none).
    RECT KeepClear{0, 0, 0, 0};
    // While the text engine records: the screen's layers (top-level windows) begun when it was
    // last queued, and the top-level window of the element that queued it (null for one of the
    // screen's own). It is drawn after every window, but belongs with its owner, so the layout
    // check can tell which windows above its owner it covers. Compared, never followed.
    int QueuedLayer = 0;
    const GUI_WindowBase* OwnerLayer = nullptr;

    static std::vector<GUI_Tooltip*> DrawList;
    static LibColor Outline, Text, Fill;

    static constexpr float WRAP_WIDTH = 240;
    static constexpr int MARGIN = 2, TEXT_INSET = 4, LINE_PAD = 6, WIDTH_PAD = 8, MIN_WRAPPED = 9;
    static constexpr int MOUSE_GAP = 30, RIGHT_ROOM = 40;
    static constexpr float FADE_IN = 0.25f, FADE_OUT = 0.125f, MAX_OPACITY = 1.5f;
    // Below this the tip is not drawn at all.
    static constexpr float MIN_SHOWN = 0.01f;
    // Rows the box keeps below its last line.
    static constexpr int HEIGHT_PAD = 4;
    // Before its first layout: a one-pixel rectangle at the origin, 10 wide and 0 high.
    static constexpr RECT FIRST_RECT{0, 0, 1, 1};
    static constexpr int FIRST_WIDTH = 10, FIRST_HEIGHT = 0;
};
