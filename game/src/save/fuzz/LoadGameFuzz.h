#pragma once
// The fuzz entry of the saved-game loader, shared by the libFuzzer target and the test suite:
// whatever the bytes hold, the load refuses them or completes without touching memory it should
// not, and a game it accepted plays a turn and saves again.

#include "SIM_Gameplay.h"
#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"
#include "SIM_Simulation.h"

#include <cstddef>
#include <cstdint>
#include <string>

// True when the bytes were loaded as a game.
inline bool SIM_FuzzLoadGame(const uint8_t* data, size_t size)
{
    SIM_LoadGame& reader = SIM_GetLoadGame();
    reader.SaveName = "fuzz";
    if (!reader.ProcessGameText(std::string(reinterpret_cast<const char*>(data), size)) ||
        !SIM_GetSimulation().BInitialised)
        return false;
    SIM_GetGameplay().MultithreadNextTurn();
    (void)SIM_GetSaveGame().SaveToText();
    return true;
}
