/*
 * Measures the milliseconds between calls of Update and adds them, scaled by the multiplier, to a
 * running total. Each measurement starts at the last stored reading, so starting, pausing and
 * resuming all store fresh readings of both clocks.
 */
#include "GTimer.h"

#include "GClock.h"

void GTimer::StartTimer()
{
    BPaused = false;
    TotalTime = 0;
    FrameTime = 0;
    LastTickCount = GClock::Ticks();
    BUseCounter = true;
    CounterFrequency = GClock::Frequency();
    LastCounter = GClock::Counter();
}

float GTimer::Update()
{
    if (BPaused)
        return FrameTime;
    float elapsed;
    // A timer resumed without StartTimer has no counter frequency and takes the coarse clock.
    if (BUseCounter && CounterFrequency > 0)
    {
        uint64_t now = GClock::Counter();
        elapsed = static_cast<float>(static_cast<double>(now - LastCounter) /
                                     static_cast<double>(CounterFrequency) * 1000.0);
        LastCounter = now;
    }
    else
    {
        double now = GClock::Ticks();
        elapsed = static_cast<float>(now - LastTickCount);
        LastTickCount = now;
    }
    FrameTime = elapsed;
    // Uses the uncapped time, as the total does: 100 ms at multiplier 2 adds 200 while FrameTime
    // becomes 36.
    FrameFactor = elapsed / 12.0f * Multiplier;
    TotalTime += Multiplier * elapsed;
    if (elapsed > MAX_FRAME_TIME)
        FrameTime = MAX_FRAME_TIME;
    return FrameTime;
}

void GTimer::PauseTimer()
{
    // Counts the time up to now; once BPaused is set, Update would skip it.
    Update();
    BPaused = true;
    LastTickCount = GClock::Ticks();
    LastCounter = GClock::Counter();
    FrameTime = 0;
}

void GTimer::UnPauseTimer()
{
    BPaused = false;
    LastTickCount = GClock::Ticks();
    LastCounter = GClock::Counter();
}

void GTimer::FormatAsTime(std::string& buffer, double milliseconds)
{
    // Each digit is the whole part of what is left divided by its place value.
    auto take = [&milliseconds](double place)
    {
        int digit = static_cast<int>(milliseconds / place);
        milliseconds -= digit * place;
        return digit;
    };
    // Places must go from large to small: 83456 leaves 23456, then 3456, and ends as "1:23:45".
    int minutes = take(60000);
    int tensOfSeconds = take(10000);
    int seconds = take(1000);
    int tenths = take(100);
    int hundredths = take(10);
    buffer = std::to_string(minutes) + ":" + std::to_string(tensOfSeconds) + std::to_string(seconds) + ":" +
             std::to_string(tenths) + std::to_string(hundredths);
}
