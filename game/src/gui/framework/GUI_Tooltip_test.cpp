// Tooltips: their fade frame by frame, their layout against the screen's edges and off the
// windows' close buttons, the follow-the-pointer placement and the drawing of the frame's queue.
#include "APP_Game.h"
#include "APP_Input.h"
#include "GUI_ButtonBase.h"
#include "GUI_CloseButton.h"
#include "GUI_Dialog.h"
#include "GUI_Tooltip.h"
#include "LibTextEngine.h"
#include "UIHarness.h"
#include "WidgetScreen.h"
#include "WidgetScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace uitest;

namespace
{
constexpr int TIP_W = 640, TIP_H = 480;
} // namespace

using Tooltips = WidgetScreenTest<TIP_W, TIP_H>;

TEST_F(Tooltips, FadeInWhileHoveredAndOutAfterwards)
{
    RenderLocked lock;
    GUI_Tooltip tip("Fades", 3);
    // Not yet: the pointer has not been still for longer than the delay.
    GetInput().StillFrames = 3;
    tip.Ping(false);
    EXPECT_EQ(tip.Opacity, 0.0f);
    tip.Ping(true);
    EXPECT_EQ(tip.Opacity, 0.25f);
    tip.Opacity = 0;

    GetInput().StillFrames = 4;
    std::vector<float> shown;
    auto frame = [&](bool hovered)
    {
        if (hovered)
            tip.Ping(false);
        shown.push_back(std::min(tip.Opacity, 1.0f));
        tip.ReallyDraw();
    };
    for (int i = 0; i < 11; ++i)
        frame(true);
    EXPECT_EQ(tip.Opacity, 1.375f);
    for (int i = 0; i < 12; ++i)
        frame(false);
    const std::vector<float> expected{
        0.25f, 0.375f, 0.5f, 0.625f, 0.75f,  0.875f, 1,      1,    1,      1,     1,          // hovered
        1,     1,      1,    1,      0.875f, 0.75f,  0.625f, 0.5f, 0.375f, 0.25f, 0.125f, 0}; // left
    EXPECT_EQ(shown, expected);
    GetTextEngine().ClearTextQueue();
}

TEST_F(Tooltips, LayoutKeepsOnScreen)
{
    RenderLocked lock;
    LibTextEngine& text = GetTextEngine();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);

    GUI_Tooltip tip("Short tip", 0);
    EXPECT_EQ(tip.CalcWidth(), float(text.GetStringLength("Short tip") + 14));
    // The drawn panel, MARGIN wider than the text's rectangle, lies wholly on the screen.
    const int m = GUI_Tooltip::MARGIN;
    tip.ReCalcPosition(TIP_W - 5, TIP_H - 2);
    EXPECT_EQ(tip.Rect.right, TIP_W - m);
    EXPECT_EQ(tip.Rect.bottom, TIP_H - m);
    EXPECT_EQ(tip.Rect.left, TIP_W - m - tip.Width);

    // A line too long for one row makes the whole tooltip wrap at 240.
    tip.AddText("This second line is much too long to fit on a single row of a tooltip, so it wraps");
    EXPECT_FALSE(tip.BLaidOut);
    const float wrapped = tip.CalcWidth();
    EXPECT_LE(wrapped, 240.0f + 8);
    EXPECT_GT(wrapped, float(text.GetStringLength("Short tip") + 14));

    // Taller than the screen: held at the top, never above it.
    GUI_Tooltip tall("row", 0);
    for (int i = 0; i < 60; ++i)
        tall.AddText("row");
    tall.ReCalcPosition(-20, 100);
    EXPECT_GT(tall.Height, TIP_H);
    EXPECT_EQ(tall.Rect.top, m);
    EXPECT_EQ(tall.Rect.left, m);
}

TEST_F(Tooltips, FollowThePointerAndDrawTheQueue)
{
    RenderLocked lock;

    GUI_Tooltip follower("Beside the pointer", 0);
    follower.BAutoPosition = 1;
    follower.Opacity = 1;
    PointAt(100, 100);
    follower.ReallyDraw();
    EXPECT_EQ(follower.Rect.left, 130);
    EXPECT_EQ(follower.Rect.top, 100);
    PointAt(TIP_W - 50, TIP_H - 5); // near the right edge and the bottom: left of and above the pointer
    follower.Opacity = 1;
    follower.ReallyDraw();
    EXPECT_EQ(follower.Rect.right, TIP_W - 50);
    EXPECT_EQ(follower.Rect.bottom, TIP_H - 5);
    // Placed above a pointer at the bottom, a tooltip taller than the room there stays on the
    // screen, as does one left of a pointer at the right edge that is wider than the room left.
    GUI_Tooltip tall("row", 0);
    for (int i = 0; i < 12; ++i)
        tall.AddText("row");
    tall.BAutoPosition = 1;
    tall.Opacity = 1;
    PointAt(TIP_W - 5, 200);
    tall.ReallyDraw();
    EXPECT_GE(tall.Rect.top, GUI_Tooltip::MARGIN);
    EXPECT_LE(tall.Rect.right, TIP_W - GUI_Tooltip::MARGIN);
    EXPECT_LE(tall.Rect.bottom, TIP_H - GUI_Tooltip::MARGIN);

    GUI_Tooltip first("First", 0), second("Second", 0);
    auto queueBoth = [&]
    {
        first.Opacity = second.Opacity = 1;
        first.Draw();
        second.Draw();
    };
    queueBoth();
    GUI_Tooltip::DrawAll(false);
    EXPECT_EQ(first.Opacity, 0.875f);
    EXPECT_EQ(second.Opacity, 1.0f) << "only the first queued one is drawn";
    EXPECT_TRUE(GUI_Tooltip::DrawList.empty());
    queueBoth();
    GUI_Tooltip::DrawAll(true);
    EXPECT_EQ(first.Opacity, 0.875f);
    EXPECT_EQ(second.Opacity, 0.875f);

    {
        GUI_Tooltip gone("Gone", 0);
        gone.Opacity = 1;
        gone.Draw();
    }
    EXPECT_TRUE(GUI_Tooltip::DrawList.empty()) << "a deleted tooltip leaves the queue";
}

TEST_F(Tooltips, KeepOffTheCloseButtonsOfTheWindowsShownAndTheirOwnButton)
{
    // A full-screen window with its close button in the top right corner, and a small dialog
    // over it, whose close button its drawing places.
    auto* back = new GUI_WindowBase;
    back->BFullscreen = true;
    back->SetPosition(0, 0, TIP_W, TIP_H);
    back->AddToGUI();
    auto* backClose = new GUI_ButtonBase(nullptr, 0);
    backClose->SetPosition(TIP_W - 74, 10, TIP_W - 10, 74);
    backClose->BClosesWindow = true;
    back->AddButton(backClose);
    auto* dialog = new GUI_Dialog(true);
    dialog->SetPosition(100, 150, 400, 350);
    Ui.StepFrames(1);
    const RECT dialogClose = dialog->PCloseButton->Rect;
    ASSERT_EQ(dialogClose.right, 390);

    RenderLocked lock;
    const auto off = [&](const GUI_Tooltip& tip)
    {
        const RECT panel = tip.PanelAt(float(tip.Rect.left), float(tip.Rect.top));
        const auto overlap = [&](const RECT& c)
        { return panel.left < c.right && c.left < panel.right && panel.top < c.bottom && c.top < panel.bottom; };
        return !overlap(dialogClose) && !overlap(backClose->Rect) && panel.left >= 0 && panel.top >= 0 &&
               panel.right <= TIP_W && panel.bottom <= TIP_H;
    };
    struct Case
    {
        const char* what;
        bool follows;
        float x, y; // the pointer, or the anchor
    };
    const Case cases[] = {
        {"beside a pointer left of the dialog's close button", true, 300, 170},
        {"beside a pointer on the dialog's close button", true, 360, 200},
        {"anchored on the full-screen window's close button", false, TIP_W - 60, 20},
        {"anchored in the screen's corner, over that close button", false, TIP_W, 0},
    };
    for (const Case& c : cases)
    {
        GUI_Tooltip tip("Close buttons stay in reach", 0);
        tip.Opacity = 1;
        tip.BAutoPosition = c.follows ? 1 : 0;
        if (c.follows)
            PointAt(c.x, c.y);
        else
            tip.SetPosition(c.x, c.y);
        tip.ReallyDraw();
        EXPECT_TRUE(off(tip)) << c.what << ": at " << tip.Rect.left << "," << tip.Rect.top;
    }

    // Where it covers none, a tooltip keeps its place; a hidden close button does not count.
    GUI_Tooltip clear("Clear", 0);
    clear.ReCalcPosition(150, 300);
    EXPECT_EQ(clear.Rect.left, 150);
    EXPECT_EQ(clear.Rect.top, 300);
    backClose->BVisible = false;
    clear.ReCalcPosition(TIP_W - 60, 20);
    EXPECT_EQ(clear.Rect.top, 20);
    // A button's tooltip stands under it, or above it where the screen ends below.
    for (const int top : {200, TIP_H - 30})
    {
        GUI_ButtonBase button(nullptr, 0);
        button.SetRawTooltip("A button's own tooltip", 0);
        button.SetPosition(100, float(top), 200, float(top + 25));
        button.PTooltip->Calculate();
        const RECT panel = button.PTooltip->PanelAt(float(button.PTooltip->Rect.left),
                                                    float(button.PTooltip->Rect.top));
        EXPECT_TRUE(panel.top >= button.Rect.bottom || panel.bottom <= button.Rect.top)
            << "button at " << top << ", tooltip from " << panel.top << " to " << panel.bottom;
    }
    GetTextEngine().ClearTextQueue();
    delete dialog;
    delete back;
}
