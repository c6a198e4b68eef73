/*
 * Checks the table from the inside out: first the static conversions and the bucket sum on bare
 * strings, then whole loads from INI files written to a temporary folder. The lookup test takes
 * one table through several loads in a row, so its later checks depend on what the earlier loads
 * left behind.
 */
#include "GHashTable.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using testsupport::TempFolder;
using testsupport::WriteFile;

TEST(HashTableTest, KeysLoseAllWhiteSpaceAndTextsAreDecoded)
{
    struct Case
    {
        std::string Raw, Decoded;
    };
    // The raw texts are C++ literals, so a doubled backslash is one character. In the seventh case
    // the backslash arms the escape, the first '=' is kept and uses it up, and the second '=' is
    // dropped, which leaves one=two.
    const Case texts[] = {
        {"a\\=b", "a=b"},
        {"c=d", "cd"},
        {"say \"hi\"", "say hi"},
        {"say \\\"hi\\\"", "say \"hi\""},
        {"back\\\\slash", "backslash"},         // a backslash never reaches a text
        {"\\armed stays=on", "armed stays=on"}, // the escape stays armed across other characters
        {"one\\==two", "one=two"},
        {"plain text", "plain text"},
    };
    for (const Case& c : texts)
        EXPECT_EQ(GHashTable::DecodeText(c.Raw), c.Decoded) << c.Raw;
    EXPECT_EQ(GHashTable::CleanKey(" TOOL \t TIP\r\n"), "TOOLTIP");
}

TEST(HashTableTest, BucketsFromFirstAndLastCharacter)
{
    EXPECT_EQ(GHashTable::BucketOf("a"), 0u);
    EXPECT_EQ(GHashTable::BucketOf("Ab"), 1u);
    // Both letters count 25 whatever their case, so the sum is 50; the characters between them
    // play no part.
    EXPECT_EQ(GHashTable::BucketOf("zoo_Z"), 50u);
    // Two characters outside the alphabet give 26 + 26, the highest sum there is, still within the
    // 54 buckets.
    EXPECT_EQ(GHashTable::BucketOf("_x_"), 52u);
    EXPECT_EQ(GHashTable::BucketOf("\xE9t\xE9"), 52u); // bytes above 127 are no letters
}

TEST(HashTableTest, LoadLookUpAndMerge)
{
    TempFolder files;
    WriteFile(files / "strings.ini", "[Strings]\r\n"
                                     "TOOL TIP = x\r\n"
                                     "Escaped = a\\=b\r\n"
                                     "Quoted = \"q\"\r\n"
                                     "Empty =\r\n"
                                     "ab = first in bucket\r\n"
                                     "[other]\r\nab = other\r\n");
    WriteFile(files / "extra.ini", "[more]\r\nab = merged\r\nNew = new text\r\n");

    GHashTable table;
    EXPECT_FALSE(table.IsLoaded());
    // The file spells the section [Strings]: unlike keys, section names match whatever their case.
    table.LoadSection("strings", files / "strings.ini", false);
    EXPECT_TRUE(table.IsLoaded());
    EXPECT_EQ(table.GetValue("TOOLTIP"), "x");
    EXPECT_EQ(table.GetValue("tooltip"), ""); // lookups are case-sensitive
    EXPECT_EQ(table.GetValue("TOOL TIP"), "");
    EXPECT_EQ(table.GetValue("Escaped"), "a=b");
    EXPECT_EQ(table.GetValue("Quoted"), "q");
    EXPECT_EQ(table.GetValue("Empty"), "");
    EXPECT_EQ(table.GetValue(""), "");
    // TOOLTIP, Escaped, Quoted, Empty and ab: a key without text still counts, though its lookup
    // looks like that of a missing key.
    EXPECT_EQ(table.GetNumEntries(), 5u);

    table.LoadSection("more", files / "extra.ini", true);
    EXPECT_EQ(table.GetValue("ab"), "first in bucket"); // earlier keys keep answering
    EXPECT_EQ(table.GetValue("New"), "new text");

    table.LoadSection("other", files / "strings.ini", false);
    EXPECT_EQ(table.GetValue("ab"), "other");
    EXPECT_EQ(table.GetValue("TOOLTIP"), "");

    // A load without merging empties the table even when the file is missing, and the table still
    // reports itself loaded.
    table.LoadSection("strings", files / "missing.ini", false);
    EXPECT_EQ(table.GetNumEntries(), 0u);
    EXPECT_TRUE(table.IsLoaded());
}

TEST(HashTableTest, AVeryLargeSectionIsLoadedWhole)
{
    TempFolder files;
    std::string text = "[strings]\n";
    const int count = 4000;
    for (int i = 0; i < count; ++i)
        text += "KEY_" + std::to_string(i) + " = text number " + std::to_string(i) + " " +
                std::string(40, 'x') + "\n";
    const std::string longText(10000, 'L');
    text += "LONG_TEXT = " + longText + "\n";
    // Keeps the test meaningful should the texts above be shortened: the section must stay large.
    ASSERT_GT(text.size(), 200000u);
    WriteFile(files / "strings.ini", text);

    GHashTable table;
    table.LoadSection("strings", files / "strings.ini", false);
    EXPECT_EQ(table.GetNumEntries(), static_cast<size_t>(count) + 1);
    EXPECT_EQ(table.GetValue("KEY_0"), "text number 0 " + std::string(40, 'x'));
    EXPECT_EQ(table.GetValue("KEY_3999"), "text number 3999 " + std::string(40, 'x'));
    EXPECT_EQ(table.GetValue("LONG_TEXT"), longText);
}
