#include "SIM_ThreadManager.h"

#include "GDebugEngine.h"


SIM_ThreadManager::~SIM_ThreadManager()
{
    // A worker still running at exit is waited for rather than left to run into freed state.
    if (Worker)
        Worker->Wait();
}

bool SIM_ThreadManager::StartNewThread(JobFunction function, const std::string& name,
                                       CompletionFunction completion)
{
    if (BRunning)
    {
        // One job at a time: a second one would share the model with the first.
        GAssert(false, __FILE__, __LINE__, "!BRunning");
        GetDebug().Debug("%s thread refused: %s is still running", name.c_str(), Name.c_str());
        return false;
    }
    // EndThread has joined the last worker; one still here is joined before it is replaced.
    if (Worker)
        Worker->Wait();

    BRunning = true;
    Completion = completion;
    Name = name;
    if (!function || !LaunchWorker(function, name))
    {
        GError((name + " thread creation failure").c_str(), __FILE__, __LINE__);
        Name.clear();
        Completion = nullptr;
        BRunning = false;
        return false;
    }
    GetDebug().Debug("%s thread created OK", name.c_str());
    return true;
}

bool SIM_ThreadManager::LaunchWorker(JobFunction function, const std::string& name)
{
    Worker = std::make_unique<Thread>(name, function, nullptr);
    if (!Worker->IsValid())
    {
        Worker.reset();
        return false;
    }
    return true;
}

void SIM_ThreadManager::EndThread()
{
    GetDebug().Debug("%s thread Ended OK", Name.c_str());
    Name.clear();
    // The job has set its done flag as its last act, so the join waits only for its return.
    if (Worker)
        Worker->Wait();
    BRunning = false;
    CompletionFunction completion = Completion;
    Completion = nullptr;
    if (completion)
        completion();
}

void SIM_ThreadManager::AbandonThread()
{
    if (Worker)
        Worker->Wait();
}

SIM_ThreadManager& SIM_GetThreadManager()
{
    static SIM_ThreadManager manager;
    return manager;
}
