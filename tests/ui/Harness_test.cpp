// The harness itself: a test mode draws known rectangles and holds a named element; a click
// by name reaches it, the probes find the colours, and two runs draw the same frame.
#include "APP_WindowShell.h"
#include "RecordingMode.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

using namespace uitest;

namespace
{
const std::vector<Probe> PROBES = {
    {50, 50, {0x10, 0x20, 0x40}},         // backdrop
    {RED_RECT.left, RED_RECT.top, {0xE0, 0, 0}},
    {RED_RECT.right - 1, RED_RECT.bottom - 1, {0xE0, 0, 0}},
    {RED_RECT.right, RED_RECT.bottom, {0x10, 0x20, 0x40}}, // right and bottom edges are outside
    {450, 350, {0, 0xC0, 0}},
};

TEST(Harness, ClickByNameReachesTheElementAndProbesFindTheColours)
{
    std::vector<std::string> log;
    RecordingMode mode(log);
    UIHarness ui(1280, 800);
    APP_GetWindowShell().SetModeObject(APP_Game::MODE_SPLASH, &mode);
    ASSERT_TRUE(ui.Start());
    ui.StepFrames(2);
    ASSERT_EQ(ui.FrameWidth(), 1280);
    ASSERT_EQ(ui.FrameHeight(), 800);
    ui.CheckProbes(PROBES);
    ui.SaveShot("test_mode");

    ui.ClickByName("test_button");
    EXPECT_EQ(Count(log, "mode button clicked"), 1);
    ui.Click(10, 10);
    EXPECT_EQ(Count(log, "mode click"), 2);
    EXPECT_EQ(Count(log, "mode button clicked"), 1);
    EXPECT_EQ(ui.Close(), 0);
}

TEST(Harness, TwoRunsDrawTheSameFrame)
{
    auto run = []
    {
        std::vector<std::string> log;
        RecordingMode mode(log);
        UIHarness ui(800, 600);
        APP_GetWindowShell().SetModeObject(APP_Game::MODE_SPLASH, &mode);
        if (!ui.Start())
            return std::string("no start");
        ui.StepFrames(5);
        ui.SaveShot("run");
        std::string frame(ui.Frame().begin(), ui.Frame().end());
        ui.Close();
        return frame;
    };
    std::string first = RunInChild(run);
    std::string second = RunInChild(run);
    ASSERT_EQ(first.size(), size_t(800 * 600 * 3));
    EXPECT_TRUE(first == second);
}
} // namespace
