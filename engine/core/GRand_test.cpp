#include "GRand.h"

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
