/*
 * Checks that the worker-thread manager runs one job at a time, joins it, and runs its completion
 * on the main thread. The fixture gives each test its own debug folder and a fresh record, which
 * the plain job functions reach through a file-wide pointer. Jobs mark the loading screen done,
 * and the tests pump that screen's end-of-job step, which leads to EndThread, the join and the
 * completion. The manager and the loading screen are shared by the whole process, so teardown must
 * leave both idle for the next test.
 */
#include "APP_LoadingScreen.h"
#include "GDebugEngine.h"
#include "SIM_ThreadManager.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using testsupport::ReadFile;
using testsupport::TempFolder;

namespace
{
// What the jobs of one test did, shared with the worker through atomics only.
struct Record
{
    std::atomic<bool> Release{false}; // the main thread lets the job finish
    std::atomic<int> JobRuns{0};
    std::atomic<bool> JobReturned{false};
    std::thread::id CompletionThread; // written and read on the main thread
    int Completions = 0;
    bool SecondStarted = false;
};
// Jobs and completions are plain function pointers and the worker passes nullptr, so they cannot
// capture the fixture. Set before a worker starts and cleared after it is joined.
Record* Current = nullptr;

int WaitingJob(void*)
{
    while (!Current->Release)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++Current->JobRuns;
    APP_GetLoadingScreen().MarkJobDone(); // the job's last act
    // Keeps the worker alive 20 ms past its done mark, so an end step that did not join would find
    // JobReturned still false.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Current->JobReturned = true;
    return 0;
}

int QuickJob(void*)
{
    ++Current->JobRuns;
    APP_GetLoadingScreen().MarkJobDone();
    return 0;
}

void CountCompletion()
{
    Current->CompletionThread = std::this_thread::get_id();
    ++Current->Completions;
}

void StartSecondJob()
{
    ++Current->Completions;
    // Accepted only because EndThread clears BRunning and its stored completion before calling
    // this one.
    Current->SecondStarted = SIM_GetThreadManager().StartNewThread(QuickJob, "Second", CountCompletion);
}

// Stands in for the system refusing a new thread.
class RefusingThreadManager : public SIM_ThreadManager
{
  protected:
    bool LaunchWorker(JobFunction, const std::string&) override { return false; }
};

class ThreadManagerTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        GetDebug().Initialise(Folder.Path);
        Current = &Jobs;
    }
    void TearDown() override
    {
        // A test that stopped early may leave WaitingJob looping, and the join below would then
        // never return.
        Jobs.Release = true;
        SIM_GetThreadManager().AbandonThread();
        // AbandonThread joins but leaves the job marked running. EndThread clears that and may run
        // a completion that uses Current, so Current is reset only afterwards.
        if (SIM_GetThreadManager().IsThreadRunning())
            SIM_GetThreadManager().EndThread();
        APP_GetLoadingScreen().BThreadDone = false;
        Current = nullptr;
        GetDebug().Shutdown();
    }
    // Runs the loading screen's end-of-job step, as its frames would, until the job has ended.
    bool PumpUntilEnded()
    {
        // 5000 passes of at least 1 ms each give a stuck job about five seconds before the test
        // fails instead of hanging.
        for (int frame = 0; frame < 5000; ++frame)
        {
            if (APP_GetLoadingScreen().NoticeJobEnd())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    std::string Log() { return ReadFile(Folder / "debug/debug.txt"); }
    std::string Errors() { return ReadFile(Folder / "debug/errors.txt"); }

    TempFolder Folder;
    Record Jobs;
};
} // namespace

TEST_F(ThreadManagerTest, OneJobAtATimeEndedAndCompletedOnTheMainThread)
{
    SIM_ThreadManager& manager = SIM_GetThreadManager();
    EXPECT_FALSE(manager.IsThreadRunning());
    ASSERT_TRUE(manager.StartNewThread(WaitingJob, "New Game", CountCompletion));
    EXPECT_TRUE(manager.IsThreadRunning());
    EXPECT_NE(Log().find("New Game thread created OK"), std::string::npos);

    // A second request while the first runs (next turn pressed twice) starts nothing.
    EXPECT_FALSE(manager.StartNewThread(QuickJob, "Next Turn", CountCompletion));
    EXPECT_TRUE(manager.IsThreadRunning());
    EXPECT_EQ(manager.GetName(), "New Game");
    EXPECT_NE(Errors().find("!BRunning"), std::string::npos);
    EXPECT_EQ(Log().find("Next Turn thread created OK"), std::string::npos);

    // The job is still held by Release, so its done mark cannot come before this set-up.
    APP_GetLoadingScreen().Initialise(nullptr, nullptr);
    Jobs.Release = true;
    ASSERT_TRUE(PumpUntilEnded());
    // EndThread joined the worker: the job had returned before the manager went idle.
    EXPECT_TRUE(Jobs.JobReturned);
    EXPECT_EQ(Jobs.JobRuns, 1);
    EXPECT_FALSE(manager.IsThreadRunning());
    EXPECT_EQ(manager.GetName(), "");
    EXPECT_EQ(Jobs.Completions, 1);
    EXPECT_EQ(Jobs.CompletionThread, std::this_thread::get_id());
    EXPECT_TRUE(APP_GetLoadingScreen().BReady);
    std::string log = Log();
    EXPECT_LT(log.find("Thread finish detected by loading screen"), log.find("New Game thread Ended OK"));
    EXPECT_LT(log.find("New Game thread Ended OK"), log.find("Setting loading screen ready"));
}

TEST_F(ThreadManagerTest, ACompletionMayStartTheNextJob)
{
    SIM_ThreadManager& manager = SIM_GetThreadManager();
    ASSERT_TRUE(manager.StartNewThread(QuickJob, "First", StartSecondJob));
    ASSERT_TRUE(PumpUntilEnded());
    EXPECT_TRUE(Jobs.SecondStarted);
    EXPECT_TRUE(manager.IsThreadRunning());
    EXPECT_EQ(manager.GetName(), "Second");
    ASSERT_TRUE(PumpUntilEnded());
    // QuickJob ran once under each name; the two completions are StartSecondJob and then
    // CountCompletion.
    EXPECT_EQ(Jobs.JobRuns, 2);
    EXPECT_EQ(Jobs.Completions, 2);
    EXPECT_FALSE(manager.IsThreadRunning());
}

TEST_F(ThreadManagerTest, AbandonWaitsForTheJobAndReturnsAtOnceWhenIdle)
{
    SIM_ThreadManager& manager = SIM_GetThreadManager();
    manager.AbandonThread(); // nothing to wait for
    ASSERT_TRUE(manager.StartNewThread(WaitingJob, "Load Game", nullptr));
    // The main thread is about to block in the join, so another thread has to release the job.
    std::thread releaser(
        []
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            Current->Release = true;
        });
    manager.AbandonThread();
    EXPECT_TRUE(Jobs.JobReturned);
    // Abandoning leaves the job marked running until it is ended.
    EXPECT_TRUE(manager.IsThreadRunning());
    releaser.join();
    // The worker is already joined, so EndThread skips the join, and the null completion, and just
    // marks the manager idle.
    ASSERT_TRUE(PumpUntilEnded());
    EXPECT_FALSE(manager.IsThreadRunning());
    manager.AbandonThread();
}

TEST_F(ThreadManagerTest, AThreadThatCannotBeCreatedLeavesTheManagerIdle)
{
    // A separate manager, so the refused launch never touches the shared one.
    RefusingThreadManager manager;
    EXPECT_FALSE(manager.StartNewThread(QuickJob, "Save Game", CountCompletion));
    EXPECT_FALSE(manager.IsThreadRunning());
    EXPECT_EQ(manager.GetName(), "");
    EXPECT_NE(Errors().find("Save Game thread creation failure"), std::string::npos);
    EXPECT_EQ(Jobs.JobRuns, 0);
    EXPECT_EQ(Jobs.Completions, 0);
}
