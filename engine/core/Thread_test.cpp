/*
 * Checks that a Thread hands its data to the function, that Wait may be repeated, and that
 * destroying the object leaves the function running, with the atomics of a Job showing its
 * progress.
 */
#include "Thread.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>

namespace
{
struct Job
{
    std::atomic<int> Runs{0};
    std::atomic<bool> Release{true};
};

int RunJob(void* data)
{
    Job* job = static_cast<Job*>(data);
    while (!job->Release)
        SDL_Delay(1);
    SDL_Delay(20);
    ++job->Runs;
    return 0;
}
} // namespace

TEST(Thread, RunsTheFunctionWithItsDataAndWaits)
{
    Job job;
    Thread thread("test-worker", RunJob, &job);
    thread.Wait();
    EXPECT_EQ(job.Runs, 1);
    thread.Wait(); // nothing left to wait for
    EXPECT_EQ(job.Runs, 1);
}

TEST(Thread, DestroyingTheObjectLeavesTheThreadRunning)
{
    Job job;
    // Holds RunJob in its loop, so Runs is still 0 after the scope ends.
    job.Release = false;
    {
        Thread thread("test-detached", RunJob, &job);
    }
    EXPECT_EQ(job.Runs, 0);
    job.Release = true;
    for (int i = 0; i < 5000 && job.Runs == 0; ++i)
        SDL_Delay(1);
    EXPECT_EQ(job.Runs, 1);
}
