/*
 * Answers each call from SDL or, while Fixed is set, from one nanosecond count that Sleep and
 * Advance move forward and that both Ticks and Counter read, so the two agree.
 */
#include "GClock.h"

#include <SDL.h>

#include <atomic>
#include <cmath>

namespace
{
constexpr uint64_t FIXED_FREQUENCY = 1000000000ull; // nanoseconds

std::atomic<bool> Fixed{false};
std::atomic<uint64_t> FixedNanoseconds{0};
std::atomic<uint64_t> FixedSleeps{0};

uint64_t ToNanoseconds(double milliseconds)
{
    // Zero and negative times give 0, so the fixed clock cannot run backwards; 1.5 gives 1500000.
    return milliseconds > 0 ? static_cast<uint64_t>(std::llround(milliseconds * 1000000.0)) : 0;
}
} // namespace

uint32_t GClock::Ticks()
{
    if (Fixed)
        return static_cast<uint32_t>(FixedNanoseconds / 1000000ull);
    return SDL_GetTicks();
}

uint64_t GClock::Counter()
{
    if (Fixed)
        return FixedNanoseconds;
    return SDL_GetPerformanceCounter();
}

uint64_t GClock::Frequency()
{
    if (Fixed)
        return FIXED_FREQUENCY;
    return SDL_GetPerformanceFrequency();
}

void GClock::Sleep(double milliseconds)
{
    if (Fixed)
    {
        ++FixedSleeps;
        FixedNanoseconds += ToNanoseconds(milliseconds);
        return;
    }
    // Rounded up because SDL_Delay takes whole milliseconds: 0.2 waits 1, not 0.
    if (milliseconds > 0)
        SDL_Delay(static_cast<Uint32>(std::ceil(milliseconds)));
}

void GClock::SetFixed(bool fixed)
{
    // Switching on again while already fixed keeps the time and the sleep count.
    if (fixed && !Fixed)
    {
        FixedNanoseconds = static_cast<uint64_t>(SDL_GetTicks()) * 1000000ull;
        FixedSleeps = 0;
    }
    Fixed = fixed;
}

bool GClock::IsFixed()
{
    return Fixed;
}

void GClock::Advance(double milliseconds)
{
    if (Fixed)
        FixedNanoseconds += ToNanoseconds(milliseconds);
}

uint64_t GClock::FixedSleepCount()
{
    return FixedSleeps;
}
