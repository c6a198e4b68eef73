// The scroll list's wheel: anywhere it is given the wheel, or only while it is shown with the
// pointer over it; a list whose bar is not made yet takes the wheel without harm.
#include "GUI_ScrollList.h"
#include "GUI_ScrollingWindow.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

using namespace uitest;

namespace
{
constexpr RECT LIST{100, 100, 300, 400};

class List : public GUI_ScrollList
{
  public:
    List(WHEEL wheel, bool withBar) : GUI_ScrollList(wheel)
    {
        if (!withBar)
            return;
        // The bar fills only the rightmost 20 pixels of the list, so a pointer can be over the
        // list without being over the bar.
        PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
        PScrollBar->SetPosition(float(LIST.right - 20), float(LIST.top), float(LIST.right), float(LIST.bottom));
        // Position 2 of 5 leaves room on both sides, so a step either way shows and is not
        // swallowed by a limit.
        PScrollBar->SetMaxScrollPos(5);
        PScrollBar->Position = 2;
    }
};
} // namespace

TEST(ScrollList, TheWheelTurnsTheBarWhereTheListSays)
{
    struct Case
    {
        const char* What;
        GUI_ScrollList::WHEEL Wheel;
        bool Over, Shown;
        // How far one wheel step down should move the bar: 1 or 0.
        int Moved;
    };
    const Case cases[] = {
        {"anywhere, pointer away", GUI_ScrollList::WHEEL_ANYWHERE, false, true, 1},
        {"anywhere, pointer over", GUI_ScrollList::WHEEL_ANYWHERE, true, true, 1},
        {"over the list, pointer away", GUI_ScrollList::WHEEL_OVER_LIST, false, true, 0},
        {"over the list, pointer over", GUI_ScrollList::WHEEL_OVER_LIST, true, true, 1},
        {"over the list, hidden", GUI_ScrollList::WHEEL_OVER_LIST, true, false, 0},
    };
    WidgetScreen screen;
    UIHarness ui(640, 480);
    ASSERT_TRUE(ui.Start());
    for (const Case& c : cases)
    {
        List* list = AddUnderLock<List>(LIST, c.Wheel, true);
        list->BVisible = c.Shown;
        // (200, 200) lies in the list but left of the bar, so a move there cannot come from the
        // pointer being on the bar; (500, 450) is outside the list and still on the 640 by 480
        // screen.
        c.Over ? PointAt(200, 200) : PointAt(500, 450);
        list->MouseWheelDown();
        EXPECT_EQ(list->PScrollBar->GetScrollPos(), 2 + c.Moved) << c.What;
        // Where the wheel counts, this takes the bar from 3 back to 2; where it does not, a stray
        // step up would show as 1.
        list->MouseWheelUp();
        EXPECT_EQ(list->PScrollBar->GetScrollPos(), 2) << c.What;
        DeleteUnderLock(list);
    }

    // WHEEL_ANYWHERE leaves the missing bar as the only reason to ignore the wheel, so the two
    // calls would go through a null pointer if that check were lost.
    List* bare = AddUnderLock<List>(LIST, GUI_ScrollList::WHEEL_ANYWHERE, false);
    PointAt(200, 200);
    bare->MouseWheelDown();
    bare->MouseWheelUp();
    EXPECT_EQ(bare->PScrollBar, nullptr);
    DeleteUnderLock(bare);
}
