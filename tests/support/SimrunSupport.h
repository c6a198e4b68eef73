/*
 * Starts a child process with its standard output and error sent to two files, waits for it to
 * end, then hands back its exit code and both texts. The files have fixed names, so a second run
 * in the same folder replaces the first run's output.
 */
#pragma once
// Runs a program of the build (simrun at SIMRUN_PATH, or any other) the way a person would,
// its output captured in files of a test folder.

#include "TestSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace testsupport
{
struct SimrunResult
{
    // Stays -1 when the program could not be started.
    int Status = -1;
    std::string Out;
    std::string Err;
};

inline SimrunResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                               const TempFolder& folder)
{
    const std::string out = folder / "out.txt";
    const std::string err = folder / "err.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> all = {program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers refer into the strings of all, so all must be complete before this loop and
    // unchanged until the spawn.
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    SimrunResult result;
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0)
    {
        int status = 0;
        waitpid(pid, &status, 0);
        // An exit code of 3 gives 3; a child ended by a signal gives -1.
        result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.Out = ReadFile(out);
    result.Err = ReadFile(err);
    return result;
}

#ifdef SIMRUN_PATH
inline SimrunResult RunSimrun(const std::vector<std::string>& arguments, const TempFolder& folder)
{
    return RunProgram(SIMRUN_PATH, arguments, folder);
}
#endif
} // namespace testsupport
