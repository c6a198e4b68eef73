// How texts, numbers and save names are spelled in a saved game.

#include "SIM_SaveText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

// Checks the spelling of saved texts, numbers and names from the caller's side, through the public
// functions alone. Texts go through both escapes and back through the one shared unescape, which
// must return the same bytes. Numbers are compared with fixed strings and then with snprintf as
// the reference. The tests share no state, so they can run in any order.
TEST(SaveTextTest, EveryTextComesBackAsItWas)
{
    const std::string texts[] = {
        "",
        "Reed Party",
        "<dynamic>",
        "Fish & Chips > Eels < Herons",
        "&amp; written by hand",
        "trailing blanks  \t",
        std::string("line\nbreak\r\nand a nul \0 here", 29),
        "comma, \"quoted\" & semicolon;",
        "\x80\xe9\xff Windows-1252",
        "&#",
        "&#999;",
    };
    for (const std::string& text : texts)
    {
        const std::string value = SIM_EscapeSaveText(text);
        EXPECT_EQ(value.find_first_of("<>\n\r"), std::string::npos) << value;
        EXPECT_EQ(SIM_UnescapeSaveText(value), text) << value;
        const std::string item = SIM_EscapeSaveItem(text);
        EXPECT_EQ(item.find_first_of("<>\n\r,\""), std::string::npos) << item;
        EXPECT_EQ(SIM_UnescapeSaveText(item), text) << item;
    }
}

// An entity takes one to three digits, a value up to 255 and a closing ";". So "&#1234;" fails at
// its fourth digit and "&#256;" on its value, and both stay as written.
TEST(SaveTextTest, EscapesAreTheUsualOnesAndUnknownOnesStayAsWritten)
{
    EXPECT_EQ(SIM_EscapeSaveText("a<b>&c"), "a&lt;b&gt;&amp;c");
    EXPECT_EQ(SIM_EscapeSaveText("end  "), "end&#32;&#32;");
    EXPECT_EQ(SIM_EscapeSaveText("a b"), "a b");
    EXPECT_EQ(SIM_EscapeSaveItem("x,y"), "x&#44;y");
    // Older saves were not escaped: a lone "&" is an ordinary character.
    for (const char* text : {"Fish & Chips", "&", "&#;", "&#12", "&#1234;", "&#256;", "&gt"})
        EXPECT_EQ(SIM_UnescapeSaveText(text), text);
}

TEST(SaveTextTest, NumbersHaveTheirFixedForms)
{
    EXPECT_EQ(SIM_SaveFloat(0.5f, 8), "0.50000000");
    EXPECT_EQ(SIM_SaveFloat(-1.0f, 8), "-1.00000000");
    EXPECT_EQ(SIM_SaveFloat(4e-9f, 8), "0.00000000");
    // The sign comes from the float's sign bit, so it survives although 0.4 of the last decimal
    // rounds to zero.
    EXPECT_EQ(SIM_SaveFloat(-4e-9f, 8), "-0.00000000");
    EXPECT_EQ(SIM_SaveFloat(0.25f, 3), "0.250");
    // 39 digits, the point and 8 decimals make 48. At 2^32 and above SIM_WriteSaveFloat returns
    // null, and std::to_chars writes the number.
    EXPECT_EQ(SIM_SaveFloat(3.0e38f, 8).size(), 48u); // written whole, however long
    bool nonFinite = false;
    EXPECT_EQ(SIM_SaveFloat(std::numeric_limits<float>::quiet_NaN(), 8, &nonFinite), "0.00000000");
    EXPECT_TRUE(nonFinite);
    EXPECT_EQ(SIM_SaveInt(-42), "-42");
}

// The saved text of a number must not depend on how it is formatted: every float, halfway
// cases included, reads as printf's "%.*f" writes it.
TEST(SaveTextTest, NumbersAreWrittenAsPrintfWritesThem)
{
    auto printed = [](float value, int decimals)
    {
        char buffer[128];
        snprintf(buffer, sizeof(buffer), "%.*f", decimals, static_cast<double>(value));
        return std::string(buffer);
    };
    // Ties go to the even digit: with two decimals 0.125 gives 0.12 and 0.375 gives 0.38.
    for (float value : {0.125f, 0.375f, 2.5f, -2.5f, 0.0f, -0.0f, 1e-9f, 0.0005f, 0.9999999f, 16777217.0f,
                        std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()})
    {
        // 3, 6 and 8 have their own instantiations of the writer; 0 and 2 take the general one.
        for (int decimals : {0, 2, 3, 6, 8})
            EXPECT_EQ(SIM_SaveFloat(value, decimals), printed(value, decimals)) << value << " " << decimals;
    }
    // A fixed seed repeats the same patterns on every run, so a failure can be reproduced.
    std::mt19937 bits(12345);
    for (int i = 0; i < 100000; ++i)
    {
        uint32_t pattern = bits();
        float value;
        std::memcpy(&value, &pattern, sizeof(value));
        if (!std::isfinite(value))
            continue;
        // Mostly the range the game holds, some of every magnitude.
        if (i % 4 != 0)
            value = std::fmod(value, 1000.0f);
        for (int decimals : {3, 6, 8})
            ASSERT_EQ(SIM_SaveFloat(value, decimals), printed(value, decimals)) << value << " " << decimals;
    }
}

TEST(SaveTextTest, ASaveNameIsAPlainFileName)
{
    for (const char* name : {"autosave", "My game", "game.v2", "x", "dots..inside", "\xe9t\xe9"})
        EXPECT_TRUE(SIM_IsValidSaveName(name)) << name;
    // A leading "." alone already rules out ".." and "../up".
    for (const char* name :
         {"", ".", "..", ".hidden", "../up", "a/b", "a\\b", "/abs", "tab\there", "new\nline", "del\x7f"})
        EXPECT_FALSE(SIM_IsValidSaveName(name)) << name;
}
