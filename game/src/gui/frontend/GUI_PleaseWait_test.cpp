// The please-wait box: one box at a time, its place and its running light, its texts set from
// another thread while the main thread closes and opens it, and the update check behind it.
#include "APP_Game.h"
#include "APP_OnlineUpdater.h"
#include "APP_PleaseWaitBox.h"
#include "GClock.h"
#include "GUI_PleaseWait.h"
#include "GUI_WindowManager.h"
#include "RealTimeSupport.h"
#include "SIM_ThreadManager.h"
#include "TestSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <atomic>
#include <iterator>
#include <string>
#include <thread>

using namespace uitest;

namespace
{
const Colour LIT{44, 158, 255};
const Colour UNLIT{32, 32, 42};

void OpenBox()
{
    RenderLocked lock;
    GUI_PleaseWait::Create();
}
} // namespace

TEST(PleaseWait, ASecondCreateIsReportedAndLeavesOneBox)
{
    WidgetScreen screen;
    UIHarness ui(1280, 800);
    ui.ExpectReport("!PTheWindow");
    ASSERT_TRUE(ui.Start());
    OpenBox();
    OpenBox();
    ASSERT_NE(GUI_PleaseWait::PTheWindow, nullptr);
    EXPECT_EQ(GUI_GetWindowManager().Modals.size(), 1u);
    EXPECT_EQ(GUI_GetWindowManager().Windows.size(), 1u);
    EXPECT_NE(ui.ErrorLog().find("!PTheWindow"), std::string::npos);
    {
        RenderLocked lock;
        GUI_PleaseWait::Close();
        GUI_PleaseWait::Close(); // nothing open: nothing happens
    }
    EXPECT_EQ(GUI_PleaseWait::PTheWindow, nullptr);
    EXPECT_TRUE(GUI_GetWindowManager().Modals.empty());
    GUI_PleaseWait::SetText("no box"); // nothing open: nothing happens
}

TEST(PleaseWait, LayoutAndTheRunningLight)
{
    WidgetScreen screen;
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    OpenBox();
    GUI_PleaseWait* box = GUI_PleaseWait::PTheWindow;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Rect.left, 310);
    EXPECT_EQ(box->Rect.top, 632);
    EXPECT_EQ(box->Width, 660);
    EXPECT_EQ(box->Height, 148);
    EXPECT_EQ(box->Bar.left, 346);
    EXPECT_EQ(box->Bar.top, 707);
    EXPECT_EQ(box->Bar.right, 934);
    EXPECT_EQ(box->Bar.bottom, 739);
    const RECT& first = box->Segments[0];
    EXPECT_EQ(first.left, 347);
    EXPECT_EQ(first.top, 709);
    EXPECT_EQ(first.right, 361);
    EXPECT_EQ(first.bottom, 737);
    EXPECT_EQ(box->Segments[35].left, 907);
    EXPECT_EQ(box->Segments[35].right, 921);
    EXPECT_EQ(box->Text, "Please wait...");
    EXPECT_EQ(box->DetailsText, "");

    // The light moves on once more than 30 ms have passed since it last moved, at most once a
    // frame: every second frame at 60 frames a second, every frame when frames are slow.
    struct Step
    {
        double Extra;
        int Lit;
    };
    const Step steps[] = {{0, 0}, {0, 0}, {0, 1}, {0, 1}, {0, 2}, {100, 3}, {100, 4}, {0, 4}};
    for (size_t i = 0; i < std::size(steps); ++i)
    {
        GClock::Advance(steps[i].Extra);
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        EXPECT_EQ(box->LitSegment, steps[i].Lit) << "step " << i;
    }
    std::vector<Probe> probes;
    for (int i = 0; i < GUI_PleaseWait::SEGMENTS; ++i)
    {
        POINT p = Centre(box->Segments[i]);
        probes.push_back({p.x, p.y, i == box->LitSegment ? LIT : UNLIT, 4});
    }
    // The gaps between segments are the bar's background, not a segment's colour.
    ui.CheckProbes(probes);
    const Colour gap = ui.PixelAt(box->Segments[5].right, Centre(box->Segments[5]).y);
    EXPECT_NE(gap.B, UNLIT.B);
    ui.SaveShot("please_wait");

    // Round the bar and back to the first segment.
    for (int i = 0; i < 32; ++i)
    {
        GClock::Advance(100);
        ui.StepFrames(1);
    }
    EXPECT_EQ(box->LitSegment, 0);

    GUI_PleaseWait::SetDetailsText("Details of the step");
    GUI_PleaseWait::SetText("Checking the shelves...");
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_EQ(box->Text, "Checking the shelves...");
    EXPECT_EQ(box->DetailsText, "Details of the step");
    ui.SaveShot("please_wait_texts");
}

TEST(PleaseWait, AWorkerSettingTheTextNeverWritesIntoAClosedBox)
{
    WidgetScreen screen;
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    std::atomic<bool> stop{false};
    std::atomic<int> written{0};
    std::thread worker(
        [&]
        {
            while (!stop)
            {
                GUI_PleaseWait::SetText("Checking for updates... " + std::to_string(written.load()));
                GUI_PleaseWait::SetDetailsText("step " + std::to_string(written.load()));
                ++written;
            }
        });
    // The rounds race a worker that has begun writing, however late a busy machine starts it.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return written.load() > 0; }));
    for (int round = 0; round < 40; ++round)
    {
        OpenBox();
        ui.StepFrames(1);
        if (round % 2)
        {
            RenderLocked lock;
            GUI_PleaseWait::Close();
        }
        else
            ui.PressKey(SDL_SCANCODE_ESCAPE); // closes the topmost dialog: the box
        EXPECT_EQ(GUI_PleaseWait::PTheWindow, nullptr);
    }
    stop = true;
    worker.join();
}

TEST(PleaseWait, TheUpdateCheckShowsTheBoxUntilItsJobIsDone)
{
    // The check's own worker, answered by no server: the box shows the check's text until the
    // main menu sees the job's end.
    UIHarness ui(1280, 800);
    ui.WriteHomeFile("config.txt", "[config]\nRESTART_MODE = 2.00\n");
    setenv("PALVANE_UPDATE_HOST", "127.0.0.1:9", 1);
    setenv("PALVANE_UPDATE_SCHEME", "http", 1);
    ASSERT_TRUE(ui.Start({"-silent"}));
    ui.HoldJobs(true);
    {
        RenderLocked lock;
        APP_GetOnlineUpdater().StartupCheck();
    }
    ASSERT_NE(GUI_PleaseWait::PTheWindow, nullptr);
    ASSERT_TRUE(RunUntilInRealTime(ui, [] { return !SIM_GetThreadManager().IsThreadRunning(); }));
    EXPECT_EQ(GUI_PleaseWait::PTheWindow, nullptr);
    EXPECT_TRUE(ui.LogHas("OnlineUpdateThread thread Ended OK"));
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
}
