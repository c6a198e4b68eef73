/*
 * Checks the file helpers against real temporary folders, sample archives and symbolic links. The
 * fixture keeps the debug log in Home and the files under test in Work, so a deletion test does
 * not touch the log it reads afterwards. Failures that the functions only log are proved by
 * searching that log's text, since the return value need not show them. The last test moves the
 * log itself to a folder where it cannot start and then back.
 */
#include "GDebugEngine.h"
#include "GFile.h"
#include "PlatformUtils.h"

#include "ArchiveFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::MakeArchives;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
class FileTest : public ::testing::Test
{
  protected:
    void SetUp() override { GetDebug().Initialise(Home.Path); }
    void TearDown() override { GetDebug().Shutdown(); }
    std::string DebugText() { return ReadFile(Home / "debug/debug.txt"); }
    // Uses lstat, so a link counts as present even when its target is missing; stat would report a
    // dangling link as gone.
    static bool Exists(const std::string& path)
    {
        struct stat st;
        return lstat(path.c_str(), &st) == 0;
    }

    TempFolder Home;
    TempFolder Work;
};
} // namespace

TEST_F(FileTest, ExistenceAndLengthOfFilesAndArchiveMembers)
{
    ASSERT_TRUE(MakeArchives(Work.Path));
    struct Case
    {
        std::string Path;
        bool Exists;
        unsigned int Length;
    };
    // The length reported for a missing plain file; a missing archive member gives 0 instead.
    const unsigned int ALL_BITS = 0xFFFFFFFFu;
    // Covers both separators, letter case and a compressed member, whose length is the unpacked
    // one.
    const Case cases[] = {
        {"withdirs.zip/data/simulation/events/a.txt", true, 12},
        {"nodirs.zip/DATA/Simulation/events/C.txt", true, 4},
        {"greens.qzmod/data/missions/m1/mission.ini", true, 4},
        {"greens.qzmod\\data\\missions\\m1\\mission.ini", true, 4},
        {"py.zip/data/x.csv", true, 200}, // stored as "Data/X.csv", deflated
        {"withdirs.zip/top.txt", true, 4},
        {"withdirs.zip/data/simulation/events/missing.txt", false, 0},
        {"absent.zip/data/x.csv", false, 0},
        {"src/top.txt", true, 4},
        {"src/missing.txt", false, ALL_BITS},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Path);
        std::string path = Work / c.Path;
        EXPECT_EQ(GFile::FileExists(path), c.Exists);
        EXPECT_EQ(GFile::GetFileLength(path), c.Length);
    }
    EXPECT_NE(
        DebugText().find("Could not find file " + (Work / "withdirs.zip/data/simulation/events/missing.txt")),
        std::string::npos);

    // A path that ends at the extension names the archive file itself.
    EXPECT_TRUE(GFile::FileExists(Work / "withdirs.zip"));
    // No member follows the extension, so the size is that of the archive as stored on disk.
    EXPECT_EQ(GFile::GetFileLength(Work / "withdirs.zip"), std::filesystem::file_size(Work / "withdirs.zip"));

    // A folder counts as existing.
    EXPECT_TRUE(GFile::FileExists(Work / "src/data"));
    EXPECT_TRUE(GFile::IsDirectory(Work / "src/data"));
    EXPECT_FALSE(GFile::IsDirectory(Work / "src/top.txt"));
    EXPECT_FALSE(GFile::IsDirectory(Work / "src/missing"));
}

TEST_F(FileTest, DeleteRemovesFilesAndLogsMissingOnes)
{
    WriteFile(Work / "a.txt", "a");
    GFile::Delete(Work / "a.txt");
    EXPECT_FALSE(Exists(Work / "a.txt"));
    // The file is gone, so the access test fails and the read only message is logged instead of an
    // unlink error.
    GFile::Delete(Work / "a.txt");
    EXPECT_NE(DebugText().find("GFile::Delete read only"), std::string::npos);

    WriteFile(Work / "folder/one.txt", "1");
    WriteFile(Work / "folder/two.sav", "2");
    WriteFile(Work / "folder/sub/three.txt", "3");
    GFile::EmptyThisDirectory(Work / "folder/");
    EXPECT_FALSE(Exists(Work / "folder/one.txt"));
    EXPECT_FALSE(Exists(Work / "folder/two.sav"));
    EXPECT_TRUE(Exists(Work / "folder/sub/three.txt"));
}

TEST_F(FileTest, DeleteDirectoryNeverFollowsLinks)
{
    WriteFile(Work / "outside/keep.txt", "keep");
    WriteFile(Work / "victim/file.txt", "x");
    WriteFile(Work / "victim/sub/deeper/file.txt", "x");
    // The directory listing gives a link its own type, not that of its target, so this one is
    // unlinked with the files and outside is never entered.
    ASSERT_EQ(symlink((Work / "outside").c_str(), (Work / "victim/sub/link").c_str()), 0);
    ASSERT_EQ(symlink((Work / "outside/keep.txt").c_str(), (Work / "victim/filelink").c_str()), 0);
    ASSERT_EQ(symlink((Work / "nowhere").c_str(), (Work / "victim/dangling").c_str()), 0);

    EXPECT_TRUE(GFile::DeleteDirectory(Work / "victim"));
    EXPECT_FALSE(Exists(Work / "victim"));
    EXPECT_EQ(ReadFile(Work / "outside/keep.txt"), "keep");

    // A link given as the folder itself is removed, not followed.
    ASSERT_EQ(symlink((Work / "outside").c_str(), (Work / "toplink").c_str()), 0);
    EXPECT_TRUE(GFile::DeleteDirectory(Work / "toplink"));
    EXPECT_FALSE(Exists(Work / "toplink"));
    EXPECT_EQ(ReadFile(Work / "outside/keep.txt"), "keep");
}

// The hidden file keeps inner from being removed, and inner in turn keeps save. Both rmdir calls
// fail and are logged, yet the result is true, because a failed rmdir does not change it.
TEST_F(FileTest, DeleteDirectoryLeavesHiddenEntriesAndTheirFolder)
{
    WriteFile(Work / "save/a.txt", "x");
    WriteFile(Work / "save/inner/.hidden", "x");
    WriteFile(Work / "save/inner/b.txt", "x");
    EXPECT_TRUE(GFile::DeleteDirectory(Work / "save"));
    EXPECT_FALSE(Exists(Work / "save/a.txt"));
    EXPECT_FALSE(Exists(Work / "save/inner/b.txt"));
    EXPECT_TRUE(Exists(Work / "save/inner/.hidden"));
    std::string log = DebugText();
    EXPECT_NE(log.find("Error removing " + (Work / "save/inner")), std::string::npos);
    EXPECT_NE(log.find("Error removing " + (Work / "save")), std::string::npos);
}

TEST_F(FileTest, EnsureDirectoryExistsMakesEveryMissingFolder)
{
    // The mask would take bits from the 0755 asked for, so it is cleared for the exact comparison
    // below. It belongs to the whole process and is put back right after the calls.
    mode_t previous = umask(0);
    EnsureDirectoryExists(Work / "a/b/c");
    // Backslashes are corrected first; the trailing separator makes the loop create "d", and the
    // last step finds it present.
    EnsureDirectoryExists(Work / "a\\b\\d/");
    umask(previous);
    for (const char* folder : {"a", "a/b", "a/b/c", "a/b/d"})
    {
        SCOPED_TRACE(folder);
        struct stat st;
        ASSERT_EQ(stat((Work / folder).c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, 0755u);
    }

    // A file in the way: reported through the box, which is only logged here; the call returns.
    WriteFile(Work / "blocker", "x");
    // The file blocker exists, so its own step passes; mkdir below it then fails with error 20,
    // ENOTDIR.
    EnsureDirectoryExists(Work / "blocker/sub");
    EXPECT_FALSE(Exists(Work / "blocker/sub"));
    EXPECT_NE(DebugText().find("Message box [Unexpected Error] Error Occured (20) Not a directory"),
              std::string::npos)
        << DebugText();
}

TEST_F(FileTest, PathHelpers)
{
    struct Case
    {
        std::string Path, Dir, Base, Extension;
    };
    // Both separators are split on but left as they are. Without a separator DirName and BaseName
    // return the whole path, and FileExtension does so without a dot.
    for (const Case& c : std::vector<Case>{{"data/missions/uk.ini", "data/missions", "uk.ini", ".ini"},
                                           {"data\\bitmaps\\a.b.png", "data\\bitmaps", "a.b.png", ".png"},
                                           {"plain", "plain", "plain", "plain"},
                                           {"folder/", "folder", "", "folder/"},
                                           {"", "", "", ""}})
    {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(DirName(c.Path), c.Dir);
        EXPECT_EQ(BaseName(c.Path), c.Base);
        EXPECT_EQ(FileExtension(c.Path), c.Extension);
    }

    struct ExtensionCase
    {
        std::string Name, Extension, Result;
    };
    // The name ".txt" is too short to hold a stem and an extension, so it gets a second one;
    // "game.SAV" does too, because case counts.
    for (const ExtensionCase& c : std::vector<ExtensionCase>{{"a.txt", ".txt", "a.txt"},
                                                             {".txt", ".txt", ".txt.txt"},
                                                             {"save", ".sav", "save.sav"},
                                                             {"game.sav", ".sav", "game.sav"},
                                                             {"game.SAV", ".sav", "game.SAV.sav"}})
        EXPECT_EQ(EnsureExtension(c.Name, c.Extension), c.Result) << c.Name;

    EXPECT_EQ(MakeFilenameSafe("My Party: 2024/\xE9t\xE9"), "My_Party__2024__t_");
    EXPECT_EQ(G_GetCurrentDirectory(), PlatformUtils::GetResourceDirectory());
}

TEST_F(FileTest, SafeFilenameSkipsTakenNames)
{
    std::string base = Work / "screenshot";
    EXPECT_EQ(GetSafeFilename(base, "png"), base + ".png");
    WriteFile(base + ".png", "x");
    WriteFile(base + "(1).png", "x");
    // The plain name and (1) are taken, so the count stops at 2.
    EXPECT_EQ(GetSafeFilename(base, "png"), base + "(2).png");

    // No length limit cuts the name (a cut name would never become free).
    std::string longBase =
        Work / std::string(200, 'n') + "/" + std::string(200, 'm') + "/" + std::string(200, 'o');
    WriteFile(longBase + ".txt", "x");
    EXPECT_EQ(GetSafeFilename(longBase, "txt"), longBase + "(1).txt");
}

TEST_F(FileTest, DebugStartReturnsWhenItsFolderCannotBeMade)
{
    // The failure box is raised while the log starts; it must not wait on the log's own lock.
    WriteFile(Work / "debug", "a file where the folder should be");
    GetDebug().Initialise(Work.Path);
    EXPECT_FALSE(GetDebug().IsDebugFileOpen());
    // Going back to Home shows that a failed start does not block a later one.
    GetDebug().Initialise(Home.Path);
    EXPECT_TRUE(GetDebug().IsDebugFileOpen());
}
