// A voter's short lists kept inside it keep their items and their order as they move to the heap
// and back.

#include "SIM_InlineList.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct Change
{
    bool Join = false;
    int Group = 0;
};

TEST(InlineListTest, KeepsItsItemsInOrderPastItsRoomAndBack)
{
    SIM_InlineList<Change, 3> list;
    for (int round = 0; round < 2; ++round) // the heap's room is kept for the second
    {
        for (int i = 0; i < 7; ++i)
        {
            // Pushed whole or filled in place, alike inside and on the heap (i = 3 leaves the room).
            if (i % 2 == 0)
                list.push_back({true, i});
            else
            {
                Change& change = list.emplace_back();
                EXPECT_FALSE(change.Join); // value-initialised, not what the slot held before
                EXPECT_EQ(change.Group, 0);
                change.Group = i;
            }
        }
        ASSERT_EQ(list.size(), 7u);
        for (int i = 0; i < 7; ++i)
        {
            EXPECT_EQ(list[static_cast<size_t>(i)].Group, i);
            EXPECT_EQ(list[static_cast<size_t>(i)].Join, i % 2 == 0);
        }
        EXPECT_EQ(list.back().Group, 6);
        list.clear();
        EXPECT_TRUE(list.empty());
        list.push_back({true, 42});
        EXPECT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].Group, 42);
        list.clear();
    }
    list = {{true, 1}, {false, 2}};
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].Group, 2);
}

TEST(InlineListTest, ResizesAcrossItsRoomKeepingTheFirstItems)
{
    SIM_InlineList<unsigned char, 4> flags;
    flags.push_back(1);
    flags.resize(3, 7); // within
    EXPECT_EQ(std::vector<unsigned char>(flags.begin(), flags.end()), (std::vector<unsigned char>{1, 7, 7}));
    flags.resize(6, 9); // out to the heap
    EXPECT_EQ(std::vector<unsigned char>(flags.begin(), flags.end()),
              (std::vector<unsigned char>{1, 7, 7, 9, 9, 9}));
    flags[4] = 5;
    flags.push_back(2);
    flags.resize(2, 0); // and back
    EXPECT_EQ(std::vector<unsigned char>(flags.begin(), flags.end()), (std::vector<unsigned char>{1, 7}));
    flags.push_back(3);
    flags.push_back(4);
    flags.push_back(5); // past the room again, from inside
    EXPECT_EQ(std::vector<unsigned char>(flags.begin(), flags.end()),
              (std::vector<unsigned char>{1, 7, 3, 4, 5}));
}
} // namespace
