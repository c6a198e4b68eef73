#pragma once
// The owner of the turn cycle. Only the turn counter, which the simulation reads for the
// year, is here so far.

#include <cstdint>

class SIM_Gameplay
{
  public:
    int32_t CurrentTurn = 0; // 0 at the start of a game, +1 per turn
};

SIM_Gameplay& SIM_GetGameplay();
