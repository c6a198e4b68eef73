/*
 * Pins down the edge cases of the rectangle, geometry and text helpers, mostly as tables of inputs
 * and expected results run through one loop. Each failing row prints its input or result, so the
 * row can be found from the log. The tests are independent of each other except for the character
 * width function, which is shared by the whole process and has to be put back by the test that
 * changes it.
 */
#include "Utilities.h"

#include <gtest/gtest.h>

#include <climits>
#include <numbers>

TEST(Rectangles, IntersectRect)
{
    struct Case
    {
        RECT a, b, expected;
        bool overlaps;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}, true},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, false}, // touching edges do not overlap
        {{0, 0, 10, 10}, {0, 10, 10, 20}, {0, 0, 0, 0}, false},
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, true},
        {{0, 0, 10, 10}, {30, 30, 40, 40}, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases)
    {
        // Filled with 9s so that an empty intersection which left result alone would fail the
        // comparison with all 0.
        RECT result = {9, 9, 9, 9};
        EXPECT_EQ(IntersectRect(&result, &c.a, &c.b), c.overlaps);
        EXPECT_TRUE(EqualRect(&result, &c.expected))
            << result.left << "," << result.top << "," << result.right << "," << result.bottom;
    }
    RECT r = {};
    EXPECT_FALSE(IntersectRect(&r, nullptr, &r));
    EXPECT_FALSE(IntersectRect(nullptr, &r, &r));
}

TEST(Rectangles, PtInRectExcludesRightAndBottomEdges)
{
    RECT r;
    SetRect(&r, 0, 0, 10, 10);
    // With edges at 0 and 10, 9 is the last coordinate inside and 10 the first outside.
    const std::pair<POINT, bool> cases[] = {
        {{0, 0}, true}, {{9, 9}, true}, {{10, 5}, false}, {{5, 10}, false}, {{-1, 5}, false},
    };
    for (const auto& [point, inside] : cases)
        EXPECT_EQ(PtInRect(&r, point), inside) << point.x << "," << point.y;
    EXPECT_FALSE(PtInRect(nullptr, {0, 0}));
}

TEST(Rectangles, HelpersChangeSidesAndRefuseMissingPointers)
{
    RECT r, copy;
    SetRect(&r, 10, 20, 30, 40);
    // A positive amount grows and a negative one shrinks, on both sides at once: x goes from
    // 10..30 to 8..32, y from 20..40 to 23..37.
    EXPECT_TRUE(InflateRect(&r, 2, -3));
    RECT expected = {8, 23, 32, 37};
    EXPECT_TRUE(EqualRect(&r, &expected));
    EXPECT_TRUE(CopyRect(&copy, &r));
    EXPECT_TRUE(EqualRect(&copy, &r));
    EXPECT_TRUE(SetRectEmpty(&copy));
    RECT empty = {0, 0, 0, 0};
    EXPECT_TRUE(EqualRect(&copy, &empty));

    EXPECT_FALSE(SetRect(nullptr, 1, 2, 3, 4));
    EXPECT_FALSE(SetRectEmpty(nullptr));
    EXPECT_FALSE(CopyRect(&copy, nullptr));
    EXPECT_FALSE(CopyRect(nullptr, &r));
    EXPECT_FALSE(InflateRect(nullptr, 1, 1));
    EXPECT_FALSE(EqualRect(&r, nullptr));
}

TEST(Geometry, AngleToObjectIsClockwiseFromUp)
{
    // y grows downwards, so (0, -1) is up and (0, 1) down. For (1, -1) atan2 gives -45, and -45 +
    // 180 - 90 is 45.
    const std::pair<V2, float> cases[] = {
        {{0, -1}, 0.0f}, {{1, 0}, 90.0f}, {{0, 1}, 180.0f}, {{-1, 0}, 270.0f}, {{1, -1}, 45.0f},
    };
    for (const auto& [to, degrees] : cases)
    {
        float angle = AngleToObject(0, 0, to.x, to.y);
        EXPECT_NEAR(angle, degrees, 1e-4) << to.x << "," << to.y;
        // The tolerance above would accept a value just below 0, which is outside the range of
        // screen angles.
        EXPECT_GE(angle, 0.0f);
    }
}

TEST(Geometry, TurningAndAngleDifferences)
{
    // The plain difference is 340, so the short way round is 360 - 340 = 20, whichever angle comes
    // first.
    EXPECT_FLOAT_EQ(GetAngleDifference(350, 10), 20);
    EXPECT_FLOAT_EQ(GetAngleDifference(10, 350), 20);
    EXPECT_FLOAT_EQ(GetAngleDifference(0, 180), 180);

    struct Case
    {
        float current, target, step, expected;
    };
    // In the last row the clockwise way from 90 to 0 is 270, more than a half turn, so the step is
    // subtracted: 90 - 30 = 60. From 355 to 5 is only 10, less than the step of 20, so it lands on
    // 5.
    const Case cases[] = {
        {350, 10, 5, 355}, // clockwise across 0
        {10, 350, 5, 5},   // counter-clockwise across 0
        {0, 90, 100, 90},  // close enough: lands on the target
        {355, 5, 20, 5},   {90, 0, 30, 60},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(InterpolateFacing(c.current, c.target, c.step), c.expected)
            << c.current << " -> " << c.target << " by " << c.step;

    EXPECT_TRUE(IsOnOurRight(0, 90));
    EXPECT_FALSE(IsOnOurRight(0, 270));
    EXPECT_TRUE(IsOnOurRight(350, 10));
}

TEST(Geometry, DistancesAndRounding)
{
    // Sides of 3 and 4 give a squared distance of 25 and a distance of 5.
    EXPECT_FLOAT_EQ(GetDist(1, 1, 4, 5), 5);
    EXPECT_FLOAT_EQ(GetDistSq(1, 1, 4, 5), 25);
    EXPECT_DOUBLE_EQ(Angle(0, 0, 0, 1), std::numbers::pi / 2);

    // -2.51 has floor -3 and 0.49 left over, so it stays -3; -0.4 has floor -1 and 0.6 left over,
    // so it goes up to 0.
    const std::pair<float, int> cases[] = {{-2.5f, -2},  {2.5f, 3}, {2.49f, 2},
                                           {-2.51f, -3}, {0.0f, 0}, {-0.4f, 0}};
    for (const auto& [x, rounded] : cases)
        EXPECT_EQ(RoundFloatToInt(x), rounded) << x;
}

TEST(Geometry, LineCircleIntersect)
{
    V2 out = {123, 456};
    // The line y = 0 through a circle of radius 2 at the origin: the point on p1's side.
    ASSERT_TRUE(GetLineCircleIntersect({0, 0}, 2, {-5, 0}, {5, 0}, out));
    EXPECT_NEAR(out.x, -2, 1e-5);
    EXPECT_NEAR(out.y, 0, 1e-5);
    // The whole line counts: with the circle behind p1 the answer is the first point met
    // along the direction p1 to p2, even further behind.
    ASSERT_TRUE(GetLineCircleIntersect({0, 0}, 2, {5, 0}, {10, 0}, out));
    EXPECT_NEAR(out.x, -2, 1e-5);
    // A line running up the screen from y = 30: the centre is 20 away and the radius 5, so it
    // meets the circle after 15, at y = 15.
    ASSERT_TRUE(GetLineCircleIntersect({10, 10}, 5, {10, 30}, {10, 20}, out));
    EXPECT_NEAR(out.x, 10, 1e-5);
    EXPECT_NEAR(out.y, 15, 1e-5);

    // Values no calculation here would give, so the checks at the end show that both failing calls
    // left out untouched.
    out = {123, 456};
    // The line passes 3 from the centre of a circle of radius 2: b is -5 and c is 30, so the
    // discriminant is 25 - 30 = -5.
    EXPECT_FALSE(GetLineCircleIntersect({0, 0}, 2, {-5, 3}, {5, 3}, out));
    EXPECT_FALSE(GetLineCircleIntersect({0, 0}, 2, {1, 1}, {1, 1}, out)); // two equal points make no line
    EXPECT_EQ(out.x, 123);
    EXPECT_EQ(out.y, 456);
}

TEST(Text, ReplaceWith)
{
    struct Case
    {
        const char *text, *search, *replacement, *expected;
    };
    const Case cases[] = {
        {"aaa", "a", "aa", "aaaaaa"}, // replacements are never searched again
        {"a\\b\\c", "\\", "/", "a/b/c"}, {"hello", "l", "", "heo"}, {"abcabc", "bc", "X", "aXaX"},
        {"none", "x", "y", "none"},      {"", "a", "b", ""},        {"text", "", "b", "text"}, // empty search
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceWith(c.text, c.search, c.replacement), c.expected) << c.text;
}

TEST(Text, CaseDotsAndTwoDigits)
{
    // The byte C9 is no ASCII letter, and the default C locale leaves it as it is.
    EXPECT_EQ(LowerCase("Hello World 1\xC9"), "hello world 1\xC9");
    EXPECT_EQ(UpperCase("Hello World"), "HELLO WORLD");
    std::string longText(2000, 'A');
    EXPECT_EQ(LowerCase(longText), std::string(2000, 'a'));

    EXPECT_EQ(AddDots("Hello world", 5), "Hello...");
    EXPECT_EQ(AddDots("Hello", 5), "Hello");
    // A negative count is raised to 0, so nothing is kept but the dots.
    EXPECT_EQ(AddDots("Hello", -1), "...");

    const std::pair<int, const char*> digits[] = {{7, "07"},  {0, "00"},  {9, "09"},
                                                  {10, "10"}, {12, "12"}, {-3, "0-3"}};
    for (const auto& [n, text] : digits)
        EXPECT_EQ(MakeTwoDigits(n), text) << n;
}

TEST(Text, NumToDelimitedChar)
{
    // 999 and 100000 have a digit count divisible by three and must not start with a comma. The
    // text for LONG_MIN is that of a 64-bit long.
    const std::pair<long, const char*> cases[] = {
        {1234567, "1,234,567"},
        {1000, "1,000"},
        {999, "999"},
        {5, "5"},
        {0, "0"},
        {-5, "-5"},
        {-1234567, "-1,234,567"},
        {2147483647, "2,147,483,647"},
        {100000, "100,000"},
        {-1000, "-1,000"},
        {LONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(NumToDelimitedChar(n), text) << n;
    // Old contents must be replaced, not added to.
    std::string buffer = "old";
    NumToDelimitedChar(2500000, buffer);
    EXPECT_EQ(buffer, "2,500,000");
}

namespace
{
// Dots differ in width from letters, so a budget that measured the dots as letters would change
// the results.
float NarrowDots(unsigned char c)
{
    return c == '.' ? 2.0f : 10.0f;
}
} // namespace

TEST(Text, AddDotsByLengthCutsToTheBudget)
{
    // Default: one pixel per character, so the budget is the width minus 3.
    EXPECT_EQ(AddDotsByLength("Hello", 9), "Hello");
    EXPECT_EQ(AddDotsByLength("Hello", 8), "Hell..."); // a character must stay below the budget
    // The budget is 4: three letters add up to 3, and the fourth reaches 4 and is cut.
    EXPECT_EQ(AddDotsByLength("Hello", 7), "Hel...");
    // The budget is -3, yet an empty text has no character to cut and comes back without dots.
    EXPECT_EQ(AddDotsByLength("", 0), "");

    SetCharacterWidthFunction(NarrowDots);
    // Budget 50 - 6 = 44: four characters (40) fit, the fifth (50) does not, though the
    // whole text would fit in the full width.
    EXPECT_EQ(AddDotsByLength("Hello", 50), "Hell...");
    // The budget is 57 - 6 = 51, just above the 50 of the five letters.
    EXPECT_EQ(AddDotsByLength("Hello", 57), "Hello");
    // Puts the default back, since the setting outlives this test and would alter later
    // measurements.
    SetCharacterWidthFunction(nullptr);
    EXPECT_EQ(AddDotsByLength("Hello", 8), "Hell...");
}
