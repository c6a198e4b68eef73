// Program entry. The window and the screens are not built yet: the program prepares the
// user folder and its logs, says so, and ends.
#include "APP_Game.h"
#include "GDebugEngine.h"

#include <cstdio>

int main(int argc, char** argv)
{
    APP_Game& game = GetGame();
    if (!game.InitDirectories())
        return 1; // reported, naming the folder
    GetDebug().Initialise(game.LogDirectory);
    GetDebug().Debug("Game version: %s", game.Version.c_str());
    printf("palvane %s: the game window is not built yet; logs are in %s/debug\n", game.Version.c_str(),
           game.LogDirectory.c_str());
    GetDebug().Shutdown();
    return 0;
}
