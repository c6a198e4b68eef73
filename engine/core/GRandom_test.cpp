/*
 * Checks the two precalculated random streams and the direct draws against the generator itself.
 * Most tests fill the streams from a known seed, record what they give, then wind back with Init,
 * a new GSrand or one whole cycle of draws, and compare the second pass number by number. The
 * streams and the generator are static state shared by all tests, so each test fills or closes
 * them itself before it draws.
 */
#include "GDebugEngine.h"
#include "GRand.h"
#include "GRandom.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace
{
// Maps a generator value to [0, 1] by multiplying with 2^-31. A float holds 24 significant bits,
// so values from 2147483584 up round to 2^31 and give exactly 1.
float Unit(int value)
{
    return static_cast<float>(value) * (1.0f / 2147483648.0f);
}

// Moves the main index on by n. Drawing as many numbers as the stream holds brings the index back
// to where it was.
std::vector<float> DrawMain(int n)
{
    std::vector<float> draws;
    for (int i = 0; i < n; ++i)
        draws.push_back(GRandom::RandUnitFloat());
    return draws;
}

std::vector<float> DrawInterface(int n)
{
    std::vector<float> draws;
    for (int i = 0; i < n; ++i)
        draws.push_back(GRandom::UIRandUnitFloat());
    return draws;
}

// Seeds whose streams hold an exact 1 (a generator value that rounds up to 2^31) within
// their first 10000 numbers: 131 in the main stream, 2395 in the interface stream.
constexpr int SEED_WITH_MAIN_ONE = 131;
constexpr int SEED_WITH_INTERFACE_ONE = 2395;
constexpr int ONE_SEARCH_COUNT = 10000;

class GRandomTest : public ::testing::Test
{
  protected:
    // Leaves the streams closed, so no test can draw from the numbers of the one before.
    void TearDown() override { GRandom::Close(); }
};
} // namespace

TEST_F(GRandomTest, StreamsInterleaveTheGeneratorAndRepeatForTheSameSeed)
{
    for (int seed : {1, 12345, 0})
    {
        GRandom::Init(500, seed);
        std::vector<float> main = DrawMain(500), ui = DrawInterface(500);

        // The streams are already filled, so seeding the generator again does not change them; it
        // only replays the values they were made from.
        GSrand(static_cast<unsigned int>(seed));
        for (int i = 0; i < 500; ++i)
        {
            // The order of these two checks matters: each calls GRand once, the main stream's
            // number first.
            ASSERT_EQ(main[i], Unit(GRand())) << "seed " << seed << " main " << i;
            ASSERT_EQ(ui[i], Unit(GRand())) << "seed " << seed << " interface " << i;
        }

        GRandom::Init(500, seed);
        EXPECT_EQ(DrawMain(500), main);
        EXPECT_EQ(DrawInterface(500), ui);
    }
}

TEST_F(GRandomTest, StreamsWrapAfterCountDrawsAndAdvanceIndependently)
{
    GRandom::Init(5, 77);
    std::vector<float> main = DrawMain(5);
    EXPECT_EQ(DrawMain(5), main);

    std::vector<float> ui = DrawInterface(3);
    EXPECT_EQ(GRandom::RandUnitFloat(), main[0]); // interface draws leave the main index alone
    // The interface index stands at 3 of 5, so this reads numbers 3, 4 and 0.
    std::vector<float> rest = DrawInterface(3);
    EXPECT_EQ(rest[2], ui[0]);

    // A new Init restarts both streams, here with another length.
    GRandom::Init(3, 77);
    EXPECT_EQ(GRandom::RandUnitFloat(), main[0]);
    // One number is already drawn, so these are numbers 1, 2 and 0 of the shorter stream.
    EXPECT_EQ(DrawMain(3)[2], main[0]);
}

TEST_F(GRandomTest, ClockSeedFillsUsableStreams)
{
    GRandom::Init(100, -1);
    // The numbers differ with the clock, so only their range can be checked; 200 draws pass
    // through the stream twice.
    for (float u : DrawMain(200))
    {
        EXPECT_GE(u, 0.0f);
        EXPECT_LE(u, 1.0f);
    }
}

TEST_F(GRandomTest, RealsAndChances)
{
    GRandom::Init(1000, 5);
    for (int i = 0; i < 1000; ++i)
    {
        EXPECT_EQ(GRandom::RandReal(2, 2), 2.0f);
        // Must fail even on a drawn 0, so the draw has to be strictly below the chance.
        EXPECT_FALSE(GRandom::IsChance(0));
        EXPECT_FALSE(GRandom::UIIsChance(0));
        float r = GRandom::UIRandReal(-3, 5);
        EXPECT_GE(r, -3.0f);
        EXPECT_LE(r, 5.0f);
        float t = GRandom::TrueRandReal(10, 20);
        EXPECT_GE(t, 10.0f);
        EXPECT_LE(t, 20.0f);
    }

    // IsChance(1) fails exactly where the stream holds 1: draw one cycle of numbers, then the
    // same cycle again as chances.
    GRandom::Init(ONE_SEARCH_COUNT, SEED_WITH_MAIN_ONE);
    std::vector<float> numbers = DrawMain(ONE_SEARCH_COUNT);
    int ones = 0;
    for (float u : numbers)
    {
        bool isOne = u == 1.0f;
        ones += isOne;
        // One draw per turn keeps the chances in step with the recorded numbers.
        ASSERT_EQ(GRandom::IsChance(1), !isOne);
    }
    // Without a 1 in the stream the loop would prove nothing about that case.
    EXPECT_GE(ones, 1);
}

TEST_F(GRandomTest, ChoicesNeverReachN)
{
    // The interface stream holds an exact 1: UIRandomChoice gives n - 1 there.
    GRandom::Init(ONE_SEARCH_COUNT, SEED_WITH_INTERFACE_ONE);
    std::vector<float> numbers = DrawInterface(ONE_SEARCH_COUNT);
    int ones = 0;
    for (float u : numbers)
    {
        int choice = GRandom::UIRandomChoice(7);
        ones += u == 1.0f;
        // Plain truncation would turn a drawn 1 into 7, one past the last choice; 0.5 gives 3.
        ASSERT_EQ(choice, u == 1.0f ? 6 : static_cast<int>(7 * u));
    }
    EXPECT_GE(ones, 1);

    // RandomChoice draws from the generator itself; find its exact 1 the same way.
    GSrand(SEED_WITH_MAIN_ONE);
    std::vector<int> values;
    // Twice the count, because the main stream takes only every other generator value.
    for (int i = 0; i < 2 * ONE_SEARCH_COUNT; ++i)
        values.push_back(GRand());
    GSrand(SEED_WITH_MAIN_ONE);
    ones = 0;
    for (int value : values)
    {
        int choice = GRandom::RandomChoice(7);
        ones += Unit(value) == 1.0f;
        ASSERT_EQ(choice, Unit(value) == 1.0f ? 6 : static_cast<int>(7 * Unit(value)));
    }
    EXPECT_GE(ones, 1);

    for (int n : {0, -1, -100})
    {
        EXPECT_EQ(GRandom::RandomChoice(n), 0) << n;
        EXPECT_EQ(GRandom::UIRandomChoice(n), 0) << n;
    }
}

TEST_F(GRandomTest, NumberStringTakes32InterfaceDraws)
{
    GRandom::Init(100, 9);
    std::string digits = GRandom::GetRandomNumberString();
    ASSERT_EQ(digits.size(), 31u);
    EXPECT_EQ(digits.find_first_not_of("012345678"), std::string::npos);

    GRandom::Init(100, 9);
    // The digits use numbers 0 to 30, number 31 is drawn without giving a digit, and number 32 is
    // the next one free.
    std::vector<float> numbers = DrawInterface(33);
    for (size_t i = 0; i < 31; ++i)
        EXPECT_EQ(digits[i] - '0', static_cast<int>(9 * numbers[i]));
    GRandom::Init(100, 9);
    GRandom::GetRandomNumberString();
    EXPECT_EQ(GRandom::UIRandUnitFloat(), numbers[32]);
}

TEST_F(GRandomTest, DrawsFromTwoThreadsStayInTheStreamAndLoseNoStep)
{
    constexpr int count = 1000;
    constexpr int drawsPerThread = 100000;
    GRandom::Init(count, 3);
    std::vector<float> cycle = DrawMain(count);
    // Holds each value the stream can give, so a read outside it would most likely show up as an
    // unknown number.
    std::set<float> known(cycle.begin(), cycle.end());

    // Each thread fills its own vector, so the stream and its index are all they share.
    auto draw = [](std::vector<float>& out)
    {
        for (int i = 0; i < drawsPerThread; ++i)
            out.push_back(GRandom::RandUnitFloat());
    };
    std::vector<float> first, second;
    std::thread worker(draw, std::ref(first));
    draw(second);
    worker.join();

    for (const std::vector<float>* draws : {&first, &second})
        for (float u : *draws)
            ASSERT_TRUE(known.count(u));
    // 200000 draws is a whole number of cycles: the index is back at the start.
    EXPECT_EQ(GRandom::RandUnitFloat(), cycle[0]);
}

TEST_F(GRandomTest, DrawsBeforeInitAreZeroAndMainDrawsAreLogged)
{
    testsupport::TempFolder folder;
    GetDebug().Initialise(folder.Path);
    GRandom::Close();

    EXPECT_EQ(GRandom::RandUnitFloat(), 0.0f);
    EXPECT_EQ(GRandom::RandReal(2, 5), 2.0f);
    // The draw is 0, which is below 0.5.
    EXPECT_TRUE(GRandom::IsChance(0.5f));
    EXPECT_EQ(GRandom::UIRandUnitFloat(), 0.0f);
    EXPECT_EQ(GRandom::UIRandomChoice(5), 0);

    std::string errors = testsupport::ReadFile(folder / "debug/errors.txt");
    size_t lines = 0;
    for (size_t at = errors.find("Random not ready"); at != std::string::npos;
         at = errors.find("Random not ready", at + 1))
        ++lines;
    EXPECT_EQ(lines, 3u); // one per main-stream draw; interface draws log nothing
    // The checks above are EXPECTs, which do not leave the test, so the log is shut down even when
    // one fails.
    GetDebug().Shutdown();
}
