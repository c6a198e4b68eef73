/*
 * Serves random floats from two precalculated streams, one for the simulation and one for the
 * interface, and direct draws from the generator behind GRand. Init seeds that generator and fills
 * both streams from it; stream draws then only advance an index that wraps round, while the True
 * draws and RandomChoice move the generator itself. A saved position therefore holds no stream
 * values: the seed and the length are enough to rebuild them.
 */
#include "GRandom.h"

#include "GDebugEngine.h"
#include "GRand.h"

#include "GClock.h"

#include <algorithm>

namespace
{
float UnitFloat(int value)
{
    // 2^-31: the largest generator values round up to exactly 1 as a float.
    return static_cast<float>(value) * (1.0f / 2147483648.0f);
}

int ChoiceBelow(int n, float u)
{
    if (n <= 0)
        return 0;
    // With u at exactly 1 the product reaches n: for n = 9 it gives 9, brought back to 8, while u
    // = 0.5 gives 4.
    int choice = static_cast<int>(static_cast<float>(n) * u);
    return choice < n ? choice : n - 1;
}
} // namespace

void GRandom::Init(int32_t count, int32_t seed)
{
    if (seed == -1)
    {
        double milliseconds = static_cast<double>(GClock::Counter()) /
                              static_cast<double>(GClock::Frequency()) * 1000.0;
        // Narrowed by way of 64 bits, because converting a double too large for 32 bits directly
        // is undefined; the low 32 bits are kept.
        seed = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(milliseconds)));
    }
    GSrand(static_cast<unsigned int>(seed));
    Seed = seed;

    // A new game reseeds while the main thread may still be drawing for its effects, so
    // streams of an unchanged length are refilled in place rather than freed.
    if (count != NumRandoms || !PPrecalculatedUnitFloats)
    {
        Close();
        // The generator is seeded by now, but without streams RandUnitFloat reports an error and
        // returns 0.
        if (count <= 0)
            return;
        PPrecalculatedUnitFloats = std::make_unique<std::atomic<float>[]>(count);
        PPrecalculatedUIUnitFloats = std::make_unique<std::atomic<float>[]>(count);
    }
    // The two streams take the draws in turn, as before; drawn a block at a time under one lock.
    constexpr int32_t BLOCK = 256;
    int draws[2 * BLOCK];
    for (int32_t start = 0; start < count; start += BLOCK)
    {
        const int32_t n = std::min(BLOCK, count - start);
        GRandFill(draws, 2 * n);
        for (int32_t i = 0; i < n; ++i)
        {
            PPrecalculatedUnitFloats[start + i].store(UnitFloat(draws[2 * i]), std::memory_order_relaxed);
            PPrecalculatedUIUnitFloats[start + i].store(UnitFloat(draws[2 * i + 1]), std::memory_order_relaxed);
        }
    }
    PrecalcIndex = 0;
    PrecalcUIIndex = 0;
    NumRandoms = count;
    Precalced = true;
}

void GRandom::Close()
{
    Precalced = false;
    NumRandoms = 0;
    PrecalcIndex = 0;
    PrecalcUIIndex = 0;
    PPrecalculatedUnitFloats.reset();
    PPrecalculatedUIUnitFloats.reset();
}

float GRandom::Next(const Stream& stream, std::atomic<int32_t>& index)
{
    int32_t count = NumRandoms;
    if (count <= 0 || !stream)
        return 0;
    int32_t current = index.load(std::memory_order_relaxed);
    int32_t slot, next;
    do
    {
        // An index set by SetPosition may lie outside the stream and then restarts at 0. With 4
        // values, index 3 reads slot 3 and leaves 0 behind. When another thread moves the index
        // first, the exchange reloads current and the loop works out the slot again.
        slot = current >= 0 && current < count ? current : 0;
        next = slot + 1 < count ? slot + 1 : 0;
    } while (!index.compare_exchange_weak(current, next, std::memory_order_relaxed));
    return stream[slot].load(std::memory_order_relaxed);
}

float GRandom::RandUnitFloat()
{
    if (!Precalced)
    {
        GetDebug().ErrorOut("Random not ready");
        return 0;
    }
    return Next(PPrecalculatedUnitFloats, PrecalcIndex);
}

float GRandom::RandReal(float a, float b)
{
    return (b - a) * RandUnitFloat() + a;
}

bool GRandom::IsChance(float p)
{
    // The comparison is strict, so a p of 0 fails even on a draw of 0.
    return p > RandUnitFloat();
}

float GRandom::UIRandUnitFloat()
{
    return Next(PPrecalculatedUIUnitFloats, PrecalcUIIndex);
}

float GRandom::UIRandReal(float a, float b)
{
    return (b - a) * UIRandUnitFloat() + a;
}

int GRandom::UIRandomChoice(int n)
{
    // The draw is made before ChoiceBelow looks at n, so even n <= 0 moves the stream on.
    return ChoiceBelow(n, UIRandUnitFloat());
}

bool GRandom::UIIsChance(float p)
{
    return p > UIRandUnitFloat();
}

int GRandom::RandomChoice(int n)
{
    return ChoiceBelow(n, TrueRandomUnitFloat());
}

float GRandom::TrueRandomUnitFloat()
{
    return UnitFloat(GRand());
}

float GRandom::TrueRandReal(float a, float b)
{
    return (b - a) * TrueRandomUnitFloat() + a;
}

std::string GRandom::GetRandomNumberString()
{
    std::string digits;
    for (int i = 0; i < 32; ++i)
    {
        int digit = UIRandomChoice(9);
        // The 32nd draw is taken but not written, so the stream moves on by 32.
        if (i < 31)
            digits += static_cast<char>('0' + digit);
    }
    return digits;
}

GRandom::Position GRandom::GetPosition()
{
    return {Seed.load(), PrecalcIndex.load(), PrecalcUIIndex.load(), GRandGetState()};
}

void GRandom::SetPosition(const Position& position)
{
    // Init has to come first: it resets both indexes and moves the generator, which the lines
    // below then put in place. With the same seed the streams are kept as they are.
    if (Precalced && position.Seed != Seed)
        Init(NumRandoms, position.Seed);
    PrecalcIndex = position.Simulation;
    PrecalcUIIndex = position.UI;
    GRandSetState(position.Generator);
}
