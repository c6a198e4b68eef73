#include "CSV.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Every token of the line, read the way the data readers loop: until Finished().
std::vector<std::string> Tokens(const std::string& line, char separator, bool keepQuotes)
{
    CSV csv;
    csv.BKeepQuotes = keepQuotes;
    csv.Initialise(line, separator);
    std::vector<std::string> tokens;
    for (int guard = 0; guard < 100 && !csv.Finished(); ++guard)
        tokens.push_back(csv.GetNextToken());
    return tokens;
}
} // namespace

TEST(CSVTest, TokensUntilFinished)
{
    struct Case
    {
        std::string Line;
        char Separator;
        bool KeepQuotes;
        std::vector<std::string> Tokens;
    };
    const Case cases[] = {
        {"a,\"b,c\",,d,", ',', false, {"a", "b,c", "", "d"}}, // no empty token after the last ','
        {"a,\"b,c\",,d,", ',', true, {"a", "\"b,c\"", "", "d"}},
        {"", ',', false, {}},
        {"a", ',', false, {"a"}},
        {",", ',', false, {""}},
        {"a,,", ',', false, {"a", ""}},
        {"\"x\"\"y\",z", ',', false, {"xy", "z"}},      // a doubled quote closes and reopens
        {"\"open,rest", ',', false, {"open,rest"}},     // an open quote takes the rest
        {"a;b,c; d ", ';', false, {"a", "b,c", " d "}}, // tokens are not trimmed
        {"a\tb", '\t', false, {"a", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tokens(c.Line, c.Separator, c.KeepQuotes), c.Tokens) << c.Line << " keep " << c.KeepQuotes;
}

TEST(CSVTest, TypedReadersTrimOnlyTheEnd)
{
    CSV csv;
    csv.Initialise("a, b ,c\r\n", ',');
    EXPECT_EQ(csv.GetNextString(), "a");
    EXPECT_EQ(csv.GetNextString(), " b");
    EXPECT_EQ(csv.GetNextString(), "c");
    EXPECT_TRUE(csv.Finished());

    csv.Initialise(" 12 ,abc,2.5,0,7,x", ',');
    EXPECT_EQ(csv.GetNextInt(), 12);
    EXPECT_EQ(csv.GetNextFloat(), 0.0f);
    EXPECT_FLOAT_EQ(csv.GetNextFloat(), 2.5f);
    EXPECT_FALSE(csv.GetNextBool());
    EXPECT_TRUE(csv.GetNextBool());
    csv.SkipNextToken();
    EXPECT_TRUE(csv.Finished());
    // Past the end every read is empty and nothing moves on.
    EXPECT_EQ(csv.GetNextToken(), "");
    EXPECT_EQ(csv.GetNextString(), "");
    EXPECT_EQ(csv.GetNextInt(), 0);
    EXPECT_EQ(csv.GetNextFloat(), 0.0f);
}

TEST(CSVTest, InitialiseReplacesTheLine)
{
    CSV csv;
    csv.Initialise("first,second", ',');
    csv.GetNextToken();
    csv.Initialise("x|y", '|');
    EXPECT_EQ(csv.GetNextString(), "x");
    EXPECT_EQ(csv.GetNextString(), "y");
    EXPECT_TRUE(csv.Finished());
}
