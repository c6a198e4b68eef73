// The charts' scales without a window: the round values up a chart's edge for the tops that
// charts meet (none, not a number, tiny, odd), and how far apart the turns' labels stand.
#include "GUI_ChartScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(ChartScale, RoundValuesFromZeroNeverPastTheTop)
{
    struct Case
    {
        float Top;
        int MaxSteps;
        std::vector<float> Want;
    };
    const Case cases[] = {
        {0, 5, {0}},
        {-3, 5, {0}},
        {std::nanf(""), 5, {0}},
        {INFINITY, 5, {0}},
        {100, 5, {0, 20, 40, 60, 80, 100}},
        {110, 5, {0, 25, 50, 75, 100}}, // a step of 22 rounds up to 25
        {1234, 4, {0, 500, 1000}},
        {0.01f, 4, {0, 0.0025f, 0.005f, 0.0075f, 0.01f}},
        {7, 0, {0}},
    };
    for (const Case& c : cases)
    {
        const std::vector<float> got = GUI_ChartScale::Values(c.Top, c.MaxSteps);
        ASSERT_EQ(got.size(), c.Want.size()) << c.Top;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.Want[i], c.Want.back() * 1e-5f) << c.Top << " " << i;
    }
    // Whatever the top, a scale of five steps reaches past its middle: the step is never more
    // than twice the top's fifth.
    for (float top = 0.013f; top < 5e6f; top *= 1.37f)
    {
        const std::vector<float> got = GUI_ChartScale::Values(top, 5);
        EXPECT_GT(got.back(), top * 0.5f) << top;
        EXPECT_LE(got.back(), top * 1.0001f) << top;
        EXPECT_LE(got.size(), 6u) << top;
    }
}

TEST(ChartScale, TurnLabelsStandFarEnoughApartToKeepTheirGap)
{
    struct Case
    {
        int Widest;
        float Step;
        int Want;
    };
    for (const Case& c : {Case{50, 100, 1}, Case{50, 58, 1}, Case{50, 57.9f, 2}, Case{50, 10, 6},
                          Case{50, 0, 1}, Case{50, -4, 1}})
        EXPECT_EQ(GUI_ChartScale::TurnStride(c.Widest, c.Step), c.Want) << c.Widest << " " << c.Step;
}
