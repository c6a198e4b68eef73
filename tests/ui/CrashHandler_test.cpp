// The crash handler in a child that faults while another of its threads holds the standard
// error stream's lock: it must not wait for that lock, and the child must die by the signal.
#include "TestSupport.h"
#include "app_sdlmain.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
__attribute__((no_sanitize("address", "undefined"), noinline)) void WriteThroughNull(volatile int* where)
{
    *where = 1;
}

std::atomic<bool> StandardErrorHeld{false};

void* HoldStandardError(void*)
{
    flockfile(stderr);
    StandardErrorHeld = true;
    for (;;)
        pause();
    return nullptr;
}

// Forks a child that installs the handler and faults once standard error is held; the child's
// status. The wait is bounded only so that a child that hangs fails the test instead of
// blocking it: a minute, far beyond any machine's speed (the child is killed after that).
int CrashChild(const std::string& folder)
{
    pid_t child = fork();
    if (child == 0)
    {
        InstallCrashHandler(folder);
        pthread_t holder;
        pthread_create(&holder, nullptr, HoldStandardError, nullptr);
        while (!StandardErrorHeld)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        volatile int* nowhere = nullptr;
        WriteThroughNull(nowhere);
        _exit(0);
    }
    int status = 0;
    for (int waited = 0; waited < 6000; ++waited)
    {
        if (waitpid(child, &status, WNOHANG) == child)
            return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ADD_FAILURE() << "the crashed child did not end by itself";
    return status;
}

TEST(CrashHandler, AFaultWritesTheLogAndEndsByTheSignalEvenWithStandardErrorLocked)
{
    testsupport::TempFolder folder;
    for (int crash = 0; crash < 2; ++crash)
    {
        int status = CrashChild(folder.Path);
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
        EXPECT_EQ(WTERMSIG(status), SIGSEGV);
        std::string log = testsupport::ReadFile(folder / "crash.log");
        const std::string header = "Crash Log: Palvane for Linux\n\n=====================\n==== STACK TRACE ====\n"
                                   "=====================\n\n";
        ASSERT_EQ(log.compare(0, header.size(), header), 0) << log;
        // A second crash replaces the first: one header, and stack lines after it.
        EXPECT_EQ(log.find("Crash Log", 1), std::string::npos);
        std::string stack = log.substr(header.size());
        EXPECT_GE(std::count(stack.begin(), stack.end(), '\n'), 2) << stack;
    }
}
} // namespace
