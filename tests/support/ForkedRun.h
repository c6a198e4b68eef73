#pragma once
// Runs part of a test in a forked copy of the test program and brings back what it sent, so
// that nothing the copy finds passes unseen: every check that failed in it (on any of its
// threads) fails the calling test again at its own file and line, and a copy that dies, ends
// with a status its checks do not explain (a sanitizer's report) or ends before it sent its
// result fails the test too. The copy ends with the test program, however that ends.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport
{
// What a copy brought back.
struct ForkedResult
{
    bool BSent = false; // whether the copy sent a result (empty where its body threw)
    std::string Sent;
    // It sent its result and ended as it should: with status 0, or with CHECKS_FAILED after
    // sending those checks.
    bool BEndedWell = false;
};

namespace forked
{
// The status of a copy whose only fault is the failed checks it sent.
inline constexpr int CHECKS_FAILED = 3;

// The copy sends its result and each failed check as fields: a byte count, then the bytes.
inline bool SendField(int fd, const std::string& text)
{
    const uint64_t size = text.size();
    std::string field(reinterpret_cast<const char*>(&size), sizeof size);
    field += text;
    for (size_t done = 0; done < field.size();)
    {
        const ssize_t written = write(fd, field.data() + done, field.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += size_t(written);
    }
    return true;
}

inline bool TakeField(const std::string& data, size_t& at, std::string& text)
{
    uint64_t size = 0;
    if (data.size() - at < sizeof size)
        return false;
    std::memcpy(&size, data.data() + at, sizeof size);
    at += sizeof size;
    if (data.size() - at < size)
        return false;
    text.assign(data, at, size_t(size));
    at += size_t(size);
    return true;
}

inline std::string ReadAll(int fd)
{
    std::string data;
    char buffer[65536];
    for (;;)
    {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return data;
        data.append(buffer, size_t(got));
    }
}

// In the copy: runs the body with its checks caught (an exception counts as a failed check),
// sends its result and the failed checks, and hands the status to end with to `end`.
[[noreturn]] inline void RunAsCopy(int out, pid_t parent, const std::function<std::string()>& body,
                                   void (*end)(int status))
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(EXIT_FAILURE);
    ::testing::TestPartResultArray checks;
    std::string result, thrown;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &checks);
        try
        {
            result = body();
        }
        catch (const std::exception& error)
        {
            thrown = std::string("exception: ") + error.what();
        }
        catch (...)
        {
            thrown = "an exception";
        }
    }
    // A body that threw sends an empty result, so that its checks still follow in their place.
    bool sent = SendField(out, result);
    int failed = 0;
    auto sendCheck = [&](const std::string& file, int line, const std::string& message)
    {
        ++failed;
        sent =
            sent && SendField(out, file) && SendField(out, std::to_string(line)) && SendField(out, message);
    };
    if (!thrown.empty())
        sendCheck("", -1, thrown);
    for (int i = 0; i < checks.size(); ++i)
    {
        const ::testing::TestPartResult& check = checks.GetTestPartResult(i);
        if (check.failed())
            sendCheck(check.file_name() ? check.file_name() : "", check.line_number(), check.message());
    }
    close(out);
    std::fflush(nullptr);
    const int status = !sent ? EXIT_FAILURE : failed > 0 ? CHECKS_FAILED : EXIT_SUCCESS;
    end(status);
    _exit(status);
}
} // namespace forked

// Runs the body in a copy of this process and returns what it returned. `who` names the copy in
// the failures ("in the child:", "the child died of signal 6"). Once the copy has sent its
// result and checks, `end` ends it with the status given; the caller's ending decides whether
// the copy's exit handlers (and so LeakSanitizer's check at exit) run.
inline ForkedResult RunForked(const std::string& who, const std::function<std::string()>& body,
                              void (*end)(int status))
{
    ForkedResult outcome;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
    {
        ADD_FAILURE() << who << ": no pipe: " << std::strerror(errno);
        return outcome;
    }
    // What waits in the buffers would be written again by the copy.
    std::fflush(nullptr);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0)
    {
        close(out[0]);
        forked::RunAsCopy(out[1], parent, body, end);
    }
    close(out[1]);
    if (child < 0)
    {
        close(out[0]);
        ADD_FAILURE() << who << ": not copied: " << std::strerror(errno);
        return outcome;
    }
    const std::string data = forked::ReadAll(out[0]);
    close(out[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }

    size_t at = 0;
    outcome.BSent = forked::TakeField(data, at, outcome.Sent);
    int failed = 0;
    std::string file, line, message;
    while (forked::TakeField(data, at, file) && forked::TakeField(data, at, line) &&
           forked::TakeField(data, at, message))
    {
        ++failed;
        if (file.empty())
            ADD_FAILURE() << "in " << who << ":\n" << message;
        else
            ADD_FAILURE_AT(file.c_str(), std::atoi(line.c_str())) << "in " << who << ":\n" << message;
    }
    // A copy that ended before it sent its result ended early, whatever its status says.
    const bool explained =
        WIFEXITED(status) &&
        (WEXITSTATUS(status) == EXIT_SUCCESS || (WEXITSTATUS(status) == forked::CHECKS_FAILED && failed > 0));
    outcome.BEndedWell = explained && outcome.BSent;
    if (outcome.BEndedWell)
        return outcome;
    if (WIFSIGNALED(status))
        ADD_FAILURE() << who << " died of signal " << WTERMSIG(status) << " (" << strsignal(WTERMSIG(status))
                      << "); its report is above";
    else if (!explained)
        ADD_FAILURE() << who << " exited with status " << WEXITSTATUS(status) << "; its report is above";
    else
        ADD_FAILURE() << who << " ended without sending its result";
    return outcome;
}
} // namespace testsupport
