/*
 * Passes seeding, draws and state calls to one process-wide generator under a lock of its own. The
 * scaled draws go through Rand and must not take StreamLock themselves, since one thread cannot
 * lock it twice.
 */
#include "GInterfaceRandom.h"

#include <mutex>

namespace
{
std::mutex StreamLock;

GRandGenerator& Stream()
{
    // Built on first use and seeded with 1 by its constructor, so draws made before Srand repeat
    // too.
    static GRandGenerator generator;
    return generator;
}
} // namespace

void GInterfaceRandom::Srand(unsigned int seed)
{
    std::lock_guard<std::mutex> guard(StreamLock);
    Stream().Seed(seed);
}

int GInterfaceRandom::Rand()
{
    std::lock_guard<std::mutex> guard(StreamLock);
    return Stream().Next();
}

float GInterfaceRandom::UnitFloat()
{
    // 2^-31, as the simulation's streams scale their draws.
    return static_cast<float>(Rand()) * (1.0f / 2147483648.0f);
}

float GInterfaceRandom::Real(float a, float b)
{
    return (b - a) * UnitFloat() + a;
}

int GInterfaceRandom::Choice(int n)
{
    if (n <= 0)
        return 0;
    return Rand() % n;
}

GRandState GInterfaceRandom::GetState()
{
    std::lock_guard<std::mutex> guard(StreamLock);
    return Stream().Get();
}

void GInterfaceRandom::SetState(const GRandState& state)
{
    std::lock_guard<std::mutex> guard(StreamLock);
    Stream().Set(state);
}
