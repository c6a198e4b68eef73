/*
 * Checks which names GFileList collects from folders on disk and from inside archives, in which
 * order, and how GetRandom picks one. Each test starts with the log opened in one temporary folder
 * and the sample archives made in another, with an unpacked tree under src. The helpers Files and
 * Folders use a fresh list for each pattern, so nothing collected by one check leaks into the
 * next; the last two tests keep a list of their own to check several calls on it.
 */
#include "GDebugEngine.h"
#include "GFileList.h"
#include "GRand.h"

#include "ArchiveFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

using testsupport::MakeArchives;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
using Names = std::vector<std::string>;

// The archives must exist before a pattern is tried, so a failed ASSERT in SetUp keeps the test
// body from running. The log has a folder of its own and does not show up in listings of Mods.
class FileListTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        GetDebug().Initialise(Home.Path);
        ASSERT_TRUE(MakeArchives(Mods.Path));
    }
    void TearDown() override { GetDebug().Shutdown(); }

    Names Files(const std::string& pattern, bool fullPath = false)
    {
        GFileList list;
        list.BFullPath = fullPath;
        list.AddFiles(pattern);
        return list.Files;
    }
    Names Folders(const std::string& pattern, bool fullPath = false)
    {
        GFileList list;
        list.BFullPath = fullPath;
        list.AddDirectories(pattern);
        return list.Files;
    }

    TempFolder Home;
    TempFolder Mods;
};
} // namespace

TEST_F(FileListTest, FolderFilesAreMatchedWithoutCaseSortedAndSkipHiddenAndFolders)
{
    // This name and the next match "*.txt" but must stay out: one is hidden, the other is a
    // folder.
    WriteFile(Mods / "src/data/simulation/events/.hidden.txt", "x");
    WriteFile(Mods / "src/data/simulation/events/folder.txt/inside.txt", "x");
    std::string events = Mods / "src/data/simulation/events/";
    // Sorting compares bytes, so the capital C (0x43) comes before a (0x61).
    EXPECT_EQ(Files(events + "*.txt"), (Names{"C.TXT", "a.txt", "b.txt"}));
    EXPECT_EQ(Files(events + "*.*"), (Names{"C.TXT", "a.txt", "b.txt", "notes.csv"}));
    EXPECT_EQ(Files(events + "*.txt", true), (Names{events + "C.TXT", events + "a.txt", events + "b.txt"}));
    // Backslashes are turned into '/' first.
    EXPECT_EQ(Files(Mods.Path + "\\src\\data\\simulation\\events\\*.csv"), (Names{"notes.csv"}));
    EXPECT_TRUE(Files(Mods / "missing/*.txt").empty());
}

TEST_F(FileListTest, ArchiveMembersAreListedBelowTheirFolderOnly)
{
    const Names expected{"C.TXT", "a.txt", "b.txt"};
    for (const char* archive : {"withdirs.zip", "nodirs.zip", "greens.qzmod"})
    {
        SCOPED_TRACE(archive);
        std::string pattern = Mods / (std::string(archive) + "/data/simulation/events/*.txt");
        EXPECT_EQ(Files(pattern), expected);
        std::string prefix = Mods / (std::string(archive) + "/data/simulation/events/");
        // With full paths the prefix is the pattern up to its star.
        EXPECT_EQ(Files(pattern, true), (Names{prefix + "C.TXT", prefix + "a.txt", prefix + "b.txt"}));
        // A doubled separator inside the archive part still names the folder.
        EXPECT_EQ(Files(Mods / (std::string(archive) + "/data//simulation/events/*.*")),
                  (Names{"C.TXT", "a.txt", "b.txt", "notes.csv"}));
        // Members at the archive's top level are never listed.
        EXPECT_TRUE(Files(Mods / (std::string(archive) + "/*.txt")).empty());
    }
    // The folder is compared without regard to case.
    EXPECT_EQ(Files(Mods / "py.zip/data/simulation/events/*.txt"), (Names{"Mixed.TXT"}));
    EXPECT_TRUE(Files(Mods / "py.zip/*.*").empty());
    EXPECT_NE(ReadFile(Home / "debug/debug.txt")
                  .find("Adding for [file] data/simulation/events/*.txt -- Data/Simulation/Events/Mixed.TXT"),
              std::string::npos);
}

TEST_F(FileListTest, ArchiveWildcardListsArchivesAsFilesAndPatternNeedsAFolder)
{
    // A star right before the extension means the archive files themselves, so no archive is
    // opened.
    EXPECT_EQ(Files(Mods / "*.zip"), (Names{"nodirs.zip", "py.zip", "withdirs.zip"}));
    EXPECT_EQ(Files(Mods / "*.qzmod"), (Names{"greens.qzmod"}));
    WriteFile(Mods / "here.txt", "x");
    Names bare, dotted;
    {
        testsupport::KeptFolder kept;
        ASSERT_TRUE(kept.Enter(Mods.Path));
        // Without a '/' AddFiles returns before it lists anything; "./" supplies the folder.
        bare = Files("*.txt");
        dotted = Files("./*.txt");
    }
    EXPECT_TRUE(bare.empty());
    EXPECT_EQ(dotted, (Names{"here.txt"}));
}

TEST_F(FileListTest, FoldersFromDiskAndFromArchives)
{
    WriteFile(Mods / "src/data/missions/.git/x", "x");
    WriteFile(Mods / "src/data/missions/readme.txt", "x");
    std::string missions = Mods / "src/data/missions/";
    EXPECT_EQ(Folders(missions + "*.*"), (Names{"m1", "m2"}));
    EXPECT_EQ(Folders(missions + "*.*", true), (Names{missions + "m1", missions + "m2"}));
    EXPECT_EQ(Folders(missions + "*2"), (Names{"m2"}));
    // AddDirectories needs a star and adds nothing without one.
    EXPECT_TRUE(Folders(missions).empty());

    EXPECT_EQ(Folders(Mods / "withdirs.zip/data/missions/*.*"), (Names{"m1", "m2"}));
    EXPECT_EQ(Folders(Mods / "greens.qzmod/data/simulation/events/*.*"), (Names{"sub"}));
    EXPECT_EQ(Folders(Mods / "py.zip/data/missions/*.*"), (Names{"Alpha"}));
    // Without folder entries an archive lists the folders its files lie in, as the same tree
    // unpacked would.
    EXPECT_EQ(Folders(Mods / "nodirs.zip/data/missions/*.*"), (Names{"m1", "m2"}));
    // A member such as "data/simulation/events/a.txt" offers "data", "data/simulation" and
    // "data/simulation/events"; only the last lies directly under data/simulation, and a set keeps
    // it from being listed once per file.
    EXPECT_EQ(Folders(Mods / "nodirs.zip/data/simulation/*.*"), (Names{"events"}));
    // Top-level folder entries ("data/") are not listed either.
    EXPECT_TRUE(Folders(Mods / "withdirs.zip/*.*").empty());
}

TEST_F(FileListTest, CallsKeepTheirOrderAndClearEmpties)
{
    GFileList list;
    list.AddFiles(Mods / "src/data/simulation/events/*.csv");
    list.AddFiles(Mods / "src/data/simulation/events/*.txt");
    list.AddDirectories(Mods / "withdirs.zip/data/missions/*.*");
    // Each call sorts only its own finds and appends them, so notes.csv stays ahead of C.TXT.
    EXPECT_EQ(list.Files, (Names{"notes.csv", "C.TXT", "a.txt", "b.txt", "m1", "m2"}));
    list.Clear();
    EXPECT_TRUE(list.Files.empty());
}

TEST_F(FileListTest, GetRandomDrawsFromTheGamesGenerator)
{
    GFileList list;
    EXPECT_EQ(list.GetRandom(), "");
    list.AddFiles(Mods / "src/data/simulation/events/*.*");
    ASSERT_EQ(list.Files.size(), 4u);
    // The same seed replays the same draws, so each pick can be compared with GRand() modulo the
    // four names.
    GSrand(1234);
    Names drawn;
    for (int i = 0; i < 20; ++i)
        drawn.push_back(list.GetRandom());
    GSrand(1234);
    srand(99); // the C library generator plays no part
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(drawn[i], list.Files[static_cast<size_t>(GRand()) % 4]);
}
