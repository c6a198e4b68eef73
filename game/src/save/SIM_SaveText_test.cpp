// How texts, numbers and save names are spelled in a saved game.

#include "SIM_SaveText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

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

namespace
{
// The float the loader reads from a number's text: the nearest double, then the nearest float.
float ReadBack(const std::string& text)
{
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

std::string Printed(float value, int decimals)
{
    char buffer[160];
    snprintf(buffer, sizeof(buffer), "%.*f", decimals, static_cast<double>(value));
    return buffer;
}

bool SameFloat(float a, float b)
{
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}
} // namespace

TEST(SaveTextTest, NumbersHaveTheirFixedForms)
{
    EXPECT_EQ(SIM_SaveFloat(0.5f, 8), "0.50000000");
    EXPECT_EQ(SIM_SaveFloat(-1.0f, 8), "-1.00000000");
    EXPECT_EQ(SIM_SaveFloat(0.25f, 3), "0.250");
    EXPECT_EQ(SIM_SaveFloat(3.0e38f, 8).size(), 48u); // written whole, however long
    // Eight decimals would read back as 0: written with as many as it takes.
    EXPECT_TRUE(SameFloat(ReadBack(SIM_SaveFloat(4e-9f, 8)), 4e-9f)) << SIM_SaveFloat(4e-9f, 8);
    EXPECT_TRUE(SameFloat(ReadBack(SIM_SaveFloat(-4e-9f, 8)), -4e-9f)) << SIM_SaveFloat(-4e-9f, 8);
    // A history's value: "0.415" would read back as another float.
    EXPECT_EQ(SIM_SaveFloat(0.415f, 3), "0.415");
    EXPECT_EQ(SIM_SaveFloat(0.41488332f, 3), "0.41488332");
    bool nonFinite = false;
    EXPECT_EQ(SIM_SaveFloat(std::numeric_limits<float>::quiet_NaN(), 8, &nonFinite), "0.00000000");
    EXPECT_TRUE(nonFinite);
    EXPECT_EQ(SIM_SaveInt(-42), "-42");
}

// A saved number reads back as the float that was saved, so that a game read back from its save
// plays on as the game that wrote it; its text is printf's "%.*f" with the decimals asked for
// wherever that reads back (halfway cases included), and otherwise printf's with more.
TEST(SaveTextTest, NumbersReadBackExactlyAndArePrintfsTextWithAsManyDecimalsAsThatTakes)
{
    auto check = [](float value, int decimals)
    {
        const std::string text = SIM_SaveFloat(value, decimals);
        const size_t point = text.find('.');
        const int written = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
        if (!SameFloat(ReadBack(text), value))
            return "reads back otherwise: " + text;
        if (text != Printed(value, written))
            return "not printf's text: " + text;
        const bool asked = SameFloat(ReadBack(Printed(value, decimals)), value);
        if (asked ? written != decimals : written <= decimals)
            return "with " + std::to_string(written) + " decimals: " + text;
        return std::string();
    };
    for (float value : {0.125f, 0.375f, 2.5f, -2.5f, 0.0f, -0.0f, 1e-9f, 0.0005f, 0.9999999f, 16777217.0f,
                        0.0123674646f, -0.0411049426f, 98483.02f, 4294967040.0f, std::numeric_limits<float>::max(),
                        std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min()})
    {
        for (int decimals : {0, 2, 3, 6, 8})
            EXPECT_EQ(check(value, decimals), "") << value << " " << decimals;
    }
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
            ASSERT_EQ(check(value, decimals), "") << value << " " << decimals;
    }
}

TEST(SaveTextTest, ASaveNameIsAPlainFileName)
{
    for (const char* name : {"autosave", "My game", "game.v2", "x", "dots..inside", "\xe9t\xe9"})
        EXPECT_TRUE(SIM_IsValidSaveName(name)) << name;
    for (const char* name :
         {"", ".", "..", ".hidden", "../up", "a/b", "a\\b", "/abs", "tab\there", "new\nline", "del\x7f"})
        EXPECT_FALSE(SIM_IsValidSaveName(name)) << name;
}
