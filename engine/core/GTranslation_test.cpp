/*
 * Runs the translation functions on a strings file that a global environment writes to a fresh
 * folder before the first test. The table and the cached sections belong to the process and
 * outlast each test, so order matters: the race for the first load needs a table nobody has read
 * yet, and the test that calls Close must come last, since the table is not read again after it.
 * The expected texts also pin down how the ini reader treats spaces, quotes and escapes.
 */
#include "GDebugEngine.h"
#include "GRand.h"
#include "GTranslation.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <optional>
#include <set>
#include <thread>
#include <unistd.h>

using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
// Each filler line takes 65 to 71 bytes, so 3000 of them make about 210000 bytes.
const int FILLER_COUNT = 3000;

// The translation file is read from "data/strings.ini" under the working folder, so every
// test of this program runs in a fresh folder holding one.
class TranslationEnvironment : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        // The entries before the filler each stand for one case: repeated, unclosed and unknown
        // marks, a space in a key, escapes, quotes and an empty text.
        std::string text = "[strings]\r\n"
                           "HELLO = Hello <NAME>!\r\n"
                           "PAIR = <A> and <B>, <A> again\r\n"
                           "UNCLOSED = Start <NAME and the rest\r\n"
                           "UNKNOWN_TOKEN = x<WHO>y\r\n"
                           "TOOL TIP = A tool tip\r\n"
                           "ESCAPED = a\\=b\r\n"
                           "PLAIN_EQUALS = c=d\r\n"
                           "QUOTES = say \"hi\" and \\\"bye\\\"\r\n"
                           "EMPTY =\r\n";
        // Far more than the 128000 bytes the section once had to fit in.
        for (int i = 0; i < FILLER_COUNT; ++i)
            text += "FILL_" + std::to_string(i) + " = filler text " + std::to_string(i) + " " +
                    std::string(40, '.') + "\r\n";
        // Placed after the filler, so it is found only if the whole section was read. The list
        // sections number their keys from 0, as the random and graded lookups need; "blank" has a
        // heading but no entries.
        text += "LAST_KEY = the very last\r\n"
                "[opinion]\r\n0 = hates\r\n1 = dislikes\r\n2 = neutral\r\n3 = likes\r\n4 = loves\r\n"
                "[random]\r\n0 = red\r\n1 = green\r\n2 = blue\r\n"
                "[blank]\r\n"
                "[tenths]\r\n0 = t0\r\n1 = t1\r\n2 = t2\r\n3 = t3\r\n4 = t4\r\n5 = t5\r\n6 = t6\r\n7 = t7\r\n"
                "8 = t8\r\n9 = t9\r\n";
        WriteFile(Data / "data/strings.ini", text);
        // HELLO is here a second time to show that the earlier text wins, and neither key is a
        // number, so a random lookup finds no value.
        WriteFile(Data / "extra.ini", "[added]\r\nHELLO = replaced?\r\nADDED = added text\r\n");
        Kept.emplace();
        // Must come before any lookup, because the path of the strings file is relative to the
        // working folder.
        ASSERT_TRUE(Kept->Enter(Data.Path));
        GetDebug().Initialise(Home.Path);
    }
    void TearDown() override
    {
        GetDebug().Shutdown();
        Kept.reset();
    }

    static std::string DebugLog() { return ReadFile(Home / "debug/debug.txt"); }

    static TempFolder Data;
    static TempFolder Home;
    // An optional member, so that the object can be made in SetUp and live until TearDown.
    std::optional<testsupport::KeptFolder> Kept;
};
TempFolder TranslationEnvironment::Data;
TempFolder TranslationEnvironment::Home;

// The variable exists for its initialiser, which registers the environment before main starts.
// GoogleTest takes ownership of the object and deletes it.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new TranslationEnvironment);
} // namespace

TEST(TranslationTest, ConcurrentLookupsOnFirstLoad)
{
    // Run by CTest as a process of its own, so the two threads race for the first load.
    std::atomic<bool> go{false};
    // Counted in an atomic and checked once after both threads have ended.
    std::atomic<int> wrong{0};
    auto work = [&](const std::string& name)
    {
        // Holds both threads here until go is set, so their first lookups fall close together.
        while (!go)
            std::this_thread::yield();
        for (int i = 0; i < 300; ++i)
        {
            if (GTranslation::GetString("LAST_KEY") != "the very last")
                ++wrong;
            // The token list is shared and each thread uses its own name, so a list overwritten
            // between parsing and use would show the other thread's name.
            if (GTranslation::GetTokenisedString("HELLO", "NAME=" + name + ",") != "Hello " + name + "!")
                ++wrong;
            if (GTranslation::GetValueName(0.5f, "opinion") != "neutral")
                ++wrong;
        }
    };
    std::thread first(work, "Anna");
    std::thread second(work, "Boris");
    go = true;
    first.join();
    second.join();
    EXPECT_EQ(wrong, 0);
}

TEST(TranslationTest, GetString)
{
    struct Case
    {
        std::string Key, Expected;
    };
    // A result equal to the key means nothing was found: the entry written "TOOL TIP" is stored as
    // "TOOLTIP". An unescaped '=' or quote vanishes from a text, while an escaped one stays.
    const Case cases[] = {
        {"TOOLTIP", "A tool tip"}, // white space is removed from keys
        {"tooltip", "tooltip"},    // case-sensitive: unknown, so the key comes back
        {"TOOL TIP", "TOOL TIP"},
        {"ESCAPED", "a=b"},
        {"PLAIN_EQUALS", "cd"},
        {"QUOTES", "say hi and \"bye\""},
        {"EMPTY", "EMPTY"}, // an empty text gives the key
        {"NO_SUCH_KEY", "NO_SUCH_KEY"},
        {"", ""},
        {"FILL_0", "filler text 0 " + std::string(40, '.')},
        {"LAST_KEY", "the very last"}, // beyond 128000 bytes of section
    };
    for (const Case& c : cases)
        EXPECT_EQ(GTranslation::GetString(c.Key), c.Expected) << c.Key;
}

TEST(TranslationTest, GetTokenisedString)
{
    struct Case
    {
        std::string Key, Tokens, Expected;
    };
    // "NAME=," is a complete pair with an empty value, so the mark is found and replaced by
    // nothing. Of two tokens with one name the first counts.
    const Case cases[] = {
        {"HELLO", "NAME=Anna,", "Hello Anna!"},
        {"HELLO", "NAME=Anna", "Hello !"}, // a pair without its final ',' is dropped
        {"HELLO", "OTHER=x,NAME=Anna,NAME=Ignored,", "Hello Anna!"},
        {"HELLO", "NAME=,", "Hello !"},
        {"PAIR", "A=1,B=2,", "1 and 2, 1 again"},
        {"UNCLOSED", "NAME=x,", "Start "},
        {"UNKNOWN_TOKEN", "NAME=x,", "xy"},
        {"Plain <NAME> key", "NAME=Zed,", "Plain Zed key"}, // an unknown key is tokenised itself
        {"HELLO", "NAME=" + std::string(3000, 'n') + ",", "Hello " + std::string(3000, 'n') + "!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GTranslation::GetTokenisedString(c.Key, c.Tokens), c.Expected)
            << c.Key << " / " << c.Tokens;
    // Left in the log by the UNKNOWN_TOKEN case above.
    EXPECT_NE(TranslationEnvironment::DebugLog().find("failed to find token:WHO"), std::string::npos);
}

TEST(TranslationTest, GetValueNameSpreadsXOverTheNames)
{
    struct Case
    {
        float X;
        const char* Expected;
    };
    // With five names each covers a fifth: 0.39 scales to 1.95 and gives name 1, 0.99 scales to
    // 4.95 and gives name 4. The values outside 0 to 1 and NaN check the clamping.
    const Case cases[] = {{1.0f, "loves"},    {0.39f, "dislikes"}, {-2.0f, "hates"}, {0.0f, "hates"},
                          {0.2f, "dislikes"}, {0.99f, "loves"},    {1e30f, "loves"}, {NAN, "hates"}};
    for (const Case& c : cases)
        EXPECT_EQ(GTranslation::GetValueName(c.X, "opinion"), c.Expected) << c.X;
    EXPECT_EQ(GTranslation::GetValueName(0.5f, "blank"), "");
    EXPECT_EQ(GTranslation::GetValueName(0.5f, "missing"), "");
    // The product is a float: 10 x 0.7f is 7 there (6.99999988 in double precision).
    EXPECT_EQ(GTranslation::GetValueName(0.7f, "tenths"), "t7");
    EXPECT_EQ(GTranslation::GetValueName(0.9f, "tenths"), "t9");
    // Scales to 6.9, which is cut to 6 and not rounded up.
    EXPECT_EQ(GTranslation::GetValueName(0.69f, "tenths"), "t6");
}

TEST(TranslationTest, GetRandomString)
{
    // A fixed seed makes the 60 draws the same in every run.
    GSrand(11);
    std::set<std::string> drawn;
    for (int i = 0; i < 60; ++i)
        drawn.insert(GTranslation::GetRandomString("random"));
    // Comparing whole sets checks both ways: each colour was drawn, and no draw gave an empty or
    // foreign text.
    EXPECT_EQ(drawn, (std::set<std::string>{"red", "green", "blue"}));
    EXPECT_EQ(GTranslation::GetRandomString("added", "extra.ini"), ""); // keys are not "0", "1", ...
    EXPECT_EQ(GTranslation::GetRandomString("blank"), "");
    EXPECT_NE(TranslationEnvironment::DebugLog().find("WARNING - No random translation keys found"),
              std::string::npos);
}

TEST(TranslationTest, ReplaceToken)
{
    struct Case
    {
        std::string Buffer, Token, Text, Expected;
    };
    const std::string tail(2000, 't');
    // In "aaa" each of the three letters is doubled once, giving six; searching the inserted text
    // again would never finish.
    const Case cases[] = {
        {"Cost: <SHARE>", "<SHARE>", "12%", "Cost: 12%"},
        {"<X> and <X>", "<X>", "[<X>]", "[<X>] and [<X>]"}, // the text holds its own token
        {"<X><X>", "<X>", "", ""},
        {"aaa", "a", "aa", "aaaaaa"},
        {"<X>" + tail, "<X>", "head", "head" + tail}, // no limit on the text carried over
        {"no token", "<X>", "y", "no token"},
        {"kept", "", "y", "kept"},
    };
    for (const Case& c : cases)
    {
        std::string buffer = c.Buffer;
        GTranslation::ReplaceToken(buffer, c.Token, c.Text);
        EXPECT_EQ(buffer, c.Expected) << c.Buffer.substr(0, 20) << " / " << c.Token;
    }
    std::string number = "Total: <N> and <N>";
    // The L suffix matches the overload that takes a number and writes it with commas.
    GTranslation::ReplaceToken(number, "<N>", 1234567L);
    EXPECT_EQ(number, "Total: 1,234,567 and 1,234,567");
}

TEST(TranslationTest, ClearTokensAndCrop)
{
    struct Case
    {
        std::string Buffer, Expected;
    };
    const std::string longText(2000, 'x');
    // Covers a mark in the middle, an unclosed one, a '>' with no '<' before it, and an empty
    // buffer.
    const Case cases[] = {{"a<b>c<d>e", "ace"},
                          {"a<b", "a"},
                          {"a>b<c>", "a>b"},
                          {"", ""},
                          {longText + "<tag>" + longText, longText + longText}}; // no length limit
    for (const Case& c : cases)
    {
        std::string buffer = c.Buffer;
        GTranslation::ClearTokens(buffer);
        EXPECT_EQ(buffer, c.Expected);
    }

    // Five characters and the three dots make up the 8 allowed.
    EXPECT_EQ(GTranslation::Crop("Hello world", 8), "Hello...");
    EXPECT_EQ(GTranslation::Crop("Hello", 5), "Hello");
    // A limit of 1 is raised to 3, which leaves room for the dots alone.
    EXPECT_EQ(GTranslation::Crop("Hello", 1), "...");
    EXPECT_EQ(GTranslation::Crop(longText, 1500), std::string(1497, 'x') + "...");
}

TEST(TranslationTest, AddStringsMergesAndCloseEmptiesWithoutReloading)
{
    // Loads the main table first if this test runs alone.
    GTranslation::AddStrings("added", "extra.ini");
    EXPECT_EQ(GTranslation::GetString("ADDED"), "added text");
    EXPECT_EQ(GTranslation::GetString("HELLO"), "Hello <NAME>!"); // loaded first, keeps answering
    EXPECT_EQ(GTranslation::GetString("LAST_KEY"), "the very last");

    GTranslation::Close();
    // A table read again would give "Hello <NAME>!"; getting the key back shows that it stayed
    // empty.
    EXPECT_EQ(GTranslation::GetString("HELLO"), "HELLO");
    EXPECT_EQ(GTranslation::GetString("ADDED"), "ADDED");
}
