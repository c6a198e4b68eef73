#pragma once
// Waits for a worker job the way the loading screen's drawing step does each frame.

#include "APP_LoadingScreen.h"

#include <chrono>
#include <thread>

namespace testsupport
{
inline void WaitForJobEnd()
{
    while (!APP_GetLoadingScreen().NoticeJobEnd())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
} // namespace testsupport
