#pragma once
// The screens' own random stream: icon layout, particles, fireworks, shuffled messages and
// quotes, any effect. It has the generator's rand()/srand() contract but a state of its own,
// seeded at start-up, so that what a screen draws (and how often, at what window size) never
// moves the simulation's stream: a game's course depends on its seed and the player alone.

#include "GRand.h"

class GInterfaceRandom
{
  public:
    // srand(): the same seed gives the same sequence.
    static void Srand(unsigned int seed);
    // rand(): 0 to G_RAND_MAX.
    static int Rand();

    // 0 to 1, both ends included.
    static float UnitFloat();
    static float Real(float a, float b);
    // 0 to n - 1; 0 when n <= 0.
    static int Choice(int n);

    // Where the stream stands, for a caller that must know whether it was drawn.
    static GRandState GetState();
    static void SetState(const GRandState& state);
};
