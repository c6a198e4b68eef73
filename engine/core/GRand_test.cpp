#include "GRand.h"

#include "GInterfaceRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>

// On glibc the C library's rand() follows the same algorithm, so it serves as the reference.
TEST(GRand, FollowsTheCLibrarySequenceForEverySeed)
{
    for (unsigned int seed : {0u, 1u, 2u, 12345u, 2147483647u, 4294967295u})
    {
        srand(seed);
        GSrand(seed);
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(GRand(), rand()) << "seed " << seed << " draw " << i;
    }
}

TEST(GRand, StaysInRangeAndRepeatsForTheSameSeed)
{
    GSrand(7);
    int first[100];
    for (int& v : first)
    {
        v = GRand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, G_RAND_MAX);
    }
    GSrand(7);
    for (int v : first)
        EXPECT_EQ(GRand(), v);
}


// The screens' stream has the same contract as the simulation's but its own state: drawing
// either leaves the other where it was.
TEST(GInterfaceRandom, FollowsTheSameSequenceWithoutTouchingTheSimulationsStream)
{
    GSrand(5);
    const GRandState simulation = GRandGetState();
    for (unsigned int seed : {1u, 12345u})
    {
        srand(seed);
        GInterfaceRandom::Srand(seed);
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(GInterfaceRandom::Rand(), rand()) << "seed " << seed << " draw " << i;
    }
    const GRandState after = GRandGetState();
    EXPECT_EQ(after.Index, simulation.Index);
    for (int i = 0; i < 34; ++i)
        EXPECT_EQ(after.Words[i], simulation.Words[i]);

    GInterfaceRandom::Srand(9);
    const int expected = GInterfaceRandom::Rand();
    GInterfaceRandom::Srand(9);
    for (int i = 0; i < 50; ++i)
        GRand();
    EXPECT_EQ(GInterfaceRandom::Rand(), expected);

    for (int i = 0; i < 200; ++i)
    {
        const float u = GInterfaceRandom::UnitFloat();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        const int c = GInterfaceRandom::Choice(7);
        ASSERT_GE(c, 0);
        ASSERT_LT(c, 7);
    }
    EXPECT_EQ(GInterfaceRandom::Choice(0), 0);
}
