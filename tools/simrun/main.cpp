// simrun: plays a game of palvane without a screen and prints one line per turn.
#include "SimRun.h"

#include <cstdio>

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    SimRun::Arguments parsed;
    std::string error;
    if (!SimRun::Parse(arguments, parsed, error))
    {
        fprintf(stderr, "simrun: %s\n%s", error.c_str(), SimRun::Usage());
        return SimRun::EXIT_USAGE;
    }
    SimRun run;
    return run.Run(parsed, stdout);
}
