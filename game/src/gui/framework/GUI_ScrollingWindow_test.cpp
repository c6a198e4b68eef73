// The scroll bar: its steps at and between the ends, the largest position and the changed
// flag, the thumb's size and place against the drawn pixels, drags along both axes through
// real mouse presses, and bars too short for their thumb.
#include "APP_Input.h"
#include "GUI_ScrollButton.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_Sounds.h"
#include "SoundSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <functional>

using namespace uitest;

namespace
{
constexpr int W = 640, H = 480;
// A vertical bar 20 wide and 300 high, and a horizontal one 300 wide and 20 high.
constexpr RECT VERTICAL{100, 50, 120, 350};
constexpr RECT HORIZONTAL{200, 400, 500, 420};
constexpr int THICKNESS = 20;
// Colours of the generated pictures along the bar's middle line.
constexpr Colour TRACK{210, 216, 225};
constexpr Colour THUMB{104, 120, 142};

// Made under the render lock, as the bar's pictures are loaded then.
GUI_ScrollingWindow* MakeBar(GUI_ScrollingWindow::STYLE style, RECT r)
{
    return AddUnderLock<GUI_ScrollingWindow>(r, style);
}

// Interface scroll sounds started since the record was last emptied.
int ScrollSounds()
{
    return StartedCount(SOUND_SCROLL);
}

} // namespace

TEST(ScrollBar, StepsMoveBetweenTheEndsAndOnlyAChangeSounds)
{
    struct Case
    {
        const char* What;
        int Max, From;
        std::function<void(GUI_ScrollingWindow&)> Step;
        int To;
        bool Changed;
    };
    auto up = [](GUI_ScrollingWindow& b) { b.ScrollUp(); };
    auto down = [](GUI_ScrollingWindow& b) { b.ScrollDown(); };
    auto upArrow = [](GUI_ScrollingWindow& b) { b.PUpButton->Click(); };
    auto downArrow = [](GUI_ScrollingWindow& b) { b.PDownButton->Click(); };
    const Case cases[] = {
        {"up at 0", 5, 0, up, 0, false},
        {"down at the largest position", 5, 5, down, 5, false},
        {"down with nowhere to go", 0, 0, down, 0, false},
        {"up between the ends", 5, 3, up, 2, true},
        {"down between the ends", 5, 3, down, 4, true},
        {"the up arrow", 5, 3, upArrow, 2, true},
        {"the down arrow", 5, 3, downArrow, 4, true},
        {"the up arrow at 0", 5, 0, upArrow, 0, false},
    };
    WidgetScreen screen;
    UIHarness ui(W, H);
    ASSERT_TRUE(ui.Start());
    GUI_ScrollingWindow* bar = MakeBar(GUI_ScrollingWindow::STYLE_VERTICAL, VERTICAL);
    for (const Case& c : cases)
    {
        bar->SetMaxScrollPos(c.Max);
        bar->Position = c.From;
        bar->BChanged = false;
        ForgetSounds();
        c.Step(*bar);
        EXPECT_EQ(bar->GetScrollPos(), c.To) << c.What;
        EXPECT_EQ(bar->BChanged, c.Changed) << c.What;
        EXPECT_EQ(ScrollSounds(), c.Changed ? 1 : 0) << c.What;
    }

    // The wheel steps only while the pointer is over the bar.
    bar->SetMaxScrollPos(5);
    bar->Position = 2;
    PointAt(300, 300);
    bar->MouseWheelDown();
    EXPECT_EQ(bar->GetScrollPos(), 2);
    PointAt(110, 200);
    bar->MouseWheelDown();
    EXPECT_EQ(bar->GetScrollPos(), 3);
    bar->MouseWheelUp();
    EXPECT_EQ(bar->GetScrollPos(), 2);
    DeleteUnderLock(bar);
}

TEST(ScrollBar, LargestPositionAndTheChangedFlag)
{
    WidgetScreen screen;
    UIHarness ui(W, H);
    ASSERT_TRUE(ui.Start());
    GUI_ScrollingWindow bar(GUI_ScrollingWindow::STYLE_VERTICAL);
    bar.SetMaxScrollPos(-4);
    EXPECT_EQ(bar.GetMaxScrollPos(), 0);

    struct Case
    {
        int Max, From, Asked, To;
        bool Changed;
    };
    const Case cases[] = {
        {5, 2, 2, 2, false}, // the same value: the flag is left alone
        {5, 2, 4, 4, true},  {5, 2, 9, 5, true},
        {5, 5, 9, 5, true},  // clamped back to where it was, yet flagged
        {5, 0, -3, 0, true}, // the same
        {0, 0, 1, 0, true},
    };
    for (const Case& c : cases)
    {
        bar.SetMaxScrollPos(c.Max);
        bar.Position = c.From;
        bar.BChanged = false;
        bar.SetScrollPos(c.Asked);
        EXPECT_EQ(bar.GetScrollPos(), c.To) << c.From << " -> " << c.Asked;
        EXPECT_EQ(bar.BChanged, c.Changed) << c.From << " -> " << c.Asked;
    }
    // The largest position does not clamp the position; a resize flags a new layout.
    bar.Position = 5;
    bar.SetMaxScrollPos(2);
    EXPECT_EQ(bar.GetScrollPos(), 5);
    bar.BChanged = false;
    bar.Resize();
    EXPECT_TRUE(bar.BChanged);
}

TEST(ScrollBar, ThumbLengthAndPlaceAsDrawn)
{
    struct Case
    {
        const char* What;
        float Content, Page;
        int Max, Position;
        int Length; // 0: no thumb
        int Top;    // from the bar's top
    };
    // The track is 300 - 2 x 20 = 260 long.
    const Case cases[] = {
        {"half in view, at the start", 10, 5, 5, 0, 130, 20},
        {"half in view, at the end", 10, 5, 5, 5, 130, 150},
        {"half in view, in the middle", 10, 5, 4, 2, 130, 85},
        {"a tiny share: never shorter than two thicknesses", 1000, 1, 999, 0, 40, 20},
        {"a tiny share at the end", 1000, 1, 999, 999, 40, 240},
        {"more page than content", 10, 20, 0, 0, 260, 20},
        {"nowhere to scroll: at the start", 10, 2, 0, 0, 52, 20},
        {"a position past the largest one: at the end", 10, 5, 5, 9, 130, 150},
        {"no content", 0, 5, 5, 2, 0, 0},
        {"negative content", -3, 5, 5, 2, 0, 0},
    };
    WidgetScreen screen;
    UIHarness ui(W, H);
    ASSERT_TRUE(ui.Start());
    GUI_ScrollingWindow* bar = MakeBar(GUI_ScrollingWindow::STYLE_VERTICAL, VERTICAL);
    const int x = (VERTICAL.left + VERTICAL.right) / 2;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        bar->Setup(c.Content, c.Page);
        bar->SetMaxScrollPos(c.Max);
        bar->Position = c.Position;
        bar->ThumbArea = RECT{0, 0, 0, 0};
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        if (c.Length == 0)
        {
            EXPECT_EQ(bar->ThumbArea.bottom, 0);
            EXPECT_EQ(bar->StartArea.bottom, bar->StartArea.top);
            EXPECT_EQ(bar->EndArea.bottom, bar->EndArea.top);
            ui.CheckProbes({{x, VERTICAL.top + 40, TRACK},
                            {x, (VERTICAL.top + VERTICAL.bottom) / 2, TRACK},
                            {x, VERTICAL.bottom - 40, TRACK}});
            continue;
        }
        const int top = VERTICAL.top + c.Top, bottom = top + c.Length;
        EXPECT_EQ(bar->ThumbArea.top, top);
        EXPECT_EQ(bar->ThumbArea.bottom, bottom);
        EXPECT_EQ(bar->StartArea.bottom, top);
        EXPECT_EQ(bar->EndArea.top, bottom);
        std::vector<Probe> probes{{x, top + 6, THUMB, 12}, {x, bottom - 7, THUMB, 12}};
        if (c.Length >= 60)
            probes.push_back({x, (top + bottom) / 2, THUMB, 12});
        if (top - VERTICAL.top > THICKNESS + 16)
            probes.push_back({x, top - 4, TRACK});
        if (VERTICAL.bottom - bottom > THICKNESS + 16)
            probes.push_back({x, bottom + 4, TRACK});
        ui.CheckProbes(probes);
    }
    bar->Setup(10, 3);
    bar->SetMaxScrollPos(7);
    bar->Position = 3;
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("thumb");
    DeleteUnderLock(bar);
}

TEST(ScrollBar, WithNowhereToScrollOnlyTheArrowsTakeClicks)
{
    WidgetScreen screen;
    UIHarness ui(W, H);
    ASSERT_TRUE(ui.Start());
    GUI_ScrollingWindow* bar = MakeBar(GUI_ScrollingWindow::STYLE_VERTICAL, VERTICAL);
    bar->Setup(10, 4);
    bar->SetMaxScrollPos(-2);
    ui.StepFrames(1);
    ASSERT_EQ(bar->ThumbArea.top, VERTICAL.top + THICKNESS);
    const int x = (VERTICAL.left + VERTICAL.right) / 2;
    struct Case
    {
        const char* What;
        int Y;
        bool Taken;
    };
    const Case cases[] = {
        {"the thumb", bar->ThumbArea.top + 5, false},
        {"the track after the thumb", VERTICAL.bottom - 40, false},
        {"the up arrow", VERTICAL.top + 5, true},
        {"the down arrow", VERTICAL.bottom - 5, true},
    };
    for (const Case& c : cases)
    {
        PointAt(float(x), float(c.Y));
        bar->BChanged = false;
        EXPECT_EQ(bar->CheckClick(float(x), float(c.Y)), c.Taken) << c.What;
        EXPECT_FALSE(bar->BDragging) << c.What;
        EXPECT_EQ(bar->GetScrollPos(), 0) << c.What;
        EXPECT_FALSE(bar->BChanged) << c.What;
    }
    // With somewhere to go, the track takes a click and moves one step, not a page.
    bar->SetMaxScrollPos(6);
    ui.StepFrames(1);
    ui.Click(x, VERTICAL.bottom - 40);
    EXPECT_EQ(bar->GetScrollPos(), 1);
    DeleteUnderLock(bar);
}

TEST(ScrollBar, DragFollowsTheThumbsTopOrCentreUntilRelease)
{
    struct Case
    {
        const char* What;
        GUI_ScrollingWindow::STYLE Style;
        RECT Bar;
    };
    // Content 10 with 2 in view: the thumb is max(40, 260 x 0.2) = 52 long. At position 0 it
    // starts 20 from the bar's start edge, so its top is at 70 (vertical) and its centre at 246
    // (horizontal). A position is (thumb top or centre - track start) / 260 x 10.
    const Case cases[] = {
        {"vertical: the thumb's top", GUI_ScrollingWindow::STYLE_VERTICAL, VERTICAL},
        {"horizontal: the thumb's centre", GUI_ScrollingWindow::STYLE_HORIZONTAL, HORIZONTAL},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        WidgetScreen screen;
        UIHarness ui(W, H);
        ASSERT_TRUE(ui.Start());
        GUI_ScrollingWindow* bar = MakeBar(c.Style, c.Bar);
        bar->Setup(10, 2);
        bar->SetMaxScrollPos(8);
        ui.StepFrames(1);
        const bool vertical = c.Style == GUI_ScrollingWindow::STYLE_VERTICAL;
        const int across = vertical ? (c.Bar.left + c.Bar.right) / 2 : (c.Bar.top + c.Bar.bottom) / 2;
        const int start = vertical ? c.Bar.top : c.Bar.left;
        auto at = [&](int along) { return vertical ? std::pair{across, along} : std::pair{along, across}; };
        // Taken 10 pixels into the thumb; the vertical bar keeps the grip from the thumb's top,
        // the horizontal one from its centre (26 further on).
        auto [px, py] = at(start + 30);
        ui.MoveMouse(px, py);
        UIHarness::PushButton(px, py, true);
        ui.StepFrames(1);
        ASSERT_TRUE(bar->BDragging);
        // Taking the thumb without moving: the vertical bar stays; the horizontal one counts
        // its centre, half a thumb (26 of 260) along the track, and so moves to 1.
        EXPECT_EQ(bar->GetScrollPos(), vertical ? 0 : 1);
        // Aimed at 135 along the track (5.19). Vertical: the top is the pointer less the grip
        // of 10. Horizontal: the centre is the pointer plus 16, the grip lying left of the
        // centre. Measuring the other edge would give 6 and 4.
        const int target = vertical ? start + 165 : start + 139;
        auto [tx, ty] = at(target);
        ui.MoveMouse(tx, ty);
        EXPECT_EQ(bar->GetScrollPos(), 5);
        EXPECT_TRUE(bar->BChanged);
        // Past the end: the largest position.
        auto [fx, fy] = at(start + 400);
        ui.MoveMouse(fx, fy);
        EXPECT_EQ(bar->GetScrollPos(), 8);
        // Released anywhere: the drag ends at the next drawing, and moving no longer scrolls.
        UIHarness::PushButton(fx, fy, false);
        ui.StepFrames(1);
        EXPECT_FALSE(bar->BDragging);
        ui.MoveMouse(tx, ty);
        EXPECT_EQ(bar->GetScrollPos(), 8);
        DeleteUnderLock(bar);
    }
}

TEST(ScrollBar, ABarTooShortForItsThumbKeepsItsPositionWhenDragged)
{
    struct Case
    {
        GUI_ScrollingWindow::STYLE Style;
        RECT Bar;
    };
    const Case cases[] = {
        {GUI_ScrollingWindow::STYLE_VERTICAL, RECT{100, 50, 120, 90}},     // height twice the width
        {GUI_ScrollingWindow::STYLE_VERTICAL, RECT{100, 50, 120, 60}},     // shorter than wide
        {GUI_ScrollingWindow::STYLE_HORIZONTAL, RECT{100, 400, 140, 420}}, // width twice the height
        {GUI_ScrollingWindow::STYLE_HORIZONTAL, RECT{100, 400, 100, 420}}, // no width at all
    };
    WidgetScreen screen;
    UIHarness ui(W, H);
    ASSERT_TRUE(ui.Start());
    for (const Case& c : cases)
    {
        GUI_ScrollingWindow* bar = MakeBar(c.Style, c.Bar);
        bar->Setup(10, 2);
        bar->SetMaxScrollPos(8);
        bar->SetScrollPos(3);
        ui.StepFrames(1);
        // The arrows cover the whole bar, so a drag can only be pretended.
        bar->BDragging = true;
        GetInput().BLeftDown = true;
        ui.MoveMouse(400, 200);
        EXPECT_EQ(bar->GetScrollPos(), 3) << c.Bar.right - c.Bar.left << "x" << c.Bar.bottom - c.Bar.top;
        EXPECT_TRUE(bar->BDragging);
        GetInput().BLeftDown = false;
        ui.StepFrames(1);
        EXPECT_FALSE(bar->BDragging);
        DeleteUnderLock(bar);
    }
}
