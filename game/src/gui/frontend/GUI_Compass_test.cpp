// The political compass: the window of past games reached from the main menu (its size and
// chart at several screens, where its badges sit, their tooltips, a "compass.ini" with CRLF
// line ends and a mission no longer installed, the clear with its question answered both ways,
// its layout and the way back), and the current game's trail in the polls window (the dots'
// places and colours, their tooltips and the tab's layout).
#include "APP_Game.h"
#include "FrontEndSupport.h"
#include "GEngine.h"
#include "GUI_ButtonText.h"
#include "GUI_CompassDialog.h"
#include "GUI_CompassEntry.h"
#include "GUI_CompassProgress.h"
#include "GUI_CompassTurn.h"
#include "GUI_ConfirmDialog.h"
#include "GUI_IconButton.h"
#include "GUI_MainMenu.h"
#include "GUI_MainMenuButton.h"
#include "GUI_Polls.h"
#include "GUI_Tooltip.h"
#include "GUI_Transition.h"
#include "SIM_CompassManager.h"
#include "SIM_CompassProgress.h"
#include "SIM_Gameplay.h"
#include "TestSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace uitest;
using testsupport::ReadFile;

namespace
{
// Mission, date, liberalism, socialism; CRLF line ends as an editor elsewhere may leave them,
// and a mission that is not installed.
const std::string COMPASS_FILE = "[entries]\r\n"
                                 "varnholm,1-2-2026,0.5000,0.5000\r\n"
                                 "corvenna,3-4-2026,0.0000,1.0000\r\n"
                                 "nowhere,5-6-2026,0.3000,0.3000\r\n"
                                 "selmarra,7-8-2026,0.2500,0.7000\r\n";

// The next frame read back and kept as a picture.
void Picture(UIHarness& ui, const std::string& name)
{
    ui.BCaptureFrames = true;
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot(name);
}

GUI_CompassEntry* EntryNamed(const std::string& name)
{
    for (GUI_CompassEntry* entry : GUI_CompassDialog::PTheWindow->Entries)
        if (entry->Name == name)
            return entry;
    return nullptr;
}

bool CompassReddish(Colour c)
{
    return c.R > c.B + 80 && c.R > c.G + 60;
}

bool Bluish(Colour c)
{
    return c.B > c.R + 80;
}
} // namespace

TEST(Compass, PastGamesFromTheMainMenuTheirPlacesTooltipsTheClearAndTheWayBack)
{
    UIHarness ui(1920, 1080);
    ui.WritePrefs(1280, 800, 0, true);
    ui.WriteHomeFile("config.txt", "[config]\nRESTART_MODE = 2.00\n");
    ui.WriteHomeFile("compass.ini", COMPASS_FILE);
    ASSERT_TRUE(ui.Start({"-silent"}));
    ui.StepFrames(1);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    WaitForTransition(ui, 120);

    // From the main menu's button.
    const POINT button = Centre(GUI_GetMainMenu().MenuButtons[GUI_MainMenu::BUTTON_COMPASS]->Rect);
    ui.Click(button.x, button.y);
    WaitForTransition(ui, 120);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_COMPASS);
    GUI_CompassDialog* window = GUI_CompassDialog::PTheWindow;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Origin, GUI_CompassDialog::ORIGIN_FRONTEND);

    // The unknown mission is left out with a line, without a report; the others in file order.
    EXPECT_TRUE(ui.LogHas("[nowhere]"));
    ASSERT_EQ(window->Entries.size(), 3u);
    EXPECT_EQ(window->Entries[0]->Name, "varnholm");
    EXPECT_EQ(window->Entries[1]->Name, "corvenna");
    EXPECT_EQ(window->Entries[2]->Name, "selmarra");
    // The friends view cannot be reached.
    EXPECT_FALSE(window->PFriendsButton->BVisible);
    EXPECT_FALSE(window->PFriendsButton->BEnabled);
    EXPECT_TRUE(window->PLocalButton->BSelected);

    // Size, chart and places at each screen; the layout at the three sizes of the checker.
    struct Screen
    {
        int W, H, WindowW, WindowH, Side;
        bool Layout;
    };
    const Screen screens[] = {{1280, 800, 1200, 750, 610, true},
                              {1024, 768, 1024, 718, 570, true},
                              {1280, 1024, 1280, 974, 830, false},
                              {1920, 1080, 1480, 1030, 890, true}};
    ui.RecordLayout();
    for (const Screen& s : screens)
    {
        const std::string where = std::to_string(s.W) + "x" + std::to_string(s.H);
        ui.ResizeTo(s.W, s.H);
        window = GUI_CompassDialog::PTheWindow;
        ASSERT_NE(window, nullptr) << where;
        ui.MoveMouse(2, 2);
        const RECT& r = window->Rect;
        EXPECT_EQ(r.right - r.left, s.WindowW) << where;
        EXPECT_EQ(r.bottom - r.top, s.WindowH) << where;
        EXPECT_EQ(r.left, (s.W - s.WindowW) / 2) << where;
        const RECT& chart = window->ChartRect;
        EXPECT_EQ(chart.right - chart.left, s.Side) << where;
        EXPECT_EQ(chart.bottom - chart.top, s.Side) << where;
        EXPECT_EQ(chart.left, r.left + GUI_CompassDialog::CHART_LEFT) << where;
        ASSERT_EQ(window->Entries.size(), 3u) << where;
        // (0.5, 0.5) on the crossing of the axes; (1, 0) on the top-left corner.
        EXPECT_EQ(EntryNamed("varnholm")->ScreenX, window->ChartCentreX) << where;
        EXPECT_EQ(EntryNamed("varnholm")->ScreenY, window->ChartCentreY) << where;
        EXPECT_EQ(EntryNamed("corvenna")->ScreenX, float(chart.left)) << where;
        EXPECT_EQ(EntryNamed("corvenna")->ScreenY, float(chart.top)) << where;
        EXPECT_EQ(EntryNamed("varnholm")->IconSprite.width, float(GUI_CompassEntry::IconSide(s.Side)))
            << where;
        if (!s.Layout)
            continue;
        ui.StepFrames(1);
        ui.CheckLayout("compass " + where);
        Picture(ui, "compass_" + where);
        // The grid's fill and the axis bars, away from the badges (probes).
        const int cx = int(window->ChartCentreX), cy = int(window->ChartCentreY);
        ui.CheckProbes({{chart.left + 5, chart.bottom - 5, {243, 243, 243}},
                        {chart.right - 5, cy, {0x42, 0x42, 0x42}},
                        {cx, chart.bottom - 5, {0x42, 0x42, 0x42}}});
        // A badge is drawn on its spot, not the grid.
        const Colour badge = ui.PixelAt(cx, cy - 10);
        EXPECT_FALSE(badge.R == 243 && badge.G == 243 && badge.B == 243) << where;
    }

    // The four-line tooltip of (0.7, 0.25) under the mission's display name, shown when the
    // pointer rests on the badge.
    GUI_CompassEntry* selmarra = EntryNamed("selmarra");
    ASSERT_NE(selmarra, nullptr);
    ASSERT_NE(selmarra->PTooltip, nullptr);
    EXPECT_EQ(selmarra->PTooltip->Lines,
              (std::vector<std::string>{"Selmarra Islands", "Socialism 40.00%", "Conservatism 50.00%", "7-8-2026"}));
    const POINT spot = Centre(selmarra->Rect);
    ui.MoveMouse(spot.x, spot.y);
    ui.StepFrames(GUI_CompassEntry::TOOLTIP_DELAY + 8);
    EXPECT_GT(selmarra->PTooltip->Opacity, 0.0f);
    ui.CheckLayout("compass tooltip");
    Picture(ui, "compass_tooltip");
    ui.MoveMouse(2, 2);

    // Clearing asks first; Cancel leaves the file byte for byte and the chart as it was.
    const std::string path = ui.Home() + "/compass.ini";
    ui.ClickTextButton("COMPASS_CLEAR_BUTTON");
    ASSERT_NE(GUI_ConfirmDialog::PTheWindow, nullptr);
    ui.CheckLayout("compass clear question");
    Picture(ui, "compass_clear_question");
    const POINT cancel = Centre(GUI_ConfirmDialog::PTheWindow->PCancelButton->Rect);
    ui.Click(cancel.x, cancel.y);
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);
    EXPECT_EQ(ReadFile(path), COMPASS_FILE);
    ASSERT_NE(GUI_CompassDialog::PTheWindow, nullptr);
    EXPECT_EQ(GUI_CompassDialog::PTheWindow->Entries.size(), 3u);

    // OK empties the chart at once and leaves the section line alone in the file.
    ui.ClickTextButton("COMPASS_CLEAR_BUTTON");
    ASSERT_NE(GUI_ConfirmDialog::PTheWindow, nullptr);
    const POINT ok = Centre(GUI_ConfirmDialog::PTheWindow->POKButton->Rect);
    ui.Click(ok.x, ok.y);
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);
    ASSERT_NE(GUI_CompassDialog::PTheWindow, nullptr);
    EXPECT_TRUE(GUI_CompassDialog::PTheWindow->Entries.empty());
    EXPECT_EQ(GUI_CompassDialog::PTheWindow->Origin, GUI_CompassDialog::ORIGIN_FRONTEND);
    EXPECT_TRUE(SIM_GetCompass().Entries.empty());
    EXPECT_EQ(ReadFile(path), "[entries]\n\n");
    ui.StepFrames(1);
    ui.CheckLayout("compass cleared");
    Picture(ui, "compass_cleared");

    // The close button leads back to the main menu, and the window is gone.
    const POINT close = Centre(GUI_CompassDialog::PTheWindow->PCloseButton->Rect);
    ui.Click(close.x, close.y);
    WaitForTransition(ui, 120);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    EXPECT_EQ(GUI_CompassDialog::PTheWindow, nullptr);
}

TEST(Compass, TheTrailInThePollsPlacesItsDotsRedForTheCurrentTurnAndBlueBefore)
{
    UIHarness ui(1920, 1080);
    ui.WritePrefs(1280, 800, 0, true);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());

    // A trail of three turns, the last the current one.
    SIM_GetGameplay().CurrentTurn = 3;
    SIM_GetCompassProgress().Entries = {{1, 0.5f, 0.5f}, {2, 0.8f, 0.2f}, {3, 0.3f, 0.75f}};
    {
        RenderLocked lock;
        GUI_Polls::Create();
    }
    WaitForTransition(ui, 120);
    ASSERT_NE(GUI_Polls::PTheWindow, nullptr);
    ui.ClickTextButton("MAINMENU_COMPASS");
    GUI_CompassProgress* trail = GUI_Polls::PTheWindow->PCompass;
    ASSERT_TRUE(trail->BVisible);
    ASSERT_EQ(trail->Turns.size(), 3u);
    EXPECT_EQ(trail->Turns[1]->PTooltip->Lines,
              (std::vector<std::string>{"Turn: 2", "Socialism 60.00%", "Conservatism 60.00%"}));
    EXPECT_EQ(trail->Turns[2]->PTooltip->Lines,
              (std::vector<std::string>{"Turn: 3", "Capitalism 40.00%", "Liberalism 50.00%"}));

    ui.RecordLayout();
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1024, 768}, std::pair{1920, 1080}})
    {
        const std::string where = std::to_string(w) + "x" + std::to_string(h);
        ui.ResizeTo(w, h);
        ui.MoveMouse(2, 2);
        // The chart is square, centred across the tab, 10 below its middle.
        const RECT& chart = trail->ChartRect;
        const int side = (trail->Height - 140) / 10 * 10 / 2 * 2;
        EXPECT_EQ(chart.right - chart.left, side) << where;
        EXPECT_EQ(chart.bottom - chart.top, side) << where;
        EXPECT_EQ((chart.left + chart.right) / 2, (trail->Rect.left + trail->Rect.right) / 2) << where;
        EXPECT_EQ((chart.top + chart.bottom) / 2, (trail->Rect.top + trail->Rect.bottom) / 2 + 10) << where;
        // The first dot on the crossing, each 32 pixels square round its point.
        const RECT& first = trail->Turns[0]->Rect;
        EXPECT_EQ(Centre(first).x, int(trail->ChartCentreX)) << where;
        EXPECT_EQ(Centre(first).y, int(trail->ChartCentreY)) << where;
        const RECT& third = trail->Turns[2]->Rect;
        EXPECT_EQ(third.right - third.left, 32) << where;
        EXPECT_EQ(Centre(third).x, int(trail->PointX(0.3f))) << where;
        EXPECT_EQ(Centre(third).y, int(trail->PointY(0.75f))) << where;

        ui.StepFrames(1);
        ui.CheckLayout("compass trail " + where);
        Picture(ui, "compass_trail_" + where);
        // Beside the number, the current turn's dot is red and the earlier ones blue (probes).
        for (int k = 0; k < 3; ++k)
        {
            const POINT c = Centre(trail->Turns[k]->Rect);
            const Colour seen = ui.PixelAt(c.x - 10, c.y);
            EXPECT_TRUE(k == 2 ? CompassReddish(seen) : Bluish(seen))
                << where << " turn " << k + 1 << ": " << seen.R << "," << seen.G << "," << seen.B;
        }
    }

    // The tooltip shows at once under the pointer.
    const POINT spot = Centre(trail->Turns[1]->Rect);
    ui.MoveMouse(spot.x, spot.y);
    ui.StepFrames(3);
    EXPECT_GT(trail->Turns[1]->PTooltip->Opacity, 0.0f);
    ui.CheckLayout("compass trail tooltip");
    Picture(ui, "compass_trail_tooltip");
    {
        RenderLocked lock;
        GUI_Polls::Close(0);
    }
    ui.StepFrames(1);
}
