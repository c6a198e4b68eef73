#pragma once
// A frame timer: milliseconds between updates from the high-resolution counter, with a
// speed multiplier and pause. It measures nothing until StartTimer. The owner reads
// TotalTime, FrameFactor and FrameTime directly after Update (and may set TotalTime).
//
// Two threads may use one timer (the worker advances the application's timer each turn while
// the main thread pauses it on focus changes): every operation holds the timer's lock, and
// GetTotalTime reads the total under it.

#include <cstdint>
#include <mutex>
#include <string>

class GTimer
{
  public:
    GTimer() = default;

    void StartTimer();
    // Measures the time since the last update; returns FrameTime. Changes nothing while paused.
    float Update();
    void PauseTimer();
    // Runs again from now: the paused time is not counted.
    void UnPauseTimer();
    void SetMultiplier(float factor)
    {
        std::lock_guard<std::mutex> guard(Lock);
        Multiplier = factor;
    }
    double GetTotalTime() const
    {
        std::lock_guard<std::mutex> guard(Lock);
        return TotalTime;
    }

    // "m:ss:hh": whole minutes, seconds as two digits, then tenths and hundredths of a second.
    static void FormatAsTime(std::string& buffer, double milliseconds);

    // Animations that step by the frame time never jump further than this after a stall.
    static constexpr float MAX_FRAME_TIME = 36.0f;

    float Multiplier = 1.0f;
    bool BPaused = true;
    double LastTickCount = 0;
    double TotalTime = 0;     // multiplier times milliseconds since StartTimer
    float FrameFactor = 0;    // last frame's milliseconds / 12, times the multiplier
    float FrameTime = 0;      // last frame's milliseconds, at most MAX_FRAME_TIME
    bool BUseCounter = false; // set by StartTimer; otherwise the coarse clock is used
    uint64_t CounterFrequency = 0;
    uint64_t LastCounter = 0;

  private:
    float UpdateLocked();

    mutable std::mutex Lock;
};
