#include "SIM_ThreadManager.h"

#include "GDebugEngine.h"

#include <pthread.h>
#include <system_error>

SIM_ThreadManager::~SIM_ThreadManager()
{
    // A worker still running at exit is waited for rather than left to run into freed state.
    if (Worker.joinable())
        Worker.join();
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
    // EndThread has joined the last worker; assigning over one not joined would end the program.
    if (Worker.joinable())
        Worker.join();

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
    try
    {
        Worker = std::thread([function]() { function(nullptr); });
    }
    catch (const std::system_error& error)
    {
        GetDebug().Debug("Could not create thread %s: %s", name.c_str(), error.what());
        return false;
    }
    // Names longer than 15 characters are refused by the system; the name is only a debugging aid.
    pthread_setname_np(Worker.native_handle(), name.substr(0, 15).c_str());
    return true;
}

void SIM_ThreadManager::EndThread()
{
    GetDebug().Debug("%s thread Ended OK", Name.c_str());
    Name.clear();
    // The job has set its done flag as its last act, so the join waits only for its return.
    if (Worker.joinable())
        Worker.join();
    BRunning = false;
    CompletionFunction completion = Completion;
    Completion = nullptr;
    if (completion)
        completion();
}

void SIM_ThreadManager::AbandonThread()
{
    if (Worker.joinable())
        Worker.join();
}

SIM_ThreadManager& SIM_GetThreadManager()
{
    static SIM_ThreadManager manager;
    return manager;
}
