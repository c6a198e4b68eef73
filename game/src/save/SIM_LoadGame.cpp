#include "SIM_LoadGame.h"

#include "GDebugEngine.h"

void SIM_LoadGame::AutoLoad()
{
    GetDebug().DebugOut("Autoload skipped: games cannot be loaded yet");
}
