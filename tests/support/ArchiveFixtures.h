#pragma once
// Archives and text files for the file-service tests, made at test time by the real tools.

#include "TestSupport.h"

#include <string>
#include <unistd.h>

namespace testsupport
{
// Runs a command line of constant text with the given folder as the current folder, then
// returns to the previous one. True when it exits 0.
inline bool RunIn(const std::string& folder, const char* command)
{
    char* previous = getcwd(nullptr, 0);
    bool ok = chdir(folder.c_str()) == 0 && Run(command);
    if (previous)
    {
        if (chdir(previous) != 0)
            ok = false;
        free(previous);
    }
    return ok;
}
} // namespace testsupport
