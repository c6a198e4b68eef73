#pragma once
// The small modal box that the update check shows at the bottom of the screen while it runs:
// a main text, a details line and a bar of 36 segments with one running light. The box is
// opened and closed on the main thread; the check's worker changes its texts. Crit1 guards
// the texts and PTheWindow, and the box leaves PTheWindow under it before it is freed, so the
// worker never writes into a freed box.

#include "GTimer.h"
#include "GUI_Dialog.h"
#include "GUI_SingleWindow.h"
#include "Mutex.h"
#include "Utilities.h"

#include <string>

class GUI_PleaseWait : public GUI_Dialog, public GUI_SingleWindow<GUI_PleaseWait>
{
  public:
    // Main thread. A box already open is a broken invariant: it is reported and replaced.
    static void Create();
    // Main thread: deletes the open box, if any.
    static void Close();
    // Any thread: replaces the open box's main or details text; nothing when none is open.
    static void SetText(std::string text);
    static void SetDetailsText(std::string text);

    ~GUI_PleaseWait() override;
    // The frame, the light bar (the light moves on one segment per LIGHT_STEP, at most once
    // per frame), then the two texts.
    void Draw() override;
    // Bottom centre of the screen, and the bar's segments inside the client area.
    void Resize() override;

    static Mutex Crit1;

    static constexpr int WIDTH = 660, HEIGHT = 148, ABOVE_BOTTOM = 20;
    static constexpr int SEGMENTS = 36;
    static constexpr int BAR_INSET = 20, BAR_TOP_ABOVE_CLIENT_BOTTOM = 57,
                         BAR_BOTTOM_ABOVE_CLIENT_BOTTOM = 25;
    static constexpr int SEGMENT_GAP = 1, SEGMENT_INSET = 2;
    static constexpr double LIGHT_STEP = 30; // milliseconds
    static constexpr unsigned int LIT_COLOUR = 0xffff9e2c, UNLIT_COLOUR = 0xff2a2020;
    static constexpr int TEXT_BELOW_TOP = 30, DETAILS_ABOVE_BOTTOM = 33;

    std::string Text;        // under Crit1
    std::string DetailsText; // under Crit1
    GTimer AnimationTimer;
    int LitSegment = 0;
    RECT Segments[SEGMENTS] = {};
    RECT Bar{0, 0, 0, 0};

  private:
    GUI_PleaseWait();
};
