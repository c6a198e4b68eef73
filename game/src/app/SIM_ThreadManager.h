#pragma once
// Runs the long jobs (new game, next turn, load, save, update check) one at a time on a
// worker thread, so that the main thread keeps drawing. The screen that waits for a job
// learns of its end through a flag the job sets; its drawing step then calls EndThread on
// the main thread, which joins the worker and runs the job's completion there.

#include <atomic>
#include <memory>
#include <string>
#include <thread>

class SIM_ThreadManager
{
  public:
    using JobFunction = int (*)(void*);
    using CompletionFunction = void (*)();

    SIM_ThreadManager() = default;
    virtual ~SIM_ThreadManager();
    SIM_ThreadManager(const SIM_ThreadManager&) = delete;
    SIM_ThreadManager& operator=(const SIM_ThreadManager&) = delete;

    // True from a successful StartNewThread until EndThread.
    bool IsThreadRunning() const { return BRunning; }

    // Main thread. Starts the job on a new thread of that name; true when it runs. While a
    // job runs a second one is refused (reported, nothing started). A thread that cannot be
    // created is reported and leaves the manager idle, so no screen waits for it.
    bool StartNewThread(JobFunction function, const std::string& name, CompletionFunction completion);

    // Main thread, after the job has signalled its end: logs the end, joins the worker,
    // marks the manager idle and then runs the completion, which may start the next job.
    void EndThread();

    // Shut-down: waits until a job that has not been ended has returned. The job stays
    // marked as running until EndThread.
    void AbandonThread();

    const std::string& GetName() const { return Name; }

  protected:
    // Creates the worker running function(nullptr); false when the system cannot make one.
    virtual bool LaunchWorker(JobFunction function, const std::string& name);

  private:
    std::string Name;
    std::atomic<bool> BRunning{false};
    std::thread Worker;
    CompletionFunction Completion = nullptr;
};

SIM_ThreadManager& SIM_GetThreadManager();
