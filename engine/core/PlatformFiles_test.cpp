#include "GDebugEngine.h"
#include "PlatformUtils.h"

#include "ArchiveFixtures.h"
#include "LoggedTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <zzip/zzip.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

using testsupport::MakeArchives;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
class PlatformFilesTest : public testsupport::LoggedTest
{
  protected:

    // The whole content behind a handle, or "<none>" when it does not open.
    static std::string ReadVia(const std::string& path)
    {
        ZZIP_FILE* file = PlatformUtils::OpenFileZIP(path, "rb");
        if (!file)
            return "<none>";
        std::string out;
        char buffer[256];
        zzip_ssize_t n;
        while ((n = zzip_read(file, buffer, sizeof(buffer))) > 0)
            out.append(buffer, static_cast<size_t>(n));
        zzip_close(file);
        return out;
    }

    TempFolder Work;
};
} // namespace

TEST_F(PlatformFilesTest, OpensPlainFilesAndMembersOfEveryArchiveKind)
{
    ASSERT_TRUE(MakeArchives(Work.Path));
    EXPECT_EQ(ReadVia(Work / "src/top.txt"), "top\n");
    EXPECT_EQ(ReadVia(Work / "withdirs.zip/data/simulation/events/b.txt"), "bee\n");
    EXPECT_EQ(ReadVia(Work / "nodirs.zip/Data/Simulation/Events/A.TXT"), "ay\r\nsecond\r\n");
    EXPECT_EQ(ReadVia(Work / "greens.qzmod/data/simulation/events/sub/deep.txt"), "deep\n");
    EXPECT_EQ(ReadVia(Work / "py.zip/data/x.csv").size(), 200u);
    // An archive renamed with an upper-case extension is still found.
    ASSERT_EQ(rename((Work / "py.zip").c_str(), (Work / "upper.ZIP").c_str()), 0);
    EXPECT_EQ(ReadVia(Work / "upper.zip/Readme.txt"), "top\n");
    // The archive file itself opens as a plain file.
    EXPECT_NE(ReadVia(Work / "withdirs.zip"), "<none>");

    EXPECT_EQ(ReadVia(Work / "withdirs.zip/data/none.txt"), "<none>");
    EXPECT_EQ(ReadVia(Work / "src/none.txt"), "<none>");
    EXPECT_NE(DebugText().find("Failed to open file: " + (Work / "src/none.txt") + " : 2"),
              std::string::npos);
    // A folder is not a file.
    EXPECT_EQ(ReadVia(Work / "src"), "<none>");
}

TEST_F(PlatformFilesTest, RealFileBesideTheArchiveTakesPrecedence)
{
    ASSERT_TRUE(MakeArchives(Work.Path));
    WriteFile(Work / "withdirs/data/simulation/events/b.txt", "unpacked\n");
    EXPECT_EQ(ReadVia(Work / "withdirs.zip/data/simulation/events/b.txt"), "unpacked\n");
}

// The user folder's own files come from the folder alone: an archive named after a folder
// above it (here "above.zip", standing for the folder "above" that holds the user folder
// "home") is not looked in, while an archive the path names still is.
TEST_F(PlatformFilesTest, APlainFolderIsNeverServedFromAnArchiveAboveIt)
{
    WriteFile(Work / "planted/home/config.txt", "planted\n");
    WriteFile(Work / "planted/home/mods/m/data/a.txt", "mod\n");
    ASSERT_TRUE(testsupport::RunIn(Work / "planted", "zip -q -r ../above.zip home"));
    ASSERT_TRUE(testsupport::RunIn(Work / "planted/home/mods", "zip -q -r m.zip m"));
    const std::string home = Work / "above/home";
    WriteFile(home + "/mods/m.zip", ReadFile(Work / "planted/home/mods/m.zip"));
    // Without the rule the archive layer serves the planted file.
    EXPECT_EQ(ReadVia(home + "/config.txt"), "planted\n");

    PlatformUtils::SetPlainFolders({home + "/"});
    EXPECT_TRUE(PlatformUtils::IsInsidePlainFolder(home + "/config.txt"));
    EXPECT_FALSE(PlatformUtils::IsInsidePlainFolder(home + "x/config.txt"));
    EXPECT_EQ(ReadVia(home + "/config.txt"), "<none>");
    EXPECT_EQ(ReadVia(home + "/stats.ini"), "<none>");
    // A real file is read, and an archive named in the path is still opened.
    WriteFile(home + "/config.txt", "real\n");
    EXPECT_EQ(ReadVia(home + "/config.txt"), "real\n");
    EXPECT_EQ(ReadVia(home + "/mods/m.zip/m/data/a.txt"), "mod\n");
    // Without the folder in the list the archive layer is as it was.
    PlatformUtils::SetPlainFolders({});
    std::filesystem::remove(home + "/config.txt");
    EXPECT_EQ(ReadVia(home + "/config.txt"), "planted\n");
}

TEST_F(PlatformFilesTest, LongPathsAreRefused)
{
    std::string path = Work / std::string(1100, 'x');
    EXPECT_EQ(PlatformUtils::OpenFileZIP(path, "rb"), nullptr);
    EXPECT_NE(DebugText().find("Failed to open file: "), std::string::npos);
}

TEST_F(PlatformFilesTest, WritesOnlyToRealFiles)
{
    ASSERT_TRUE(MakeArchives(Work.Path));
    std::string shot = Work / "shot.png";
    ZZIP_FILE* out = PlatformUtils::OpenFileZIP(shot, "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(PlatformUtils::zzip_fwrite("PNGDATA", 7, 1, out), 7u);
    zzip_close(out);
    EXPECT_EQ(ReadFile(shot), "PNGDATA");
    struct stat st;
    ASSERT_EQ(stat(shot.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0600, 0600u);

    ZZIP_FILE* member = PlatformUtils::OpenFileZIP(Work / "withdirs.zip/top.txt", "rb");
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(PlatformUtils::zzip_fwrite("x", 1, 1, member), 0u);
    zzip_close(member);

    EXPECT_EQ(PlatformUtils::RemoveFile(shot), 0);
    EXPECT_NE(access(shot.c_str(), F_OK), 0);
}

TEST_F(PlatformFilesTest, ZipSplit)
{
    struct Case
    {
        std::string Path, Member, Archive;
    };
    for (const Case& c : std::vector<Case>{
             {"m/greens.qzmod/a/b.txt", "a/b.txt", "m/greens.qzmod"},
             {"m/greens.zip", "", "m/greens.zip"},
             {"data/mods/greens.zip/data/simulation/policies.csv", "data/simulation/policies.csv",
              "data/mods/greens.zip"},
             {"data\\mods\\reds.zip\\data\\x.csv", "data/x.csv", "data/mods/reds.zip"},
             // ".zip" is sought first, anywhere in the path.
             {"a.qzmod/b.zip/c.txt", "c.txt", "a.qzmod/b.zip"},
             {"data/policies.csv", "data/policies.csv", ""},
         })
    {
        SCOPED_TRACE(c.Path);
        std::string archive;
        EXPECT_EQ(PlatformUtils::ZipSplit(c.Path, archive), c.Member);
        EXPECT_EQ(archive, c.Archive);
    }
}

TEST_F(PlatformFilesTest, CorrectFileNameCaseFindsEachComponent)
{
    WriteFile(Work / "Data/Missions/UK/mission.ini", "x");
    std::string out;
    EXPECT_TRUE(PlatformUtils::CorrectFileNameCase(Work / "data/MISSIONS/uk/Mission.INI", out));
    EXPECT_EQ(out, Work / "Data/Missions/UK/mission.ini");
    EXPECT_NE(DebugText().find("Case correcting: " + out), std::string::npos);

    EXPECT_TRUE(PlatformUtils::CorrectFileNameCase(Work / "Data/Missions", out));
    EXPECT_EQ(out, Work / "Data/Missions");

    EXPECT_FALSE(PlatformUtils::CorrectFileNameCase(Work / "data/none/x.ini", out));
    EXPECT_EQ(out, Work / "Data/none/x.ini");
}
