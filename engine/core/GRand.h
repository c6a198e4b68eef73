#pragma once
// The game's own random generator with the C rand()/srand() contract: values 0 to 2^31-1,
// and the same sequence for the same seed on every machine. Every draw in the game that the
// C library generator would make comes from here instead.

constexpr int G_RAND_MAX = 2147483647;

void GSrand(unsigned int seed);
int GRand();
// count draws of GRand, in order, taken under one lock: for a caller that fills a table.
void GRandFill(int* values, int count);

// The generator's whole state, so that a game put back as it was also draws as it would have.
struct GRandState
{
    unsigned int Words[34] = {};
    int Index = 0;
};
GRandState GRandGetState();
void GRandSetState(const GRandState& state);

// The algorithm behind GRand, as a value of its own for a stream that must not share the
// simulation's state. Not locked: its owner locks it.
class GRandGenerator
{
  public:
    GRandGenerator() { Seed(1); }
    void Seed(unsigned int seed);
    // 0 to G_RAND_MAX.
    int Next();
    GRandState Get() const;
    void Set(const GRandState& state);

  private:
    unsigned int Step();

    // The last 34 words; Index points at the oldest.
    unsigned int State[34];
    int Index = 0;
};
