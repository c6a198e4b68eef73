#pragma once
// Passes beside work that runs in real time: a job left running (`HoldJobs`), a thread of the
// test's own, a server's answer, OpenAL's mixing.

#include "UIHarness.h"

#include <chrono>
#include <functional>

namespace uitest
{
// Runs passes until the condition holds. How many passes such work lasts depends on how fast the
// machine is, so no count of passes bounds the wait: like testsupport::WaitUntil it is bounded by
// real time, only to turn a hang into a failure. Nothing checked after it may depend on how many
// passes it ran. Drawn as RunUntil draws: every pass, when asked.
inline bool RunUntilInRealTime(UIHarness& ui, const std::function<bool()>& condition,
                               UIHarness::Frames frames = UIHarness::Frames::NotDrawn,
                               UIHarness::Where caller = UIHarness::Where::current())
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!condition())
    {
        if (!ui.Running() || std::chrono::steady_clock::now() >= end)
            return condition();
        ui.StepFrames(1, frames, caller);
    }
    return true;
}
} // namespace uitest
