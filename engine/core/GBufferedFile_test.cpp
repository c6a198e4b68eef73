/*
 * Loads small files from a temporary folder through GBufferedFile and checks the lines, end flag,
 * sizes and log lines that come back. ReadLines drives the string form of FGets and records the
 * end flag after each call, so a test can check which lines arrive and which call ends the file.
 * LoadedText uses a new reader per call, which shows whether text kept between readers is renewed
 * when its file changes. The test of kept files alters two settings shared by the whole process,
 * the minimum age and the confined folders, and puts them back at its end. The archive tests run
 * zip and python3, so both must be installed.
 */
#include "GBufferedFile.h"
#include "GDebugEngine.h"
#include "PlatformUtils.h"

#include "ArchiveFixtures.h"
#include "LoggedTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <vector>

using testsupport::ReadFile;
using testsupport::RunIn;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
class BufferedFileTest : public testsupport::LoggedTest
{
  protected:

    // Every line a loaded file hands out, each with the end flag as it stood after the call.
    struct Line
    {
        std::string Text;
        bool End;
    };
    static std::vector<Line> ReadLines(GBufferedFile& file)
    {
        std::vector<Line> lines;
        // The guard ends the loop after 100 calls, so a reader that never raised the flag would
        // fail the count check instead of hanging the test. The flag is still down after a good
        // load, so a file without lines gets one call too.
        for (int guard = 0; guard < 100 && !file.BEndOfFile; ++guard)
        {
            // A marker that no case contains, so a call that leaves the string alone can be told
            // from one that returns an empty line.
            std::string text = "<unchanged>";
            file.FGets(text);
            lines.push_back({text, file.BEndOfFile});
        }
        return lines;
    }

    // Input files go here; the logs are read from Home instead.
    TempFolder Files;
};

struct LineCase
{
    const char* Name;
    std::string Bytes;
    std::vector<std::string> Lines; // the last one arrives with the end flag
};

// A CR belongs to the line end only directly before an LF: "a\r\nb\rc\n" gives "a" and "b\rc", and
// a CR as the last byte stays in the text. A final line end starts no further line, so "\n" is one
// empty line and "a\n\n" is "a" and "".
const std::vector<LineCase> LINE_CASES = {
    {"crlf_and_lone_cr", "a\r\nb\rc\n", {"a", "b\rc"}},
    {"no_final_line_end", "first\nlast", {"first", "last"}},
    {"single_lf", "\n", {""}},
    {"blank_last_line", "a\n\n", {"a", ""}},
    {"cr_as_last_byte", "a\r", {"a\r"}},
    {"crlf_file", "one\r\ntwo\r\nthree\r\n", {"one", "two", "three"}},
    {"byte_order_mark", "\xEF\xBB\xBF[strings]\r\nkey=value\r\n", {"[strings]", "key=value"}},
    {"byte_order_mark_only", "\xEF\xBB\xBF", {}},
    {"empty", "", {}},
};
} // namespace

TEST_F(BufferedFileTest, LinesAndEndFlag)
{
    for (const LineCase& c : LINE_CASES)
    {
        SCOPED_TRACE(c.Name);
        std::string path = Files / (std::string(c.Name) + ".txt");
        WriteFile(path, c.Bytes);
        GBufferedFile file;
        ASSERT_TRUE(file.Load(path));
        std::vector<Line> lines = ReadLines(file);
        if (c.Lines.empty())
        {
            // The first call sets the end flag and leaves the caller's text alone.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].Text, "<unchanged>");
            EXPECT_TRUE(lines[0].End);
            continue;
        }
        // An ASSERT, because the loop below indexes c.Lines by the number of lines read.
        ASSERT_EQ(lines.size(), c.Lines.size());
        for (size_t i = 0; i < lines.size(); ++i)
        {
            EXPECT_EQ(lines[i].Text, c.Lines[i]) << "line " << i;
            // The flag must come up together with the last line, not on a further call: for two
            // lines it reads false, then true.
            EXPECT_EQ(lines[i].End, i + 1 == lines.size()) << "line " << i;
        }

        // The buffer form gives the same lines.
        GBufferedFile again;
        ASSERT_TRUE(again.Load(path));
        for (const std::string& expected : c.Lines)
        {
            // Longer than the longest line in the table, so no line is cut here.
            char buffer[64];
            again.FGets(buffer, sizeof(buffer));
            EXPECT_EQ(std::string(buffer), expected);
        }
        // There were exactly as many calls as lines, so the flag must be up without an extra one.
        EXPECT_TRUE(again.BEndOfFile);
    }
}

TEST_F(BufferedFileTest, EmptyFileLeavesBufferAndByteOrderMarkIsDropped)
{
    WriteFile(Files / "empty.txt", "");
    GBufferedFile empty;
    ASSERT_TRUE(empty.Load(Files / "empty.txt"));
    EXPECT_FALSE(empty.BEndOfFile);
    // The old text shows that a read at the end writes nothing, not even a terminator. A caller
    // has to look at the flag, not at the buffer.
    char buffer[16] = "previous";
    empty.FGets(buffer, sizeof(buffer));
    EXPECT_TRUE(empty.BEndOfFile);
    EXPECT_STREQ(buffer, "previous");

    // The last hex escape ends before the x, which is no hex digit, so the file holds three bytes
    // of mark and four of text.
    WriteFile(Files / "bom.txt", "\xEF\xBB\xBFx=1\n");
    GBufferedFile bom;
    ASSERT_TRUE(bom.Load(Files / "bom.txt"));
    EXPECT_EQ(bom.GetSize(), 4);
    EXPECT_EQ(std::string(bom.GetData(), 4), "x=1\n");
}

TEST_F(BufferedFileTest, BufferFormCutsLongLineDropsRestAndLogsIt)
{
    WriteFile(Files / "long.ini", "abcdefgh\r\nxy\n");
    GBufferedFile file;
    ASSERT_TRUE(file.Load(Files / "long.ini"));
    // Room for four characters and the terminator: "abcdefgh" comes back as "abcd", and the next
    // call gives "xy" because "efgh" is dropped with its line end.
    char buffer[5];
    file.FGets(buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_FALSE(file.BEndOfFile);
    file.FGets(buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "xy");
    EXPECT_TRUE(file.BEndOfFile);
    // The log counts lines from 1 and gives the number of characters kept, which is the buffer
    // size less one.
    std::string log = ReadFile(Home / "debug/debug.txt");
    EXPECT_NE(log.find("Line 1 of " + (Files / "long.ini") + " cut at 4 characters"), std::string::npos)
        << log;

    // The string form has no limit.
    std::string longLine(100000, 'q');
    WriteFile(Files / "huge.txt", longLine + "\n");
    GBufferedFile huge;
    ASSERT_TRUE(huge.Load(Files / "huge.txt"));
    std::string line;
    huge.FGets(line);
    EXPECT_EQ(line, longLine);
}

TEST_F(BufferedFileTest, FailedLoadsReadAsEmpty)
{
    GBufferedFile file;
    // A new reader has the flag down and a failed load raises it, so a loop that runs until
    // BEndOfFile stops at once even if the result of Load was ignored.
    EXPECT_FALSE(file.BEndOfFile);
    EXPECT_FALSE(file.Load(""));
    EXPECT_TRUE(file.BEndOfFile);
    EXPECT_NE(ReadFile(Home / "debug/errors.txt").find("GBufferedFile invalid file path"), std::string::npos);

    // A good load comes first, so the failure after it has old content to clear: the size must go
    // from 4 to 0.
    WriteFile(Files / "old.txt", "old\n");
    ASSERT_TRUE(file.Load(Files / "old.txt"));
    std::string missing = Files / "missing.txt";
    EXPECT_FALSE(file.Load(missing));
    EXPECT_TRUE(file.BEndOfFile);
    EXPECT_EQ(file.GetSize(), 0);
    EXPECT_NE(ReadFile(Home / "debug/debug.txt").find("GBufferedFile failed to open file [" + missing + "]"),
              std::string::npos);

    // A folder is no file.
    EXPECT_FALSE(file.Load(Files.Path));
    EXPECT_TRUE(file.BEndOfFile);
}

TEST_F(BufferedFileTest, LoadsArchiveMembersWhateverTheirCase)
{
    WriteFile(Files / "src/Data/Simulation/Policies.CSV", "#row1\r\n#row2\r\n");
    // The copy under another extension shows that a .qzmod file is opened as a zip archive too.
    // With && a failed zip fails the whole command, and the test stops here.
    ASSERT_TRUE(RunIn(Files / "src", "zip -q -r ../greens.zip Data && cp ../greens.zip ../reds.qzmod"));
    // The member is stored as Data/Simulation/Policies.CSV. The first two names differ from that
    // in case; the third keeps the case but has backslashes throughout.
    for (const char* name :
         {"greens.zip/data/simulation/policies.csv", "reds.qzmod/DATA/simulation/POLICIES.csv",
          "greens.zip\\Data\\Simulation\\Policies.CSV"})
    {
        SCOPED_TRACE(name);
        GBufferedFile file;
        ASSERT_TRUE(file.Load(Files / name));
        std::vector<Line> lines = ReadLines(file);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].Text, "#row1");
        EXPECT_EQ(lines[1].Text, "#row2");
    }
    GBufferedFile missing;
    EXPECT_FALSE(missing.Load(Files / "greens.zip/data/simulation/absent.csv"));
    EXPECT_TRUE(missing.BEndOfFile);
}

TEST_F(BufferedFileTest, AMemberThatExpandsBeyondTheLimitIsRefusedAndReported)
{
    // A few hundred kilobytes of archive that would take the limit and one more byte of memory.
    ASSERT_TRUE(RunIn(Files.Path, R"(python3 -c "
import zipfile
with zipfile.ZipFile('bomb.zip', 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('data/big.csv', bytes((64 << 20) + 1))
    z.writestr('data/edge.csv', bytes(64 << 20))
    z.writestr('data/small.csv', 'small\n')
")"));
    GBufferedFile file;
    // The limit is inclusive: edge.csv expands to exactly 64 << 20 = 67108864 bytes and must load,
    // while big.csv has one byte more, the figure in the log line, and must not.
    EXPECT_FALSE(file.Load(Files / "bomb.zip/data/big.csv"));
    EXPECT_NE(ReadFile(Home / "debug/errors.txt").find("bomb.zip/data/big.csv: it expands to 67108865 bytes"),
              std::string::npos);
    ASSERT_TRUE(file.Load(Files / "bomb.zip/data/edge.csv"));
    EXPECT_EQ(file.GetSize(), 64 << 20);
    // The same reader must go on working after a refusal and after a very large member.
    ASSERT_TRUE(file.Load(Files / "bomb.zip/data/small.csv"));
    std::string line;
    file.FGets(line);
    EXPECT_EQ(line, "small");
}

namespace
{
// The text a fresh reader gets from the file.
std::string LoadedText(const std::string& path)
{
    GBufferedFile file;
    // The marker keeps a failed load apart from an empty file, which would give an empty string.
    if (!file.Load(path))
        return "<refused>";
    // Built from pointer and length, so a zero byte in the data would not end the text early.
    return std::string(file.GetData(), static_cast<size_t>(file.GetSize()));
}

// A change made to a kept file between two loads.
struct KeptFileChange
{
    const char* Name;
    std::function<void(const std::string& path)> Change;
    // What LoadedText gives after the change; "<refused>" also tells the test that no version may
    // be kept afterwards.
    std::string Expected;
};
} // namespace

TEST_F(BufferedFileTest, AKeptDataFileIsReadAgainOnceItChanges)
{
    // Every file kept the moment it is read, as a data file installed long ago would be.
    GBufferedFile::SetKeptFileMinimumAge(0);
    const std::vector<KeptFileChange> changes = {
        {"rewritten_longer", [](const std::string& path) { WriteFile(path, "kept, then longer\n"); },
         "kept, then longer\n"},
        {"replaced_by_a_file_of_the_same_size",
         [](const std::string& path)
         {
             // Written beside the target and renamed over it, so the path leads to a different
             // file of the same five bytes in length. Comparing sizes alone would miss this
             // change.
             WriteFile(path + ".new", "KEPT\n");
             std::filesystem::rename(path + ".new", path);
         },
         "KEPT\n"},
        {"removed", [](const std::string& path) { std::filesystem::remove(path); }, "<refused>"},
    };
    for (const KeptFileChange& change : changes)
    {
        SCOPED_TRACE(change.Name);
        const std::string path = Files / (std::string(change.Name) + ".txt");
        WriteFile(path, "kept\n");
        EXPECT_EQ(LoadedText(path), "kept\n");
        // What readers made of the kept text stays good while the version they check is the same.
        const uint64_t kept = GBufferedFile::KeptVersionOf(path);
        // Zero means that the file is not kept, so the version of a kept one has to be something
        // else.
        EXPECT_NE(kept, 0u);
        EXPECT_EQ(LoadedText(path), "kept\n");
        EXPECT_EQ(GBufferedFile::KeptVersionOf(path), kept);
        change.Change(path);
        // Asked before any new load, so KeptVersionOf has to notice by itself that the file on
        // disk has changed.
        EXPECT_EQ(GBufferedFile::KeptVersionOf(path), 0u) << "the changed file is not the one kept";
        // Loaded twice, because the first load meets the changed file and the second one may be
        // answered from what the first kept.
        EXPECT_EQ(LoadedText(path), change.Expected);
        EXPECT_EQ(LoadedText(path), change.Expected);
        const uint64_t again = GBufferedFile::KeptVersionOf(path);
        if (change.Expected != "<refused>")
            EXPECT_TRUE(again != 0 && again != kept) << "kept anew, as another text";
        else
            EXPECT_EQ(again, 0u);
    }

    // A link out of a folder that became a mod's after the file was kept is refused as if it
    // had never been read.
    const std::string outside = Files / "outside.txt";
    WriteFile(outside, "secret\n");
    const std::string mod = Files / "mod";
    std::filesystem::create_directories(mod);
    std::filesystem::create_symlink(outside, mod + "/link.txt");
    // The link is followed and its text kept while the folder is still unconfined. The refusals
    // below therefore show that the confined folders are heeded even for a file already kept.
    EXPECT_EQ(LoadedText(mod + "/link.txt"), "secret\n");
    EXPECT_NE(GBufferedFile::KeptVersionOf(mod + "/link.txt"), 0u);
    PlatformUtils::SetConfinedFolders({mod});
    EXPECT_EQ(GBufferedFile::KeptVersionOf(mod + "/link.txt"), 0u);
    EXPECT_EQ(LoadedText(mod + "/link.txt"), "<refused>");
    PlatformUtils::SetConfinedFolders({});

    GBufferedFile::SetKeptFileMinimumAge(GBufferedFile::KEPT_FILE_MINIMUM_AGE);
}

TEST_F(BufferedFileTest, AFileChangedJustNowIsNotKept)
{
    // Rewritten in place with as many bytes and its modification time put back: within the file
    // system's clock tick nothing else need tell the two apart.
    const std::string path = Files / "fresh.txt";
    WriteFile(path, "first\n");
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    // The usual minimum age applies here, so this load must not keep a file written a moment ago,
    // and the next load has to read the disk again.
    EXPECT_EQ(LoadedText(path), "first\n");
    WriteFile(path, "again\n");
    // utimensat takes the access time first and the modification time second. Both texts are six
    // bytes long, so with the old time back neither size nor modification time shows the rewrite.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    EXPECT_EQ(LoadedText(path), "again\n");
}
