/*
 * Checks the profile functions against a small INI file written afresh for each test. The tests
 * cover listing a section, packing it into a fixed buffer, typed reads and writes that are read
 * back. Each also tries a file that does not exist, with standard error captured around those
 * calls. Section and key names are often asked for in another case than the file uses, so lookups
 * without regard to case are tested along the way.
 */
#include "ProfileFunctions.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
// The lines cover comments of both kinds, a line without '=', spaces around a value, an empty
// value, a colour with numbers left out and a key repeated in another case. The second section
// shows whether entries leak from one to the other.
const char* const PROFILE = "; file comment\r\n"
                            "\r\n"
                            "[Options]\r\n"
                            "Volume = 0.75\r\n"
                            "; Hidden = 1\r\n"
                            "# Hidden2 = 1\r\n"
                            "no equals sign\r\n"
                            "Name =   Ann Lee  \r\n"
                            "empty =\r\n"
                            "colour = 1,2,3,4\r\n"
                            "red = 255,0\r\n"
                            "Dup = first\r\n"
                            "DUP = second\r\n"
                            "[other]\r\n"
                            "z = 1\r\n";

// Files must stay declared before Path and Missing, whose initialisers use it. Missing is never
// created by the fixture.
class ProfileTest : public ::testing::Test
{
  protected:
    void SetUp() override { WriteFile(Path, PROFILE); }
    TempFolder Files;
    std::string Path = Files / "options.ini";
    std::string Missing = Files / "missing.ini";
};
} // namespace

TEST_F(ProfileTest, SectionEntriesIgnoreCaseAndComments)
{
    ProfileEntries entries;
    ASSERT_TRUE(GetPrivateProfileSectionEntries("OPTIONS", entries, Path));
    // The order is alphabetical without regard to case, not that of the file. The repeated key
    // keeps its first spelling, "Dup", with its last value, "second".
    ProfileEntries expected = {{"colour", "1,2,3,4"}, {"Dup", "second"}, {"empty", ""},
                               {"Name", "Ann Lee"},   {"red", "255,0"},  {"Volume", "0.75"}};
    EXPECT_EQ(entries, expected);

    // entries still holds six pairs from the call above, so an empty list here proves that it was
    // cleared.
    ASSERT_TRUE(GetPrivateProfileSectionEntries("absent", entries, Path));
    EXPECT_TRUE(entries.empty());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(GetPrivateProfileSectionEntries("Options", entries, Missing));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error Opening INI File: " + Missing + "\n");
}

TEST_F(ProfileTest, SectionIntoABufferNeverWritesPastIt)
{
    // Each zero is added as a character, since appending it as a C string would add nothing. The
    // six entries come to 68 bytes, well within the 200 of the big buffer.
    std::string all;
    for (const char* entry :
         {"colour=1,2,3,4", "Dup=second", "empty=", "Name=Ann Lee", "red=255,0", "Volume=0.75"})
        all += std::string(entry) + '\0';

    std::vector<char> big(200, 'x');
    ASSERT_EQ(GetPrivateProfileSection("options", big.data(), 200, Path), static_cast<int>(all.size()));
    EXPECT_EQ(std::string(big.data(), all.size()), all);

    // Room for the first entry and part of the second, which is cut and still ends in a zero.
    const int size = 20;
    // The 8 extra bytes lie beyond the size passed in; they must still be '#' afterwards.
    std::vector<char> small(size + 8, '#');
    ASSERT_EQ(GetPrivateProfileSection("options", small.data(), size, Path), size);
    // The length 19 is given because the literal holds a zero in its middle: 15 bytes for the
    // first entry and 4 for "Dup=". The closing zero makes 20.
    EXPECT_EQ(std::string(small.data(), size), std::string("colour=1,2,3,4\0Dup=", 19) + '\0');
    EXPECT_EQ(std::string(small.data() + size, 8), std::string(8, '#'));

    EXPECT_EQ(GetPrivateProfileSection("absent", big.data(), 200, Path), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(GetPrivateProfileSection("options", big.data(), 200, Missing), 0);
    testing::internal::GetCapturedStderr();
}

TEST_F(ProfileTest, TypedReads)
{
    std::string out = "before";
    EXPECT_EQ(GetPrivateProfileString("options", "NAME", "def", out, Path), 7);
    EXPECT_EQ(out, "Ann Lee");
    EXPECT_EQ(GetPrivateProfileString("options", "absent", "def", out, Path), 3);
    EXPECT_EQ(out, "def");
    // A fresh marker, so that an untouched out can be told from one set to the default or emptied.
    out = "before";
    // Capturing lasts to the end of the test and takes in the error lines of the three reads of
    // Missing; their text is not compared here.
    testing::internal::CaptureStderr();
    EXPECT_EQ(GetPrivateProfileString("options", "name", "def", out, Missing), 0);
    EXPECT_EQ(out, "before");

    // The default 9 differs from both the stored 0.75 and the 0 of an absent key, so each result
    // shows which path was taken.
    EXPECT_FLOAT_EQ(GetPrivateProfileFloat("options", "volume", 9.0f, Path), 0.75f);
    EXPECT_FLOAT_EQ(GetPrivateProfileFloat("options", "absent", 9.0f, Path), 0.0f); // read with default "0"
    EXPECT_FLOAT_EQ(GetPrivateProfileFloat("options", "empty", 9.0f, Path), 9.0f);
    EXPECT_FLOAT_EQ(GetPrivateProfileFloat("options", "volume", 9.0f, Missing), 9.0f);

    EXPECT_EQ(GetPrivateProfileRGBA("options", "colour", Path), 0x04030201u);
    // "255,0" gives red and green only; blue and alpha come out as 0.
    EXPECT_EQ(GetPrivateProfileRGBA("options", "red", Path), 0x000000FFu);
    EXPECT_EQ(GetPrivateProfileRGBA("options", "absent", Path), 0u);
    EXPECT_EQ(GetPrivateProfileRGBA("options", "colour", Missing), 0u);
    testing::internal::GetCapturedStderr();
}

TEST_F(ProfileTest, WritesStoreTheFile)
{
    ASSERT_TRUE(WritePrivateProfileString("options", "name", "Bea", Path));
    // Neither the section nor the key exists yet, so this write has to create both.
    ASSERT_TRUE(WritePrivateProfileInt("New", "count", 12, Path));
    ASSERT_TRUE(WritePrivateProfileFloat("options", "volume", 0.5f, Path));
    std::string out;
    GetPrivateProfileString("options", "Name", "", out, Path);
    EXPECT_EQ(out, "Bea");
    GetPrivateProfileString("new", "count", "", out, Path);
    EXPECT_EQ(out, "12");
    EXPECT_FLOAT_EQ(GetPrivateProfileFloat("options", "volume", 9.0f, Path), 0.5f);
    // A section that no write touched must survive the three rewrites of the file.
    GetPrivateProfileString("other", "z", "", out, Path);
    EXPECT_EQ(out, "1");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Files.Path), {}), 1); // no temporary left

    testing::internal::CaptureStderr();
    EXPECT_FALSE(WritePrivateProfileString("options", "name", "x", Missing));
    testing::internal::GetCapturedStderr();
    // A failed write must not create the file either.
    EXPECT_FALSE(std::filesystem::exists(Missing));
}
