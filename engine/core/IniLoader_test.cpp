/*
 * Tests the section loader against real files in a temporary folder: which lines belong to a
 * section, how they split into entries, the length limits, the typed getters, iteration, editing
 * and writing. Most cases write exact bytes, load them with LoadSection and compare the ordered
 * key/value pairs. The logs are read back where a cut or a bad number must be reported. The last
 * test lowers a setting shared by the whole process so that files are kept at once, and puts it
 * back at its end.
 */
#include "GBufferedFile.h"
#include "GDebugEngine.h"
#include "GRand.h"
#include "IniLoader.h"

#include "ArchiveFixtures.h"
#include "LoggedTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <utility>
#include <vector>

using testsupport::ReadFile;
using testsupport::RunIn;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
using Entries = std::vector<std::pair<std::string, std::string>>;

// Leaves out the line numbers, so entries read from a file and entries added in code compare
// alike, by key, value and order.
Entries EntriesOf(const IniLoader& loader)
{
    Entries out;
    for (const IniLoader::KeyValue& entry : loader.GetEntries())
        out.emplace_back(entry.Key, entry.Value);
    return out;
}

// Lists one level only. The order of a directory iteration is unspecified, so callers compare
// folders expected to hold a single name.
std::vector<std::string> FolderListing(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// GoogleTest builds a new fixture object for each test, so the folder and the counter are not
// carried from one test to the next.
class IniLoaderTest : public testsupport::LoggedTest
{
  protected:

    // Writes the bytes to a new file and loads the section from it.
    Entries Load(const std::string& bytes, const std::string& section, bool* found = nullptr)
    {
        // The counter gives each call a path of its own, so no case can be answered with a section
        // kept for an earlier one.
        std::string path = Files / ("file" + std::to_string(++Count) + ".ini");
        WriteFile(path, bytes);
        IniLoader loader;
        bool result = loader.LoadSection(section, path);
        if (found)
            *found = result;
        // Checked on every load: the result is true exactly when there are entries, and the names
        // are set even when the section is not found.
        EXPECT_EQ(result, loader.GetNumEntries() > 0);
        EXPECT_EQ(loader.SectionName, section);
        EXPECT_EQ(loader.GetFileName(), path);
        return EntriesOf(loader);
    }

    TempFolder Files;
    int Count = 0;
};
} // namespace

// Each case is a whole file. They cover how a block starts and ends, the exact match of headers,
// line ends, and the lines that AddEntry refuses.
TEST_F(IniLoaderTest, WhichLinesMakeTheSection)
{
    struct Case
    {
        const char* Name;
        std::string Bytes;
        std::string Section;
        Entries Expected;
    };
    // Here "[b]" ends the first block, so the second "[a]" is met outside the section and opens it
    // again. In the adjacent case below, the second "[a]" is used up as the end of the first
    // block, and "z = 3" falls outside.
    const std::string repeated = "[a]\nx = 1\n[b]\ny = 2\n[a]\nz = 3\n";
    const Case cases[] = {
        {"repeat_read_twice", repeated, "a", {{"x", "1"}, {"z", "3"}}},
        {"middle_section", repeated, "b", {{"y", "2"}}},
        {"adjacent_repeat_skipped", "[a]\nx = 1\n[a]\nz = 3\n", "a", {{"x", "1"}}},
        {"header_trailing_blanks", "[a] \t \nk = v\n", "a", {{"k", "v"}}},
        {"header_leading_blank", " [a]\nk = v\n", "a", {}},
        {"header_case_sensitive", "[A]\nk = v\n", "a", {}},
        {"missing_section", "[b]\nk = v\n", "a", {}},
        {"crlf_file",
         "[x]\r\nq=0\r\n[a]\r\nk = v\r\nflag\r\n\r\n[b]\r\nz=1\r\n",
         "a",
         {{"k", "v"}, {"flag", ""}}},
        {"byte_order_mark", "\xEF\xBB\xBF[a]\nk = v\n", "a", {{"k", "v"}}},
        {"last_line_without_end", "[a]\nk = v", "a", {{"k", "v"}}},
        {"comments",
         "[a]\n// note = 1\n; note = 1\n# hash = 2\n/x\n",
         "a",
         {{"; note", "1"}, {"# hash", "2"}}},
        {"duplicates_kept", "[a]\nk = 1\nk = 2\n", "a", {{"k", "1"}, {"k", "2"}}},
        {"empty_file", "", "a", {}},
    };
    for (const Case& c : cases)
    {
        // Names the case in a failure message, including failures inside Load.
        SCOPED_TRACE(c.Name);
        bool found = false;
        EXPECT_EQ(Load(c.Bytes, c.Section, &found), c.Expected);
        EXPECT_EQ(found, !c.Expected.empty());
    }
}

// Covers the split at the first '=', the trimming on both sides and the quote rule. An empty
// expected list means that the line gives no entry at all, either because it is blank or because
// its key is empty.
TEST_F(IniLoaderTest, SplittingALineIntoKeyAndValue)
{
    struct Case
    {
        std::string Line;
        Entries Expected;
    };
    const Case cases[] = {
        {"  key   =   some value  ", {{"key", "some value"}}},
        {"key=a=b", {{"key", "a=b"}}},
        {"flag", {{"flag", ""}}},
        {"\tflag \t", {{"flag \t", ""}}}, // without '=' the trailing white space stays
        {"key = v\r", {{"key", "v"}}},    // a lone CR at the end is white space
        {"key =", {{"key", ""}}},
        {"= value", {}},
        {" \t ", {}},
        {"", {}},
        {"k = \"Hello, world\"", {{"k", "Hello, world"}}},
        {"k = \"say \"hi\" now\"", {{"k", "say \"hi\" now"}}}, // inner quotes kept
        {"k = \"open", {{"k", "open"}}},
        {"k = x \"y\"", {{"k", "x \"y\""}}}, // only a leading quote counts
    };
    // Each line is the only content of its section, so the expected list shows just what that line
    // became.
    for (const Case& c : cases)
        EXPECT_EQ(Load("[s]\n" + c.Line + "\n", "s"), c.Expected) << "line: " << c.Line;
}

TEST_F(IniLoaderTest, LongLinesAndKeysAreCutAndTheCutLogged)
{
    std::string path = Files / "long.ini";
    // Both lengths lie beyond their limits: 3000 against 2047 for a line, 300 against 255 for a
    // key. The line with the long key is itself short enough to stay whole.
    std::string longValue(3000, 'v');
    std::string longKey(300, 'k');
    WriteFile(path, "[other]\nunused = " + longValue + "\n[a]\nshort = 1\nlong = " + longValue + "\n" +
                        longKey + " = 2\nafter = 3\n");
    IniLoader loader;
    ASSERT_TRUE(loader.LoadSection("a", path));
    ASSERT_EQ(loader.GetNumEntries(), 4u);
    // The limit counts the whole line, so the seven characters of "long = " leave 2040 for the
    // value.
    EXPECT_EQ(loader.GetValue("long").size(), IniLoader::MaxLineLength - std::string("long = ").size());
    // The entry is found under the first 255 characters of its key, and its value was split off
    // before the key was cut.
    EXPECT_EQ(loader.GetValueI(longKey.substr(0, IniLoader::MaxKeyLength)), 2);
    EXPECT_EQ(loader.GetValueI("after"), 3);
    std::string log = DebugText();
    EXPECT_NE(log.find("Line cut to 2047 characters: " + path + " line 5\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Key cut to 255 characters: " + path + " line 6\n"), std::string::npos) << log;
    EXPECT_EQ(log.find(path + " line 2\n"), std::string::npos) << "a line outside the section loses nothing";

    std::string headers = Files / "headers.ini";
    WriteFile(headers, "[" + std::string(40000, 'h') + "]\n[b]\n");
    loader.LoadAllSectionNames(headers);
    ASSERT_EQ(loader.GetSectionNames().size(), 2u);
    // The cut leaves '[' and 31998 letters, without the closing bracket. Dropping the first and
    // last characters then takes one letter too, which leaves 31997.
    EXPECT_EQ(loader.GetSectionNames()[0], std::string(IniLoader::MaxSectionNameLength - 2, 'h'));
    EXPECT_EQ(loader.GetSectionNames()[1], "b");
    EXPECT_NE(DebugText().find("Line cut to 31999 characters: " + headers + " line 1\n"), std::string::npos);
}

TEST_F(IniLoaderTest, SectionInsideAZipArchive)
{
    WriteFile(Files / "pack/data/events/e.ini", "[event]\r\nname = Flood\r\n");
    // Run inside "pack" so that the member paths begin with "data/". The test needs the zip
    // command on the machine.
    ASSERT_TRUE(RunIn(Files / "pack", "zip -q -r ../mod.zip data"));
    IniLoader loader;
    // The path goes through the archive as if it were a folder.
    ASSERT_TRUE(loader.LoadSection("event", Files / "mod.zip/data/events/e.ini"));
    EXPECT_EQ(loader.GetValue("name"), "Flood");
    // The same loader is used again, so the zero entries below show that a failed load drops what
    // the previous one had read.
    EXPECT_FALSE(loader.LoadSection("event", Files / "mod.zip/data/events/missing.ini"));
    EXPECT_EQ(loader.GetNumEntries(), 0u);
}

TEST_F(IniLoaderTest, MissingFileGivesEmptyResults)
{
    IniLoader loader;
    // An entry from before the load, to show that it is gone even though the file could not be
    // opened.
    loader.AddEntry("old", "1");
    EXPECT_FALSE(loader.LoadSection("a", Files / "missing.ini"));
    EXPECT_EQ(loader.GetNumEntries(), 0u);
    EXPECT_EQ(loader.GetValue("old"), "");
    EXPECT_EQ(loader.GetValueI("old"), 0);
    EXPECT_EQ(loader.GetValueF("old", 1.5f), 1.5f);
    EXPECT_EQ(loader.GetRandomValue(), "");
    // At the end GetNextKey leaves its argument alone, unlike GetNextLine, which clears both of
    // its own.
    std::string key = "unchanged";
    EXPECT_FALSE(loader.GetNextKey(key));
    EXPECT_EQ(key, "unchanged");
}

TEST_F(IniLoaderTest, TypedGetters)
{
    std::string path = Files / "typed.ini";
    WriteFile(path, "[a]\nint = 42\nint = 7\nfloat = 2.5\nempty =\nword = abc\nnan = nan\n"
                    "rgb = 10, 20, 30\nrgba = 1,2,3,4\nrgbcomma = 5,6,7,\n");
    IniLoader loader;
    ASSERT_TRUE(loader.LoadSection("a", path));
    EXPECT_EQ(loader.GetValueI("int"), 42); // the first duplicate wins
    EXPECT_EQ(loader.GetValueI("word"), 0);
    EXPECT_EQ(loader.GetValue("INT"), ""); // keys are case-sensitive
    EXPECT_TRUE(loader.HasValue("empty"));
    EXPECT_FALSE(loader.HasValue("Empty"));

    EXPECT_FLOAT_EQ(loader.GetValueF("float", 9.0f), 2.5f);
    // The default stands in for an empty or missing value only; text that is no finite number
    // gives 0 instead, as the next lines show.
    EXPECT_FLOAT_EQ(loader.GetValueF("empty", 9.0f), 9.0f);
    EXPECT_FLOAT_EQ(loader.GetValueF("missing", 9.0f), 9.0f);
    EXPECT_FLOAT_EQ(loader.GetValueF("word", 9.0f), 0.0f);
    EXPECT_FLOAT_EQ(loader.GetValueF("nan", 9.0f), 0.0f);
    EXPECT_NE(ErrorText().find("typed.ini line 7 [a] nan: number 'nan' is not a finite float"), std::string::npos);

    struct ColourCase
    {
        const char* Key;
        int R, G, B, A;
    };
    // Alpha 255 is reached in three ways: three numbers, three numbers with a trailing comma, and
    // no entry at all.
    for (const ColourCase& c : {ColourCase{"rgb", 10, 20, 30, 255}, ColourCase{"rgba", 1, 2, 3, 4},
                                ColourCase{"rgbcomma", 5, 6, 7, 255}, ColourCase{"missing", 0, 0, 0, 255}})
    {
        LibColor colour = loader.GetColor(c.Key);
        // Compared as one vector, so a failure prints all four channels together.
        EXPECT_EQ((std::vector<int>{colour.r, colour.g, colour.b, colour.a}),
                  (std::vector<int>{c.R, c.G, c.B, c.A}))
            << c.Key;
    }
}

TEST_F(IniLoaderTest, IterationRandomValueAndFill)
{
    std::string path = Files / "list.ini";
    // The middle entry has an empty value: iteration and the random draw must return it, while
    // FillVectorFromSection must leave it out.
    WriteFile(path, "[names]\n0 = Ann\n1 =\n2 = Bea\n");
    IniLoader loader;
    ASSERT_TRUE(loader.LoadSection("names", path));

    std::string key, value;
    std::vector<std::string> keys;
    // Runs the cursor to the end, so the loop also shows that false comes after the last entry.
    while (loader.GetNextKey(key))
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"0", "1", "2"}));

    loader.LoadSection("names", path); // the cursor starts again
    ASSERT_TRUE(loader.GetNextValue(value));
    EXPECT_EQ(value, "Ann");
    // Both methods move the same cursor: GetNextValue has taken entry "0", so this call continues
    // with "1".
    ASSERT_TRUE(loader.GetNextLine(key, value));
    EXPECT_EQ(key, "1");
    EXPECT_EQ(value, "");
    ASSERT_TRUE(loader.GetNextLine(key, value));
    EXPECT_EQ(value, "Bea");
    EXPECT_FALSE(loader.GetNextLine(key, value));
    EXPECT_EQ(key, "");
    EXPECT_EQ(value, "");

    std::set<std::string> drawn;
    // A fixed seed makes the 60 draws repeatable; they must reach all three values, the empty one
    // included.
    GSrand(7);
    for (int i = 0; i < 60; ++i)
        drawn.insert(loader.GetRandomValue());
    EXPECT_EQ(drawn, (std::set<std::string>{"Ann", "", "Bea"}));

    std::vector<std::string> list{"kept"};
    // The item already in the list stays in front, as the values are appended.
    loader.FillVectorFromSection(list, "names", path);
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "Ann", "Bea"}));
}

TEST_F(IniLoaderTest, AddingSettingAndRemoving)
{
    IniLoader loader;
    // Dropped by AddEntry, so the seven calls leave six entries.
    loader.AddEntry("//comment", "x");
    loader.AddEntry("text", "\"quoted, value\"");
    loader.AddEntry("flag");
    loader.AddEntry("int", -3);
    loader.AddEntry("float", 0.5f);
    loader.AddEntry("rect", RECT{1, 2, 3, 4});
    loader.AddEntry("int", 9);
    // The quotes around the text are gone, the float has four decimals, and both "int" entries are
    // kept in the order they were added.
    EXPECT_EQ(EntriesOf(loader), (Entries{{"text", "quoted, value"},
                                          {"flag", ""},
                                          {"int", "-3"},
                                          {"float", "0.5000"},
                                          {"rect", "1,2,3,4"},
                                          {"int", "9"}}));

    loader.SetValue("text", "new"); // moves to the end
    loader.SetValueI("int", 5);     // takes out the first "int" only
    loader.SetValueF("added", 1.25f);
    loader.RemoveEntry("flag");
    // Removing a key that is not there changes nothing.
    loader.RemoveEntry("absent");
    // Of the two "int" entries, -3 was taken out and 5 went to the end, so 9 now stands first and
    // is the one a lookup would find.
    EXPECT_EQ(EntriesOf(loader), (Entries{{"float", "0.5000"},
                                          {"rect", "1,2,3,4"},
                                          {"int", "9"},
                                          {"text", "new"},
                                          {"int", "5"},
                                          {"added", "1.2500"}}));
    loader.Clear();
    EXPECT_EQ(loader.GetNumEntries(), 0u);
}

TEST_F(IniLoaderTest, WritersAndRoundTrip)
{
    IniLoader loader;
    loader.SectionName = "stats";
    loader.AddEntry("games", 3);
    loader.AddEntry("flag");
    loader.AddEntry("name", "\"Ann Lee\"");
    std::string path = Files / "user/stats.ini";
    std::filesystem::create_directories(Files / "user");
    // Longer than the new text, so that any of the old bytes left behind would show in the
    // comparison.
    WriteFile(path, "old contents that are much longer than the new ones\n");

    ASSERT_TRUE(loader.SaveAsFile(path));
    // A key without a value is written alone, the name without the quotes it was added with, and
    // an empty line closes the section.
    const std::string expected = "[stats]\ngames = 3\nflag\nname = Ann Lee\n\n";
    EXPECT_EQ(ReadFile(path), expected);
    EXPECT_EQ(FolderListing(Files / "user"), std::vector<std::string>{"stats.ini"}); // no temporary left

    ASSERT_TRUE(loader.AddToFile(path));
    EXPECT_EQ(ReadFile(path), expected + expected);

    IniLoader reread;
    ASSERT_TRUE(reread.LoadSection("stats", path));
    // The file now holds the same section twice in a row. The second header only ends the first
    // block, so three entries are read, not six.
    EXPECT_EQ(EntriesOf(reread), (Entries{{"games", "3"}, {"flag", ""}, {"name", "Ann Lee"}}));

    std::string appended = Files / "user/new.ini";
    ASSERT_TRUE(loader.AddToFile(appended)); // created when missing
    EXPECT_EQ(ReadFile(appended), expected);
}

TEST_F(IniLoaderTest, FailedSaveIsReportedAndLeavesNoFile)
{
    IniLoader loader;
    loader.SectionName = "s";
    loader.AddEntry("k", "v");

    // A missing folder: nothing is created.
    EXPECT_FALSE(loader.SaveAsFile(Files / "missing/folder/s.ini"));
    EXPECT_FALSE(std::filesystem::exists(Files / "missing"));
    // Appending creates a missing file but not a missing folder, so opening the stream fails.
    EXPECT_FALSE(loader.AddToFile(Files / "missing/s.ini"));

    // The target is a folder: the rename fails, the folder stays and no temporary remains.
    std::filesystem::create_directories(Files / "user/taken.ini");
    EXPECT_FALSE(loader.SaveAsFile(Files / "user/taken.ini"));
    EXPECT_TRUE(std::filesystem::is_directory(Files / "user/taken.ini"));
    // The folder is the sole name left, which shows that the temporary file was removed after the
    // failure.
    EXPECT_EQ(FolderListing(Files / "user"), std::vector<std::string>{"taken.ini"});
}

TEST_F(IniLoaderTest, AllSectionNames)
{
    std::string path = Files / "names.ini";
    // Some lines show the plain cutting of both ends: "[abc" loses its last letter, "[tab]"
    // followed by a tab loses the tab and keeps the bracket, and "[" gives an empty name. " [not]"
    // does not begin with '[' and is passed over.
    WriteFile(path, "\xEF\xBB\xBF[first]\r\nk = v\r\n[second]  \n[abc\n [not]\n[tab]\t\n[first]\n[\n");
    IniLoader loader;
    loader.LoadAllSectionNames(path);
    EXPECT_EQ(loader.GetSectionNames(),
              (std::vector<std::string>{"first", "second", "ab", "tab]", "first", ""}));
    // The list is cleared before the file is opened, so the names of the earlier file do not
    // remain.
    loader.LoadAllSectionNames(Files / "missing.ini");
    EXPECT_TRUE(loader.GetSectionNames().empty());
}

// A section of a kept data file is read once and taken again while the file's text is the same:
// each section by itself, and read afresh once the file changes, whichever way it changes.
TEST_F(IniLoaderTest, ASectionOfAKeptFileIsReadAgainOnceTheFileChanges)
{
    // Every file kept the moment it is read, as a data file installed long ago would be.
    GBufferedFile::SetKeptFileMinimumAge(0);
    const std::string path = Files / "kept.ini";
    const auto entries = [&path](const char* section)
    {
        // A new loader for each call, so entries can carry over only through the store that all
        // loaders share.
        IniLoader loader;
        EXPECT_EQ(loader.LoadSection(section, path), true) << section;
        EXPECT_EQ(loader.SectionName, section);
        return EntriesOf(loader);
    };
    WriteFile(path, "[a]\nk = 1\n[b]\nk = 2\n");
    // The second pass asks for the same text again and must get the same entries; asking for both
    // sections shows that each is kept under its own key.
    for (int pass = 0; pass < 2; ++pass)
    {
        EXPECT_EQ(entries("a"), (Entries{{"k", "1"}}));
        EXPECT_EQ(entries("b"), (Entries{{"k", "2"}}));
    }
    // As many bytes, another file put in its place.
    WriteFile(path + ".new", "[a]\nk = 3\n[b]\nk = 4\n");
    // The size is unchanged, so it alone could not tell the new text from the old.
    std::filesystem::rename(path + ".new", path);
    EXPECT_EQ(entries("a"), (Entries{{"k", "3"}}));
    EXPECT_EQ(entries("b"), (Entries{{"k", "4"}}));
    // Rewritten in place, longer, a section gone.
    WriteFile(path, "[a]\nk = 5\nl = 6\n");
    EXPECT_EQ(entries("a"), (Entries{{"k", "5"}, {"l", "6"}}));
    IniLoader gone;
    // Section "b" was read from the earlier text. Its kept entries carry that text's version and
    // must not be returned for this one.
    EXPECT_FALSE(gone.LoadSection("b", path));
    EXPECT_EQ(gone.GetNumEntries(), 0u);
    // The setting is static and would otherwise carry over to tests run later in the same process.
    GBufferedFile::SetKeptFileMinimumAge(GBufferedFile::KEPT_FILE_MINIMUM_AGE);
}
