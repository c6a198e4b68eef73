/*
 * Produces the sequence from a ring of 34 words: Seed fills it and runs it in, Step replaces the
 * oldest word with the sum of two others, and Next returns that sum without its lowest bit. The
 * free functions share one generator and hold GeneratorLock for the whole call, so no other
 * thread's draw can split a GRandFill block.
 */
#include "GRand.h"

#include <cstdint>
#include <mutex>

// Additive lagged-Fibonacci generator (lags 31 and 3) seeded by a Lehmer sequence: the
// classic "random" algorithm whose sequence C libraries commonly use for rand().
void GRandGenerator::Seed(unsigned int seed)
{
    int32_t r[34];
    // Zero would stay zero through every multiplication below, so 1 takes its place.
    r[0] = static_cast<int32_t>(seed == 0 ? 1 : seed);
    for (int i = 1; i < 31; ++i)
    {
        // Schrage's method: 16807 * r mod (2^31 - 1) without overflow.
        int64_t hi = r[i - 1] / 127773;
        int64_t lo = r[i - 1] % 127773;
        int64_t word = 16807 * lo - 2836 * hi;
        if (word < 0)
            word += 2147483647;
        r[i] = static_cast<int32_t>(word);
    }
    for (int i = 31; i < 34; ++i)
        r[i] = r[i - 31];
    for (int i = 0; i < 34; ++i)
        State[i] = static_cast<uint32_t>(r[i]);
    Index = 0;
    // These 310 steps are discarded; any other number would shift the whole sequence.
    for (int i = 34; i < 344; ++i)
        Step();
}

int GRandGenerator::Next()
{
    return static_cast<int>(Step() >> 1);
}

GRandState GRandGenerator::Get() const
{
    GRandState state;
    for (int i = 0; i < 34; ++i)
        state.Words[i] = State[i];
    state.Index = Index;
    return state;
}

void GRandGenerator::Set(const GRandState& state)
{
    for (int i = 0; i < 34; ++i)
        State[i] = state.Words[i];
    // An index outside the ring would make Step reach past State, so it falls back to 0.
    Index = state.Index >= 0 && state.Index < 34 ? state.Index : 0;
}

unsigned int GRandGenerator::Step()
{
    // Index is within 0..33: each place wraps with one subtraction rather than a division.
    const auto wrap = [](int place) { return place >= 34 ? place - 34 : place; };
    // Index stands at the word 34 back, so these are the words 31 and 3 back: for Index 5, places
    // 8 and 2. The unsigned sum wraps modulo 2^32.
    uint32_t value = State[wrap(Index + 3)] + State[wrap(Index + 31)];
    State[Index] = value;
    Index = wrap(Index + 1);
    return value;
}

namespace
{
std::mutex GeneratorLock;

GRandGenerator& Generator()
{
    static GRandGenerator generator;
    return generator;
}
} // namespace

void GSrand(unsigned int seed)
{
    std::lock_guard<std::mutex> guard(GeneratorLock);
    Generator().Seed(seed);
}

int GRand()
{
    std::lock_guard<std::mutex> guard(GeneratorLock);
    return Generator().Next();
}

void GRandFill(int* values, int count)
{
    std::lock_guard<std::mutex> guard(GeneratorLock);
    GRandGenerator& generator = Generator();
    // Calls Next rather than GRand, which would lock the held mutex again.
    for (int i = 0; i < count; ++i)
        values[i] = generator.Next();
}

GRandState GRandGetState()
{
    std::lock_guard<std::mutex> guard(GeneratorLock);
    return Generator().Get();
}

void GRandSetState(const GRandState& state)
{
    std::lock_guard<std::mutex> guard(GeneratorLock);
    Generator().Set(state);
}
