#pragma once
// Two streams of precomputed random numbers in [0, 1], filled from one seeded generator:
// the main stream (the model, the rules and some interface effects) and the interface
// stream (a few widgets). The same seed gives the same two sequences on every machine.
// A few operations draw from the generator directly instead.

#include "GRand.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class GRandom
{
  public:
    // Fills both streams with count numbers each: the generator's odd draws go to the main
    // stream, its even draws to the interface stream. A seed of -1 takes one from the clock.
    static void Init(int32_t count, int32_t seed);
    static void Close();

    // Main stream. Before Init each draw logs "Random not ready" and draws 0.
    static float RandUnitFloat();
    static float RandReal(float a, float b);
    static bool IsChance(float p);

    // Interface stream. Before Init each draw is 0.
    static float UIRandUnitFloat();
    static float UIRandReal(float a, float b);
    // 0 to n - 1 (a drawn 1 gives n - 1); 0 when n <= 0.
    static int UIRandomChoice(int n);
    static bool UIIsChance(float p);

    // Straight from the generator, not from the streams.
    // 0 to n - 1 (a drawn 1 gives n - 1); 0 when n <= 0.
    static int RandomChoice(int n);
    static float TrueRandomUnitFloat();
    static float TrueRandReal(float a, float b);

    // 31 digits, each 0 to 8, from 32 interface draws.
    static std::string GetRandomNumberString();

    // Where every stream stands: the seed the streams were filled from, the two precalculated
    // streams and the generator behind them.
    struct Position
    {
        int32_t Seed = 0;
        int32_t Simulation = 0;
        int32_t UI = 0;
        GRandState Generator;
    };
    static Position GetPosition();
    // Fills the streams again first when they were filled from another seed since.
    static void SetPosition(const Position& position);

  private:
    using Stream = std::unique_ptr<std::atomic<float>[]>;
    static float Next(const Stream& stream, std::atomic<int32_t>& index);

    // Both threads draw without a lock: each draw is one indivisible read-and-advance of
    // the index, which always stays within the stream.
    static inline Stream PPrecalculatedUnitFloats;
    static inline Stream PPrecalculatedUIUnitFloats;
    static inline std::atomic<int32_t> PrecalcIndex{0};
    static inline std::atomic<int32_t> NumRandoms{0};
    static inline std::atomic<int32_t> PrecalcUIIndex{0};
    static inline std::atomic<bool> Precalced{false};
    static inline std::atomic<int32_t> Seed{0}; // as used, a clock's seed included
};
