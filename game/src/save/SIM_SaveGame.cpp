#include "SIM_SaveGame.h"

#include "GDebugEngine.h"

bool SIM_SaveGame::AutoSave()
{
    GetDebug().DebugOut("Autosave skipped: games cannot be saved yet");
    return false;
}
