#pragma once
// The program's one clock: every timer (GTimer, PlatformUtils::GetTicks, the random seed from
// the clock, the frame's pacing) reads time here and sleeps through here. Normally it is
// SDL's clock. A test can switch it to a fixed clock that stands still until it is advanced,
// and on which a sleep advances it by exactly the time asked instead of waiting, so that two
// runs see the same times.

#include <cstdint>

class GClock
{
  public:
    // Milliseconds since the clock started (SDL_GetTicks's measure).
    static uint32_t Ticks();
    // The high-resolution counter and its ticks per second.
    static uint64_t Counter();
    static uint64_t Frequency();
    // Waits the given milliseconds; on the fixed clock it advances it instead.
    static void Sleep(double milliseconds);

    // Switches to the fixed clock, starting at the real clock's present time, or back.
    static void SetFixed(bool fixed);
    static bool IsFixed();
    // Moves the fixed clock forward; nothing on the real clock.
    static void Advance(double milliseconds);
    // How many sleeps the fixed clock has taken, and how long in all (milliseconds).
    static uint64_t FixedSleepCount();
};
