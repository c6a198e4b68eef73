// The single-window helper: replacing the open window, closing it from its own button, from
// the window manager and when none is open, and a window that its own destructor opens anew.
#include "GUI_ButtonBase.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBase.h"
#include "GUI_WindowManager.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using uitest::PointAt;

namespace
{
constexpr RECT PLACE{100, 100, 300, 300};
constexpr RECT CLOSE_BUTTON{120, 120, 160, 160};

// A dialog with a close button, as the screens' single windows are built: registered, then
// made the open window; it leaves the pointer first thing in its destructor.
class OneWindow : public GUI_WindowBase, public GUI_SingleWindow<OneWindow>
{
  public:
    explicit OneWindow(int serial) : Serial(serial)
    {
        SetPosition(float(PLACE.left), float(PLACE.top), float(PLACE.right), float(PLACE.bottom));
        auto* button = new GUI_ButtonBase(Close, 0);
        button->SetPosition(float(CLOSE_BUTTON.left), float(CLOSE_BUTTON.top), float(CLOSE_BUTTON.right),
                            float(CLOSE_BUTTON.bottom));
        AddButton(button);
        AddToGUI();
        PTheWindow = this;
    }
    ~OneWindow() override
    {
        LeaveTheWindow();
        Gone.push_back(Serial);
        if (OnDestroy)
            std::exchange(OnDestroy, nullptr)();
    }
    bool IsDialog() override { return true; }

    static void Open(int serial) { Replace(serial); }

    int Serial;
    static inline std::vector<int> Gone;
    // Run once by the next destructor: what a closing hook of a screen does.
    static inline std::function<void()> OnDestroy;
};

struct SingleWindow : ::testing::Test
{
    void SetUp() override { OneWindow::Gone.clear(); }
    void TearDown() override
    {
        OneWindow::OnDestroy = nullptr;
        OneWindow::Close();
        EXPECT_TRUE(GUI_GetWindowManager().Windows.empty());
    }
};

TEST_F(SingleWindow, ReplacesTheOpenWindowAndClosesOnlyWhatIsOpen)
{
    OneWindow::Close(); // none open: nothing happens
    EXPECT_EQ(OneWindow::PTheWindow, nullptr);
    EXPECT_TRUE(OneWindow::Gone.empty());

    OneWindow::Open(1);
    ASSERT_NE(OneWindow::PTheWindow, nullptr);
    OneWindow::Open(2);
    ASSERT_NE(OneWindow::PTheWindow, nullptr);
    EXPECT_EQ(OneWindow::PTheWindow->Serial, 2);
    EXPECT_EQ(OneWindow::Gone, std::vector<int>{1});
    EXPECT_EQ(GUI_GetWindowManager().Windows.size(), 1u);

    OneWindow::Close();
    OneWindow::Close();
    EXPECT_EQ(OneWindow::PTheWindow, nullptr);
    EXPECT_EQ(OneWindow::Gone, (std::vector<int>{1, 2}));
}

TEST_F(SingleWindow, TheWindowsOwnButtonClosesIt)
{
    OneWindow::Open(1);
    PointAt(140, 140);
    // The button deletes the window it belongs to while its click is handled; the sanitizer
    // sees any use after that.
    EXPECT_TRUE(GUI_GetWindowManager().CheckClick());
    EXPECT_EQ(OneWindow::PTheWindow, nullptr);
    EXPECT_EQ(OneWindow::Gone, std::vector<int>{1});
}

TEST_F(SingleWindow, AWindowTheManagerDeletesLeavesNoPointer)
{
    OneWindow::Open(1);
    EXPECT_TRUE(GUI_GetWindowManager().CloseTopDialog());
    EXPECT_EQ(OneWindow::PTheWindow, nullptr);

    OneWindow::Open(2);
    GUI_GetWindowManager().KillWindow(OneWindow::PTheWindow);
    GUI_GetWindowManager().ProcessInput();
    EXPECT_EQ(OneWindow::PTheWindow, nullptr);
    EXPECT_EQ(OneWindow::Gone, (std::vector<int>{1, 2}));
}

TEST_F(SingleWindow, AWindowOpenedWhileTheOldOneGoesStaysOpen)
{
    // As a tutorial step's finish script opens the next step's window from the old one's
    // destructor: clearing the pointer after the delete would lose the new window.
    OneWindow::Open(1);
    OneWindow::OnDestroy = [] { OneWindow::Open(2); };
    OneWindow::Close();
    ASSERT_NE(OneWindow::PTheWindow, nullptr);
    EXPECT_EQ(OneWindow::PTheWindow->Serial, 2);

    // A Close reached again from inside the deletion finds the window already let go.
    OneWindow::OnDestroy = [] { OneWindow::Close(); };
    OneWindow::Close();
    EXPECT_EQ(OneWindow::PTheWindow, nullptr);
    EXPECT_EQ(OneWindow::Gone, (std::vector<int>{1, 2}));
}
} // namespace
