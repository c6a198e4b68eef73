#pragma once
// A worker job that runs until the test lets it go, for what must be refused while a job runs.

#include "SIM_ThreadManager.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace testsupport
{
class HeldJob
{
  public:
    // Starts the job under that name; false when the thread manager did not start it.
    static bool Start(const std::string& name)
    {
        Held() = true;
        return SIM_GetThreadManager().StartNewThread(
            [](void*)
            {
                while (Held())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return 0;
            },
            name, nullptr);
    }

    // Lets the job return and ends it.
    static void Release()
    {
        Held() = false;
        SIM_GetThreadManager().EndThread();
    }

  private:
    static std::atomic<bool>& Held()
    {
        static std::atomic<bool> held{false};
        return held;
    }
};
} // namespace testsupport
