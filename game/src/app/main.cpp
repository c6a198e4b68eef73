// Program entry. The window and the screens are not built yet: the program prepares the
// user folder and its logs, says so, and ends.
#include "GDebugEngine.h"
#include "PlatformUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    const char* home = getenv("PALVANE_HOME");
    std::string userFolder =
        home && *home ? std::string(home) : PlatformUtils::GetUserPersonalDirectory() + "/palvane";
    std::error_code ec;
    std::filesystem::create_directories(userFolder, ec);
    GetDebug().Initialise(userFolder);
    GetDebug().DebugOut("palvane starting");
    printf("palvane %s: the game window is not built yet; logs are in %s/debug\n",
           GetDebug().GetBuildVersion().c_str(), userFolder.c_str());
    GetDebug().Shutdown();
    return 0;
}
