// The window manager's dispatch over modal, full-screen, dialog and ordinary windows, its
// deferred deletion and its closing of dialogs. Direct calls with a placed pointer; no frame.
#include "APP_Input.h"
#include "GUIButtonList.h"
#include "GUI_ButtonBase.h"
#include "GUI_WindowBase.h"
#include "GUI_WindowManager.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using uitest::PointAt;

namespace
{
// All probe windows append to this one list, so the order of its entries is the order in which the
// manager reached them. A test clears it just before the call it wants to check.
std::vector<std::string> Log;
// Counts destructor runs, children included. CloseEverything adds to it as well, so a test sets it
// back to 0 before the stretch it measures.
int Destroyed = 0;

// Logs every offer the manager makes to it.
class ProbeWindow : public GUI_WindowBase
{
  public:
    ProbeWindow(const std::string& name, RECT rect, bool dialog = false) : Dialog(dialog)
    {
        Name = name;
        SetPosition(float(rect.left), float(rect.top), float(rect.right), float(rect.bottom));
    }
    ~ProbeWindow() override { ++Destroyed; }
    void Draw() override { Log.push_back(Name + " draw"); }
    // The entry is written before the base class acts, so an offer shows up in the log even when
    // the window then refuses it. The base call must stay: the claiming of the mouse that the
    // expectations rely on happens there, as does the decision on a click in the two overrides
    // below.
    void ProcessInput() override
    {
        Log.push_back(Name + " input");
        GUI_WindowBase::ProcessInput();
    }
    bool CheckClick(float x, float y) override
    {
        Log.push_back(Name + " click");
        return GUI_WindowBase::CheckClick(x, y);
    }
    bool CheckRightClick(float x, float y) override
    {
        Log.push_back(Name + " right");
        return GUI_WindowBase::CheckRightClick(x, y);
    }
    // Only logs, with no base call, so an entry here means the manager picked this window for the
    // wheel.
    void MouseWheelUp() override { Log.push_back(Name + " wheel"); }
    bool IsDialog() override { return Dialog; }

    bool Dialog;
};

constexpr RECT WIDE{0, 0, 600, 400};
constexpr RECT SMALL{100, 100, 200, 200};

// The full-screen flag has to be set before AddToGUI, which picks the window's list by it. The
// caller gets a pointer for looking only: the window is freed by the manager's closing calls, by a
// parent or by CloseEverything.
ProbeWindow* Open(const std::string& name, RECT rect, bool dialog = false, bool fullscreen = false,
            bool modal = false)
{
    ProbeWindow* window = new ProbeWindow(name, rect, dialog);
    window->BFullscreen = fullscreen;
    window->AddToGUI();
    if (modal)
        window->SetModal(true);
    return window;
}

// The loops end only because a deleted window unlinks itself from the manager's lists. The last
// element is read afresh on each pass, since one deletion can take children along and shorten a
// list by more than one.
void CloseEverything()
{
    GUI_WindowManager& manager = GUI_GetWindowManager();
    while (!manager.Windows.empty())
        delete manager.Windows.back();
    while (!manager.Fullscreens.empty())
        delete manager.Fullscreens.back();
    while (!manager.Modals.empty())
        delete manager.Modals.back();
    Log.clear();
}

// One row of the table: Open builds the windows, X and Y place the pointer, the five lists are the
// log entries expected from each call in order, and ClickTaken is what CheckClick must return.
struct Dispatch
{
    const char* What;
    std::function<void()> Open;
    float X, Y;
    std::vector<std::string> Input, Click, Right, Wheel, Draw;
    bool ClickTaken;
};
} // namespace

TEST(WindowManager, DispatchTable)
{
    GUI_WindowManager& manager = GUI_GetWindowManager();
    const Dispatch cases[] = {
        {"two modal windows over an ordinary one",
         []
         {
             // The pointer at 300,300 lies inside M1 but outside M2, which ends at 200. The click
             // still stops at M2 and counts as taken, while input and the right click go on to M1;
             // W, beneath the modals, is only drawn.
             Open("W", WIDE);
             Open("M1", WIDE, true, false, true);
             Open("M2", SMALL, true, false, true);
         },
         300,
         300,
         {"M2 input", "M1 input"},
         {"M2 click"},
         {"M2 right", "M1 right"},
         {"M2 wheel"},
         {"W draw", "M1 draw", "M2 draw"},
         true},
        {"a full-screen window hides ordinary windows but not dialogs",
         []
         {
             // D ends at 200, so at 300,300 it is offered the click without taking it and F comes
             // next; the wheel goes straight to F. W appears in none of the lists although it was
             // opened after F.
             Open("F", WIDE, false, true);
             Open("W", WIDE);
             Open("D", SMALL, true);
         },
         300,
         300,
         {"D input", "F input"},
         {"D click", "F click"},
         {"D right", "F right"},
         {"F wheel"},
         {"F draw", "D draw"},
         true},
        {"two full-screen windows: the top one is drawn, clicks fall through",
         []
         {
             Open("F1", WIDE, false, true);
             ProbeWindow* top = Open("F2", WIDE, false, true);
             // With both flags cleared F2 lets the click through, so F1 is offered it too,
             // although F1 gets no input and is not drawn.
             top->BSolid = top->BRaiseOnClick = false;
         },
         300,
         300,
         {"F2 input"},
         {"F2 click", "F1 click"},
         {"F2 right", "F1 right"},
         {"F2 wheel"},
         {"F2 draw"},
         true},
        {"dialogs drawn above ordinary windows whatever the order",
         []
         {
             // At 150,150 the pointer is inside both windows. W was opened later and so comes
             // first for input and clicks, yet D is drawn last and is the one that gets the wheel.
             Open("D", SMALL, true);
             Open("W", WIDE);
         },
         // Input and clicks follow the list, top first; the lower window skips once the mouse is claimed.
         150,
         150,
         {"W input", "D input"},
         {"W click"},
         {"W right", "D right"},
         {"D wheel"},
         {"W draw", "D draw"},
         true},
        {"a window that neither captures nor is solid lets everything pass; the click raises the one below",
         []
         {
             Open("S", WIDE);
             ProbeWindow* glass = Open("P", WIDE);
             // The click passes through P and raises S, which changes the order for the calls
             // after it: input and click run P then S, the right click runs S then P, and S is
             // drawn last.
             glass->BCaptureMouse = glass->BSolid = glass->BRaiseOnClick = false;
         },
         300,
         300,
         {"P input", "S input"},
         {"P click", "S click"},
         {"S right", "P right"},
         {"S wheel"},
         {"P draw", "S draw"},
         true},
        {"a clipped window outside its clip takes nothing",
         []
         {
             ProbeWindow* row = Open("R", WIDE);
             // The point 300,300 is inside the 600 by 400 window but beyond the clip, which ends
             // at 100. The window is still offered input and clicks, but the click is reported as
             // not taken and the wheel reaches nobody.
             row->SetClipRect(RECT{0, 0, 100, 100});
         },
         300,
         300,
         {"R input"},
         {"R click"},
         {"R right"},
         {},
         {"R draw"},
         false},
        {"nothing under the pointer",
         [] { Open("W", SMALL); },
         500,
         500,
         {"W input"},
         {"W click"},
         {"W right"},
         {},
         {"W draw"},
         false},
    };
    // The calls run in a fixed order on the same windows, and the expected lists depend on it:
    // CheckClick may raise a window, and the right click, wheel and drawing then see the new
    // order. Closing everything at the end keeps one row's windows out of the next.
    for (const Dispatch& c : cases)
    {
        c.Open();
        Log.clear();
        PointAt(c.X, c.Y);
        manager.ProcessInput();
        EXPECT_EQ(Log, c.Input) << c.What;
        Log.clear();
        EXPECT_EQ(manager.CheckClick(), c.ClickTaken) << c.What;
        EXPECT_EQ(Log, c.Click) << c.What;
        Log.clear();
        manager.CheckRightClick();
        EXPECT_EQ(Log, c.Right) << c.What;
        Log.clear();
        manager.MouseWheelUp();
        EXPECT_EQ(Log, c.Wheel) << c.What;
        Log.clear();
        manager.Draw();
        EXPECT_EQ(Log, c.Draw) << c.What;
        CloseEverything();
    }
}

TEST(WindowManager, TheTopCapturingWindowShutsOutHoverBelow)
{
    GUIButtonList screenButtons;
    int clicks = 0;
    static int* counter = &clicks;
    auto* button = new GUI_ButtonBase([](unsigned long) { ++*counter; }, 0);
    button->SetPosition(120, 120, 180, 180);
    screenButtons.AddButton(button);
    // The windows process input before the screen's own buttons, so that a window can claim the
    // mouse before a button looks for hover. With the two calls swapped, the button would light up
    // under a window.
    auto frame = [&]
    {
        PointAt(150, 150);
        GUI_GetWindowManager().ProcessInput();
        screenButtons.ProcessInput();
    };

    frame();
    EXPECT_EQ(button->State, 1);

    // The window spans 100 to 200 and so covers the whole button, 120 to 180, with the pointer at
    // 150 inside both.
    ProbeWindow* over = Open("W", SMALL);
    frame();
    EXPECT_EQ(button->State, 0);
    EXPECT_EQ(GetInput().PCaptureWindow, over);
    // The screen offers its own buttons a click only when no window took it.
    if (!GUI_GetWindowManager().CheckClick())
        screenButtons.CheckClick();
    EXPECT_EQ(clicks, 0);

    over->BVisible = false; // a hidden window claims nothing
    frame();
    EXPECT_EQ(button->State, 1);
    if (!GUI_GetWindowManager().CheckClick())
        screenButtons.CheckClick();
    EXPECT_EQ(clicks, 1);
    CloseEverything();
}

TEST(WindowManager, KillWindowWaitsForTheEndOfTheNextInput)
{
    Destroyed = 0;
    ProbeWindow* parent = Open("P", WIDE);
    ProbeWindow* child = new ProbeWindow("C", SMALL);
    parent->AddChild(child);
    GUI_WindowManager& manager = GUI_GetWindowManager();
    // Queued child and parent: the parent's deletion takes the child, which is not deleted twice.
    manager.KillWindow(child);
    manager.KillWindow(parent);
    manager.KillWindow(parent);
    // Three calls leave two entries, because queueing the parent a second time adds nothing.
    EXPECT_EQ(manager.DeathList.size(), 2u);
    Log.clear();
    manager.Draw();
    // A queued window is still drawn until the next input. The child is missing here because the
    // probe's Draw only logs and does not draw its children.
    EXPECT_EQ(Log, (std::vector<std::string>{"P draw"}));
    EXPECT_EQ(Destroyed, 0);
    PointAt(10, 10);
    manager.ProcessInput();
    EXPECT_EQ(Destroyed, 2);
    EXPECT_TRUE(manager.Windows.empty());
    EXPECT_TRUE(manager.DeathList.empty());
    CloseEverything();
}

TEST(WindowManager, ClosingDialogs)
{
    GUI_WindowManager& manager = GUI_GetWindowManager();
    Destroyed = 0;
    Open("W", WIDE);
    EXPECT_FALSE(manager.CloseTopDialog());
    EXPECT_EQ(Destroyed, 0);

    ProbeWindow* lower = Open("D1", SMALL, true);
    Open("D2", SMALL, true);
    // An ordinary window on top of both dialogs: Escape has to look past it and find D2.
    Open("W2", WIDE);
    EXPECT_TRUE(manager.DialogActive());
    EXPECT_TRUE(manager.CloseTopDialog());
    EXPECT_EQ(Destroyed, 1);
    // W, D1 and W2 are left, so D1 at index 1 shows that it was the upper dialog that went.
    ASSERT_EQ(manager.Windows.size(), 3u);
    EXPECT_EQ(manager.Windows[1], lower);

    // A dialog made the child of a dialog below it: each is deleted once.
    ProbeWindow* child = Open("D3", SMALL, true);
    lower->AddChild(child);
    Destroyed = 0;
    manager.CloseAllDialogs();
    EXPECT_EQ(Destroyed, 2);
    EXPECT_FALSE(manager.DialogActive());
    EXPECT_EQ(manager.Windows.size(), 2u);

    // A dialog that Escape passes over stays, and the one beneath it closes; alone, it leaves
    // nothing for Escape to close.
    Open("D4", SMALL, true);
    ProbeWindow* beside = Open("A", SMALL, true);
    beside->BEscapePassesOver = true;
    Destroyed = 0;
    EXPECT_TRUE(manager.CloseTopDialog());
    EXPECT_EQ(Destroyed, 1);
    EXPECT_FALSE(manager.CloseTopDialog());
    EXPECT_EQ(Destroyed, 1);
    // DialogActive still counts the dialog that Escape passes over, so it can be true while
    // CloseTopDialog finds nothing to close.
    EXPECT_TRUE(manager.DialogActive());
    EXPECT_EQ(manager.Windows.back(), beside);
    CloseEverything();
}

TEST(WindowManager, RaisingWindows)
{
    GUI_WindowManager& manager = GUI_GetWindowManager();
    ProbeWindow* full1 = Open("F1", WIDE, false, true);
    ProbeWindow* full2 = Open("F2", WIDE, false, true);
    manager.MakeTopmost(full1); // not in the window list: nothing changes
    EXPECT_EQ(manager.Fullscreens, (std::vector<GUI_WindowBase*>{full1, full2}));
    EXPECT_TRUE(manager.Windows.empty());

    ProbeWindow* a = Open("A", SMALL, false, false, true);
    ProbeWindow* b = Open("B", WIDE, false, false, true);
    PointAt(150, 150);
    manager.CheckClick(); // only the top modal, B, is offered the click; it raises itself
    // Both lists read A, B at this point, since B was opened last and the click kept it on top.
    // Raising A has to reorder the modal list together with the window list.
    a->MakeTopmost();
    EXPECT_EQ(manager.Windows, (std::vector<GUI_WindowBase*>{b, a}));
    EXPECT_EQ(manager.Modals, (std::vector<GUI_WindowBase*>{b, a}));
    CloseEverything();
}
