/*
 * Checks the timer against real delays. Elapsed times vary from run to run, so they are tested
 * with bounds, while the frame cap, the paused values and the formatted texts are tested exactly.
 */
#include "GTimer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <thread>

TEST(GTimer, MeasuresNothingUntilStarted)
{
    GTimer timer;
    SDL_Delay(20);
    EXPECT_EQ(timer.Update(), 0.0f);
    EXPECT_EQ(timer.TotalTime, 0.0);
    EXPECT_EQ(timer.FrameFactor, 0.0f);
    EXPECT_TRUE(timer.BPaused);
}

TEST(GTimer, StallIsCappedInFrameTimeButCountedInTotal)
{
    for (float multiplier : {1.0f, 2.0f})
    {
        GTimer timer;
        timer.SetMultiplier(multiplier);
        timer.StartTimer();
        SDL_Delay(100);
        EXPECT_EQ(timer.Update(), 36.0f);
        EXPECT_EQ(timer.FrameTime, 36.0f);
        EXPECT_GE(timer.TotalTime, 100.0 * multiplier);
        EXPECT_GE(timer.FrameFactor, 100.0f / 12.0f * multiplier);
    }
}

TEST(GTimer, PausedTimeIsNotCounted)
{
    GTimer timer;
    timer.StartTimer();
    timer.PauseTimer();
    // Read after the pause, because PauseTimer itself still adds the time since the start.
    double before = timer.TotalTime;
    EXPECT_EQ(timer.FrameTime, 0.0f);
    SDL_Delay(200);
    timer.Update();
    EXPECT_EQ(timer.TotalTime, before);
    timer.UnPauseTimer();
    timer.Update();
    // Had the pause been counted, the difference would be at least 200.
    EXPECT_LT(timer.TotalTime - before, 200.0);
}

TEST(GTimer, UnpausedWithoutStartUsesTheCoarseClock)
{
    GTimer timer;
    // Clears the pause and stores a reading but leaves BUseCounter false, which selects the coarse
    // clock.
    timer.UnPauseTimer();
    SDL_Delay(50);
    timer.Update();
    // Leaves the coarse clock one millisecond of slack.
    EXPECT_GE(timer.TotalTime, 49.0);
    EXPECT_EQ(timer.FrameTime, 36.0f);
}

TEST(GTimer, TwoThreadsNeverCountTheSameTimeTwice)
{
    // One thread advances the timer while another pauses and resumes it, as the worker and the
    // main thread do: unguarded, both measure from the same last reading and the total runs
    // ahead of the clock.
    const auto before = std::chrono::steady_clock::now();
    GTimer timer;
    timer.StartTimer();
    std::atomic<bool> stop{false};
    std::thread advancing(
        [&]
        {
            while (!stop)
                timer.Update();
        });
    std::thread pausing(
        [&]
        {
            for (int i = 0; i < 20000; ++i)
            {
                timer.PauseTimer();
                timer.UnPauseTimer();
                timer.Update();
            }
        });
    pausing.join();
    // Set only after the pausing thread has ended, so the other keeps updating until then.
    stop = true;
    advancing.join();
    // Begun before the timer and read after both threads, so this span encloses all the time the
    // timer can have counted.
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
    const double total = timer.GetTotalTime();
    EXPECT_GT(total, 0.0);
    EXPECT_LE(total, wall);
}

TEST(GTimer, FormatAsTime)
{
    // Digits are cut, not rounded: 59999 stays "0:59:99".
    const std::pair<double, const char*> cases[] = {
        {83456, "1:23:45"}, {0, "0:00:00"}, {59999, "0:59:99"}, {600000, "10:00:00"}, {1005, "0:01:00"},
    };
    for (const auto& [milliseconds, text] : cases)
    {
        // Old content must be replaced, not extended.
        std::string buffer = "old";
        GTimer::FormatAsTime(buffer, milliseconds);
        EXPECT_EQ(buffer, text) << milliseconds;
    }
}
