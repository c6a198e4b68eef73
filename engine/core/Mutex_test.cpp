/*
 * Checks that the depth count follows successful locks and unlocks, including when a second thread
 * takes part. The mutex is recursive, so whether it is held can only be probed from another
 * thread. Helpers are waited for before their effects are checked.
 */
#include "Mutex.h"
#include "Thread.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// The new thread releases what it took, so the depth is unchanged afterwards.
bool TryLockElsewhere(Mutex& mutex)
{
    bool taken = false;
    std::thread other(
        [&]
        {
            taken = mutex.TryLock();
            if (taken)
                mutex.Unlock();
        });
    other.join();
    return taken;
}
} // namespace

TEST(Mutex, CountsDepthAndIsRecursive)
{
    Mutex mutex;
    EXPECT_EQ(mutex.Depth(), 0);
    mutex.Lock();
    EXPECT_EQ(mutex.Depth(), 1);
    EXPECT_TRUE(mutex.TryLock());
    EXPECT_EQ(mutex.Depth(), 2);
    EXPECT_FALSE(TryLockElsewhere(mutex));
    EXPECT_EQ(mutex.Depth(), 2);
    mutex.Unlock();
    EXPECT_EQ(mutex.Depth(), 1);
    EXPECT_FALSE(TryLockElsewhere(mutex)); // still held one level deep
    mutex.Unlock();
    EXPECT_EQ(mutex.Depth(), 0);
    EXPECT_TRUE(TryLockElsewhere(mutex));
    EXPECT_EQ(mutex.Depth(), 0);
}

TEST(Mutex, UnlockWithoutHoldingKeepsTheDepth)
{
    Mutex mutex;
    mutex.Unlock();
    EXPECT_EQ(mutex.Depth(), 0);
    mutex.Lock();
    // On an SDL thread, which frees its own error text when it ends.
    Thread other(
        "test-unlock",
        [](void* data)
        {
            static_cast<Mutex*>(data)->Unlock();
            return 0;
        },
        &mutex);
    // The refused unlock moves the depth from 1 to 0 and back, so it is read only after the thread
    // ends.
    other.Wait();
    EXPECT_EQ(mutex.Depth(), 1);
    mutex.Unlock();
    EXPECT_EQ(mutex.Depth(), 0);
}

TEST(Mutex, SerialisesTwoThreads)
{
    Mutex mutex;
    // Deliberately not atomic: only the mutex keeps increments from being lost.
    long counter = 0;
    auto work = [&]
    {
        for (int i = 0; i < 20000; ++i)
        {
            mutex.Lock();
            // A count lowered after the release could show 2 here.
            EXPECT_EQ(mutex.Depth(), 1);
            ++counter;
            mutex.Unlock();
        }
    };
    std::thread other(work);
    work();
    other.join();
    EXPECT_EQ(counter, 40000);
}
