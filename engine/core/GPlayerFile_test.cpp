#include "GPlayerFile.h"

#include "IniLoader.h"
#include "PlatformUtils.h"

#include "ArchiveFixtures.h"
#include "HostileFiles.h"
#include "LoggedTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <zzip/zzip.h>

#include <filesystem>

using testsupport::HostileFileMaker;
using testsupport::HostileFiles;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
class PlayerFileTest : public testsupport::LoggedTest
{
  protected:
    void TearDown() override
    {
        PlatformUtils::SetPlainFolders({});
        LoggedTest::TearDown();
    }

    bool Refused(const std::string& path, const std::string& reason)
    {
        return testsupport::HasRefusal(ErrorText(), path, reason);
    }

    TempFolder Work;
};
} // namespace

// The rule itself: every hostile kind is refused with its reason in the one refusal line; a
// plain file, and a link to another file of the folder, are read, whole or their beginning.
TEST_F(PlayerFileTest, OnlyARegularFileInsideTheFolderOfASaneSizeIsRead)
{
    const std::string folder = Work / "saves";
    HostileFileMaker maker(Work / "elsewhere");
    for (const auto& hostile : HostileFiles())
    {
        SCOPED_TRACE(hostile.Kind);
        const std::string path = folder + "/" + hostile.Kind + ".xml";
        maker.Make(hostile.Kind, path, GPlayerFile::MAX_SIZE);
        std::string data = "kept";
        std::string reason;
        EXPECT_FALSE(GPlayerFile::Read(path, folder, data, GPlayerFile::MAX_SIZE, SIZE_MAX, &reason));
        EXPECT_EQ(data, "");
        EXPECT_NE(reason.find(hostile.Reason), std::string::npos) << reason;
        EXPECT_TRUE(Refused(path, hostile.Reason));
        // The beginning alone is refused alike.
        EXPECT_FALSE(GPlayerFile::Read(path, folder, data, GPlayerFile::MAX_SIZE, 10));
    }
    WriteFile(folder + "/plain.xml", "0123456789abcdef");
    std::filesystem::create_symlink("plain.xml", folder + "/alias.xml");
    std::string data;
    EXPECT_TRUE(GPlayerFile::Read(folder + "/alias.xml", folder, data));
    EXPECT_EQ(data, "0123456789abcdef");
    EXPECT_TRUE(GPlayerFile::Read(folder + "/plain.xml", folder, data, GPlayerFile::MAX_SIZE, 4));
    EXPECT_EQ(data, "0123");
    // A limit of its own, and the folder given through a link to it.
    std::filesystem::create_symlink(folder, Work / "linked");
    EXPECT_FALSE(GPlayerFile::Read(Work / "linked/plain.xml", Work / "linked", data, 8));
    EXPECT_TRUE(Refused(Work / "linked/plain.xml", "is larger than"));
    // A missing file is refused too, but it is no fault: it is not in the error log.
    EXPECT_FALSE(GPlayerFile::Read(folder + "/none.xml", folder, data));
    EXPECT_FALSE(Refused(folder + "/none.xml", "cannot be opened"));
}

// The user's own files (options, statistics, mod switches...) are read by the same rule
// through the text readers, whatever the user folder's path holds: "h.zip" or "h.zipx" in it
// is a plain folder, and an archive planted beside a folder above it is never read.
TEST_F(PlayerFileTest, UserFilesAreReadFromTheUserFolderAloneByTheRule)
{
    for (const std::string parent : {"plain", "h.zipx", "h.zip", "m.qzmod"})
    {
        SCOPED_TRACE(parent);
        const std::string home = Work / (parent + "/home");
        WriteFile(home + "/config.txt", "[config]\nOPTIONS_SFX=1\n");
        // What the archive layer would have served in place of the missing statistics.
        WriteFile(Work / "planted/home/stats.ini", "[stats]\nplanted=1\n");
        ASSERT_TRUE(testsupport::RunIn(Work / "planted", ("zip -q -r '../" + parent + ".zip' home").c_str()));
        PlatformUtils::SetPlainFolders({home});
        IniLoader options;
        ASSERT_TRUE(options.LoadSection("config", home + "/config.txt"));
        EXPECT_EQ(options.GetValue("OPTIONS_SFX"), "1");
        IniLoader stats;
        EXPECT_FALSE(stats.LoadSection("stats", home + "/stats.ini"));
        EXPECT_TRUE(stats.GetEntries().empty());
        // A mod package in the user folder is still read from inside.
        std::filesystem::create_directories(home + "/mods");
        WriteFile(Work / "pack/data/mods/m.txt", "[config]\nname = m\n");
        ASSERT_TRUE(testsupport::RunIn(Work / "pack", ("zip -q -r '" + home + "/mods/m.zip' data").c_str()));
        IniLoader mod;
        ASSERT_TRUE(mod.LoadSection("config", home + "/mods/m.zip/data/mods/m.txt"));
        EXPECT_EQ(mod.GetValue("name"), "m");
    }

    const std::string home = Work / "home";
    PlatformUtils::SetPlainFolders({home});
    HostileFileMaker maker(Work / "elsewhere");
    for (const auto& hostile : HostileFiles())
    {
        SCOPED_TRACE(hostile.Kind);
        const std::string path = home + "/" + hostile.Kind + ".ini";
        maker.Make(hostile.Kind, path, GPlayerFile::MAX_SIZE, "[config]\nplanted=1\n");
        IniLoader file;
        EXPECT_FALSE(file.LoadSection("config", path));
        EXPECT_TRUE(file.GetEntries().empty());
        EXPECT_TRUE(Refused(path, hostile.Reason));
    }
}

// Where a path component only begins like an archive's extension, the path is no archive path.
TEST_F(PlayerFileTest, ArchiveExtensionsEndAPathComponent)
{
    // Each path with the archive it reaches into ("" for none).
    const std::pair<std::string, std::string> cases[] = {
        {"data/mods/greens.zip/data/a.csv", "data/mods/greens.zip"},
        {"data/mods/greens.zip", "data/mods/greens.zip"},
        {"/tmp/h.zipx/home/config.txt", ""},
        {"/tmp/h.zipx/home/mods/m.zip/data/a.csv", "/tmp/h.zipx/home/mods/m.zip"},
        {"/tmp/a.qzmodx/b.qzmod/c", "/tmp/a.qzmodx/b.qzmod"},
        {"/tmp/a.zip.qzmod/c", "/tmp/a.zip.qzmod"},
        {".zip", ".zip"},
        {"zip/x.zipfile/.zip_", ""},
    };
    for (const auto& [path, archive] : cases)
    {
        size_t length = 0;
        const size_t at = GFindArchiveExtension(path, length);
        EXPECT_EQ(at == std::string::npos ? std::string() : path.substr(0, at + length), archive) << path;
    }
    std::string archive;
    EXPECT_EQ(PlatformUtils::ZipSplit("/tmp/h.zipx/home/config.txt", archive), "/tmp/h.zipx/home/config.txt");
    EXPECT_EQ(archive, "");
}

// The archive layer opens what it reads as the rule does: a pipe, a device or a folder where an
// archive is looked for is refused at once, never waited on nor read as an archive.
TEST_F(PlayerFileTest, TheArchiveLayerRefusesWhatIsNoRegularFile)
{
    HostileFileMaker maker(Work / "elsewhere");
    for (const char* kind : {"pipe", "zero", "folder"})
    {
        SCOPED_TRACE(kind);
        const std::string archive = Work / (std::string(kind) + ".zip");
        maker.Make(kind, archive, 0);
        EXPECT_EQ(GOpenArchiveDir(archive), nullptr);
        EXPECT_EQ(PlatformUtils::OpenFileZIP(archive + "/data/a.txt", "rb"), nullptr);
        // An archive named after the folder of a missing file is looked for, and refused.
        EXPECT_EQ(PlatformUtils::OpenFileZIP(Work / (std::string(kind) + "/a.txt"), "rb"), nullptr);
    }
    EXPECT_TRUE(Refused(Work / "pipe.zip", "is not a regular file"));
    EXPECT_TRUE(Refused(Work / "zero.zip", "is not a regular file"));
}
