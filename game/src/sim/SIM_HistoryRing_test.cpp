// A neuron's record kept as a ring reads the same by index and as an array, whatever the turn,
// as the array shifted every turn read.

#include "SIM_HistoryRing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
constexpr int SLOTS = 5;

// The record an array shifted by one each turn would hold.
std::vector<int> Shifted(int pushes)
{
    std::vector<int> slots(SLOTS, 0);
    for (int value = 1; value <= pushes; ++value)
    {
        std::rotate(slots.rbegin(), slots.rbegin() + 1, slots.rend());
        slots[0] = value;
    }
    return slots;
}

TEST(HistoryRingTest, ReadsAsTheShiftedArrayByIndexAndAsAnArrayAtEveryTurn)
{
    // Past one lap and into the next, so that every start of the ring is met.
    for (int pushes = 0; pushes <= 2 * SLOTS + 1; ++pushes)
    {
        SIM_HistoryRing<int, SLOTS> ring;
        for (int value = 1; value <= pushes; ++value)
            ring.Push(value);
        const std::vector<int> expected = Shifted(pushes);
        for (int i = 0; i < SLOTS; ++i)
            EXPECT_EQ(ring[i], expected[static_cast<size_t>(i)]) << pushes << " pushes, slot " << i;
        const SIM_HistoryRing<int, SLOTS>& shown = ring;
        const int* array = shown; // as the save reads it
        EXPECT_EQ(std::vector<int>(array, array + SLOTS), expected) << pushes;
        // Put in order, it goes on as before.
        ring.Push(100);
        EXPECT_EQ(ring[0], 100);
        EXPECT_EQ(ring[1], expected[0]);
        EXPECT_EQ(std::vector<int>(ring.begin(), ring.end())[SLOTS - 1], expected[SLOTS - 2]);
    }
}

TEST(HistoryRingTest, WritesByIndexAndThroughTheArrayLandWhereTheyAreRead)
{
    SIM_HistoryRing<float, SLOTS> ring;
    for (int value = 1; value <= 3; ++value)
        ring.Push(static_cast<float>(value));
    // A load writes slot by slot into a ring that has turned.
    for (int i = 0; i < SLOTS; ++i)
        ring[i] = static_cast<float>(10 + i);
    ring.Push(9);
    EXPECT_EQ(ring[0], 9.0f);
    EXPECT_EQ(ring[1], 10.0f);
    EXPECT_EQ(ring[SLOTS - 1], 13.0f);
    // A fill and a copy through begin and end, as the set-up and the tests do.
    std::fill(std::begin(ring), std::end(ring), 0.5f);
    ring.Push(1);
    EXPECT_EQ(ring[0], 1.0f);
    EXPECT_EQ(ring[SLOTS - 1], 0.5f);
}
} // namespace
