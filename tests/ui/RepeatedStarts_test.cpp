// Programs started one after another in one test process: each plays into a game, opens a voter
// group's details, resizes the window and leaves the game, once by the way back to the menu and
// once by closing the program at a turn's ready screen, with the report over the game. Under
// AddressSanitizer a window that kept a pointer into a released game is found at the next resize
// or start (the voter-group panel's strips were, at the second start's first resize); and once a
// game is released no window of it is left: at the menu only the menu's own, after the close none
// at all.
#include "GUI_DLCBar.h"
#include "GUI_InGameOptions.h"
#include "GUI_VoterDetails.h"
#include "GUI_VoterTypeStrip.h"
#include "MainScreenSupport.h"
#include "SIM_Simulation.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

using namespace uitest;

namespace
{
// Sizes the window is given in turn: each lays the main screen out again.
constexpr POINT SIZES[] = {{1200, 760}, {1024, 700}, {1100, 768}};

void ResizeEach(UIHarness& ui)
{
    for (const POINT& size : SIZES)
        ASSERT_NO_FATAL_FAILURE(ui.ResizeTo(size.x, size.y));
}

// A voter group's details opened from its strip on the main screen: a full-screen window that
// holds its group.
void OpenFirstGroup(UIHarness& ui)
{
    const SIM_VoterType* group = SIM_GetVoterManager().Groups.front();
    ui.ClickByName(GUI_VoterTypeStrip::NAME_PREFIX + group->Name);
    ASSERT_NE(GUI_VoterDetails::PTheWindow, nullptr);
}

// The window manager holds no window but those the check allows, naming any other.
template <typename Allowed>
void ExpectOnlyWindows(const std::string& where, Allowed allowed)
{
    EXPECT_FALSE(SIM_GetSimulation().BInitialised) << where;
    EXPECT_TRUE(GUI_GetIconManager().All.empty()) << where;
    EXPECT_TRUE(GUI_GetWindowManager().Modals.empty()) << where;
    for (GUI_WindowBase* window : TopLevelWindows())
        EXPECT_TRUE(allowed(window)) << where << ": " << typeid(*window).name() << " is left";
}
} // namespace

TEST(RepeatedStarts, GamesLeftByTheMenuAndByTheCloseLeaveNoWindowBehind)
{
    for (int start = 0; start < 2; ++start)
    {
        SCOPED_TRACE("start " + std::to_string(start + 1));
        UIHarness ui(1280, 800);
        ui.WritePrefs(1024, 768, 0, true);
        ASSERT_TRUE(ui.Start());
        ASSERT_NO_FATAL_FAILURE(ResizeEach(ui));
        ASSERT_TRUE(ui.StartNewGame("varnholm", start + 1));
        ASSERT_NO_FATAL_FAILURE(ResizeEach(ui));

        // Back to the menu with a group's details still open: no player gets there (Escape closes
        // the details before it opens the options), but the release must not depend on it.
        ASSERT_NO_FATAL_FAILURE(OpenFirstGroup(ui));
        {
            RenderLocked lock;
            GUI_InGameOptions::Create();
        }
        ui.ClickTextButton("OPTIONS_QUIT");
        ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
        ExpectOnlyWindows("at the menu",
                          [](GUI_WindowBase* window) { return dynamic_cast<GUI_DLCBar*>(window) != nullptr; });
        ASSERT_NO_FATAL_FAILURE(ResizeEach(ui));

        // A second game: its turn leaves the game screen with the details open, and the program is
        // closed at the turn's ready screen.
        ASSERT_TRUE(ui.StartNewGame("varnholm", start + 2));
        ASSERT_NO_FATAL_FAILURE(ResizeEach(ui));
        ASSERT_NO_FATAL_FAILURE(OpenFirstGroup(ui));
        {
            RenderLocked lock;
            GUI_ControlPanel::CPClick(GUI_ControlPanel::NEXT_TURN);
        }
        ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
        EXPECT_EQ(GUI_VoterDetails::PTheWindow, nullptr);
        ASSERT_TRUE(ui.RunUntil([] { return APP_GetLoadingScreen().BReady.load(); }, 600));
        ASSERT_NE(GUI_NextTurn::PTheWindow, nullptr);
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        EXPECT_EQ(ui.Close(), 0);
        ExpectOnlyWindows("after the close", [](GUI_WindowBase*) { return false; });
    }
}
