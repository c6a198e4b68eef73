#pragma once
// The fuzz entry of the saved-game loader, shared by the libFuzzer target and the test suite:
// whatever the bytes hold, the load refuses them (the running game then stays as it was) or
// loads them whole, without touching memory it should not. Only the load runs, no turn: a
// well-formed input still copies the running game and rebuilds the model, so a sanitizer build
// tries about a hundred inputs a second.

#include "SIM_LoadGame.h"
#include "SIM_Simulation.h"

#include <cstddef>
#include <cstdint>
#include <string>

// True when the bytes were loaded as a game.
inline bool SIM_FuzzLoadGame(const uint8_t* data, size_t size)
{
    SIM_LoadGame& reader = SIM_GetLoadGame();
    reader.SaveName = "fuzz";
    return reader.ProcessGameText(std::string(reinterpret_cast<const char*>(data), size)) &&
           SIM_GetSimulation().BInitialised;
}
