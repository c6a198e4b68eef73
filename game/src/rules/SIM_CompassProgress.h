#pragma once
// The current game's position on the political compass at every turn, saved with the game.

#include <cstdint>
#include <vector>

class SIM_CompassProgress
{
  public:
    struct Entry
    {
        int32_t Turn = 0;
        float Socialism = 0;
        float Liberalism = 0;
    };

    // Appends the current turn's position.
    void NextTurn();
    void Clear();

    std::vector<Entry> Entries; // in the order added
};

SIM_CompassProgress& SIM_GetCompassProgress();
