/*
 * Tests the scan, the switching, the content packs and the dropping of packages against real
 * files. The fixture builds a game folder and a user folder in a temporary place, points the
 * program at them through environment variables, and installs recorders for the bitmap folders and
 * the slider cache. Each test then adds its own files and builds its own APP_ModSupport, whose
 * constructor scans at once, so the files must exist before that or before a Refresh. Results are
 * read from the lists, the disk and the log files.
 */
#include "APP_BitmapFolders.h"
#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "APP_SliderConfigCache.h"
#include "ArchiveFixtures.h"
#include "GBufferedFile.h"
#include "GDebugEngine.h"
#include "GPlayerFile.h"
#include "HeldJob.h"
#include "HostileFiles.h"
#include "PlatformUtils.h"
#include "SIM_ThreadManager.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

using testsupport::ReadFile;
using testsupport::RunIn;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
class RecordingFolders : public APP_BitmapFolders
{
  public:
    void AddBitmapDirectories(const std::string& folder) override { Folders.push_back(folder); }
    std::vector<std::string> Folders;
};

// Notes the calls in order, since a scan clears the cache in two steps: Clear from LoadSubFolders,
// then ClearSliderConfigs from Refresh.
class RecordingCache : public APP_SliderConfigCache
{
  public:
    void Clear() override { Calls.push_back("Clear"); }
    void ClearSliderConfigs() override { Calls.push_back("ClearSliderConfigs"); }
    std::vector<std::string> Calls;
};

std::string Description(const std::string& name, const std::string& path)
{
    return "[config]\nname = " + name + "\npath = " + path + "\nguiname = " + name + " mod\nauthor = tests\n";
}

// The text of a file read the way the data readers do: an enabled root and a relative path.
std::string ReadThrough(const std::string& root, const std::string& relative)
{
    GBufferedFile file;
    // A file that does not exist and one that the file layer refuses look the same here; a test
    // that cares which it was reads the error log.
    if (!file.Load(root + relative))
        return "<missing>";
    std::string line;
    file.FGets(line);
    return line;
}

class ModSupportTest : public ::testing::Test
{
  protected:
    // The order matters: the environment variables must be set before InitDirectories works out
    // the folders, the log needs LogDirectory, and MakeMods needs ModDirectory. The recorders go
    // in before a test builds an APP_ModSupport, whose first scan already reports to them.
    void SetUp() override
    {
        std::filesystem::create_directories(Root / "data/mods");
        std::filesystem::create_directories(Root / "downloads");
        setenv("PALVANE_HOME", (Root / "home").c_str(), 1);
        setenv("PALVANE_DATA", (Root / "data").c_str(), 1);
        ASSERT_TRUE(GetGame().InitDirectories());
        GetDebug().Initialise(GetGame().LogDirectory);
        Resources = PlatformUtils::GetResourceDirectory();
        APP_SetBitmapFolders(&Bitmaps);
        APP_SetSliderConfigCache(&Cache);
        ASSERT_TRUE(MakeMods());
    }
    void TearDown() override
    {
        // The recorders are members of the fixture, so nothing may keep a pointer to them once it
        // is gone.
        APP_SetBitmapFolders(nullptr);
        APP_SetSliderConfigCache(nullptr);
        GetDebug().Shutdown();
    }

    // Folder mods (written out of order: listings are sorted), packages made by zip and by
    // Python's zipfile in the game's and the user's folders, and mods that must be refused.
    bool MakeMods()
    {
        const std::string data = Root / "data";
        const std::string user = GetGame().ModDirectory;
        // Beta is written first and with a closing "/", so the tests see both that the listing is
        // sorted and that the root loses its separator.
        WriteFile(data + "/mods/beta.txt", Description("beta", "data/mods/beta/"));
        WriteFile(data + "/mods/alpha.txt", Description("alpha", "data/mods/alpha"));
        WriteFile(data + "/mods/alpha/data/policies.csv", "alpha policies\n");
        // Each bad path breaks IsSafeModPath in its own way: ".." at the start, an absolute path,
        // an empty one, ".." between backslashes, and ".." after a folder that does exist.
        WriteFile(data + "/mods/evil1.txt", Description("evil1", "../../etc"));
        WriteFile(data + "/mods/evil2.txt", Description("evil2", "/etc"));
        WriteFile(data + "/mods/evil3.txt", Description("evil3", ""));
        WriteFile(data + "/mods/evil4.txt", Description("evil4", "data\\..\\..\\etc"));
        WriteFile(data + "/mods/evil5.txt", Description("evil5", "data/mods/alpha/../../.."));
        WriteFile(Root / "src1/data/mods/pack1.txt", Description("pack1", "pack1data"));
        WriteFile(Root / "src1/pack1data/data/policies.csv", "pack1 policies\n");
        WriteFile(Root / "src2/data/mods/dup.txt", Description("alpha", "dupdata"));
        WriteFile(Root / "src3/data/mods/escape.txt", Description("escape", "../outside"));
        WriteFile(Root / "src4/notes/readme.txt", "no description here\n");
        WriteFile(user + "/broken.zip", "this is not an archive\n");
        // The pack2 package has another file before its description, capitals in the folder names
        // and a second description after it, to show which member is picked. The drop package goes
        // to downloads, outside the scanned folders. The Python script sits between the shell's
        // double quotes and each description between triple single quotes, so the descriptions
        // must hold neither.
        return RunIn(Root.Path,
                     ("cd src1 && zip -q -r ../data/mods/pack1.zip data pack1data && cd ../src2 && "
                      "zip -q -r '" +
                      user +
                      "/dup.zip' data && cd ../src3 && "
                      "zip -q -r '" +
                      user +
                      "/escape.zip' data && cd ../src4 && "
                      "zip -q -r ../downloads/nodesc.zip notes")
                         .c_str()) &&
               RunIn(Root.Path,
                     ("python3 -c \"\n"
                      "import zipfile\n"
                      "with zipfile.ZipFile('data/mods/pack2.qzmod', 'w', zipfile.ZIP_DEFLATED) as z:\n"
                      "    z.writestr('Readme.txt', 'top')\n"
                      "    z.writestr('Data/Mods/Pack2.txt', '''" +
                      Description("pack2", "p2") +
                      "''')\n"
                      "    z.writestr('Data/Mods/Later.txt', '''" +
                      Description("later", "later") +
                      "''')\n"
                      "    z.writestr('p2/data/policies.csv', 'pack2 policies')\n"
                      "with zipfile.ZipFile('" +
                      user +
                      "/upper.zip', 'w') as z:\n"
                      "    z.writestr('data/mods/UPPER.TXT', '''" +
                      Description("upper", "u") +
                      "''')\n"
                      "with zipfile.ZipFile('downloads/drop.zip', 'w') as z:\n"
                      "    z.writestr('data/mods/drop.txt', '''" +
                      Description("drop", "dropdata") +
                      "''')\n"
                      "    z.writestr('dropdata/data/policies.csv', 'dropped policies')\n"
                      "\"")
                         .c_str());
    }
    std::string Log() { return ReadFile(GetGame().LogDirectory + "/debug/debug.txt"); }
    std::string Errors() { return ReadFile(GetGame().LogDirectory + "/debug/errors.txt"); }
    std::string StatusFile() { return GetGame().UserDirectory + "/mod_status.ini"; }

    TempFolder Root;
    testsupport::KeptFolder Kept;
    std::string Resources;
    RecordingFolders Bitmaps;
    RecordingCache Cache;
};
} // namespace

TEST_F(ModSupportTest, ScanOrderRootsAndRefusals)
{
    APP_ModSupport mods;
    const std::string user = GetGame().ModDirectory;
    // The user's package that names itself "alpha" too is refused: a name is one mod's.
    EXPECT_EQ(mods.EnabledMods, (std::vector<std::string>{"alpha", "beta", "pack1", "pack2"}));
    // Folder mods come first by name, then the game's ".zip" and its ".qzmod". Positions match
    // EnabledMods, so index 2 is pack1 and index 3 is pack2 in the reads below.
    EXPECT_EQ(mods.EnabledFolders,
              (std::vector<std::string>{"data/mods/alpha", "data/mods/beta",
                                        Resources + "/data/mods/pack1.zip/pack1data",
                                        Resources + "/data/mods/pack2.qzmod/p2"}));
    EXPECT_EQ(mods.RefusalOf(user + "/dup.zip/data/mods/dup.txt"),
              "its name [alpha] is another mod's (data/mods/alpha.txt)");
    EXPECT_EQ(mods.RefusalOf("data/mods/alpha.txt"), "");
    // The data readers read through each root.
    EXPECT_EQ(ReadThrough(mods.EnabledFolders[0], "/data/policies.csv"), "alpha policies");
    EXPECT_EQ(ReadThrough(mods.EnabledFolders[2], "/data/policies.csv"), "pack1 policies");
    EXPECT_EQ(ReadThrough(mods.EnabledFolders[3], "/data/policies.csv"), "pack2 policies");
    EXPECT_TRUE(mods.IsEnabled("pack2"));
    EXPECT_FALSE(mods.IsEnabled("Pack2"));
    EXPECT_FALSE(mods.IsEnabled("later")); // only the first description of a package counts

    std::vector<std::string> bitmaps;
    for (const std::string& root : mods.EnabledFolders)
        bitmaps.push_back(root + "/data/bitmaps");
    EXPECT_EQ(Bitmaps.Folders, bitmaps);
    // One of each shows that building the object scans exactly once.
    EXPECT_EQ(Cache.Calls, (std::vector<std::string>{"Clear", "ClearSliderConfigs"}));

    // Every description found is listed, the refused ones too; the package whose description
    // has a capital extension, and the file that is no archive, have none.
    EXPECT_EQ(mods.ModConfigFiles.size(), 7u + 4u);
    // The seven folder descriptions, alpha, beta and evil1 to evil5, fill 0 to 6, so the packages
    // begin at 7. The four packages are pack1, pack2, dup and escape: 7 + 4 = 11.
    EXPECT_EQ(mods.ModConfigFiles[7], Resources + "/data/mods/pack1.zip/data/mods/pack1.txt");
    EXPECT_EQ(mods.ModConfigFiles[8], Resources + "/data/mods/pack2.qzmod/Data/Mods/Pack2.txt");
    std::string errors = Errors();
    for (const char* name : {"evil1", "evil2", "evil3", "evil4", "evil5", "escape"})
    {
        EXPECT_NE(errors.find(std::string("Mod ") + name + " refused"), std::string::npos) << name;
        EXPECT_FALSE(mods.IsEnabled(name)) << name;
    }
    std::string log = Log();
    EXPECT_NE(log.find("No mod config text file found in " + user + "/broken.zip/data/mods"),
              std::string::npos);
    EXPECT_NE(log.find("No mod config text file found in " + user + "/upper.zip/data/mods"),
              std::string::npos);
}

// Puts three links into alpha's data: a file link and a folder link that lead outside, and one to
// a neighbour in the same folder. Only the last may be read. The reads come after the object is
// built, because its scan is what confines the folder.
TEST_F(ModSupportTest, ALinkOutOfAFolderModIsRefused)
{
    namespace fs = std::filesystem;
    const std::string alpha = Root / "data/mods/alpha/data";
    WriteFile(Root / "outside/secret.csv", "someone else's\n");
    fs::create_symlink(Root / "outside/secret.csv", alpha + "/secret.csv");
    fs::create_directory_symlink(Root / "outside", alpha + "/elsewhere");
    fs::create_symlink("policies.csv", alpha + "/again.csv"); // stays inside: allowed
    APP_ModSupport mods;
    ASSERT_EQ(mods.EnabledFolders[0], "data/mods/alpha");
    EXPECT_EQ(ReadThrough(mods.EnabledFolders[0], "/data/again.csv"), "alpha policies");
    EXPECT_EQ(ReadThrough(mods.EnabledFolders[0], "/data/secret.csv"), "<missing>");
    EXPECT_EQ(ReadThrough(mods.EnabledFolders[0], "/data/elsewhere/secret.csv"), "<missing>");
    const std::string errors = Errors();
    EXPECT_NE(errors.find("Refused to open data/mods/alpha/data/secret.csv: its real path leaves the mod's folder"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("Refused to open data/mods/alpha/data/elsewhere/secret.csv"), std::string::npos);
    // Outside every mod nothing is confined.
    EXPECT_EQ(ReadThrough(Root.Path, "/outside/secret.csv"), "someone else's");
    // The confined folders belong to PlatformUtils and not to the mods object, so they would
    // outlast this test.
    PlatformUtils::SetConfinedFolders({});
}

// What the player's mods folder holds is opened by the rule for the player's files: a link to a
// mod outside it, a pipe, a device, a giant are refused with the reason, and the scan goes on
// (a pipe never holds it up); so is a switch file that is a pipe.
TEST_F(ModSupportTest, HostileFilesInTheModsFolderAreRefused)
{
    const std::vector<std::string> before = APP_ModSupport().EnabledMods;
    const std::string user = GetGame().ModDirectory;
    testsupport::HostileFileMaker maker(Root / "outside");
    // A real package is handed over as the content, so a link that was followed would show up as
    // an enabled "drop" instead of failing for lack of a description.
    const std::string mod = ReadFile(Root / "downloads/drop.zip");
    for (const auto& hostile : testsupport::HostileFiles())
        maker.Make(hostile.Kind, user + "/" + hostile.Kind + ".zip", GPlayerFile::MAX_ARCHIVE_SIZE, mod);
    // Opening a pipe for reading normally waits for a writer, so a plain read of the status file
    // could hang the test.
    maker.Make("pipe", StatusFile(), 0);
    APP_ModSupport mods;
    // The refused status file counts as an empty one: no mod is switched off and the list is as
    // before.
    EXPECT_EQ(mods.EnabledMods, before);
    EXPECT_FALSE(mods.IsEnabled("drop"));
    const std::string errors = Errors();
    for (const auto& hostile : testsupport::HostileFiles())
    {
        // A folder is no package and is not opened at all.
        if (std::string(hostile.Kind) == "folder")
            continue;
        EXPECT_TRUE(testsupport::HasRefusal(errors, user + "/" + hostile.Kind + ".zip", hostile.Reason))
            << hostile.Kind;
    }
    EXPECT_TRUE(testsupport::HasRefusal(errors, StatusFile(), "is not a regular file"));
}

TEST_F(ModSupportTest, SwitchingModsOffAndOn)
{
    APP_ModSupport mods;
    ASSERT_TRUE(mods.DisableMod("alpha"));
    EXPECT_EQ(ReadFile(StatusFile()), "[config]\nalpha\n\n");
    // The user's package that also calls itself alpha does not step in: the folder mod holds the
    // name even while it is off.
    EXPECT_EQ(mods.EnabledMods, (std::vector<std::string>{"beta", "pack1", "pack2"}));
    EXPECT_EQ(mods.ModConfigFiles.size(), 11u);
    ASSERT_TRUE(mods.DisableMod("pack1"));
    EXPECT_EQ(ReadFile(StatusFile()), "[config]\nalpha\npack1\n\n");

    // Switching a mod into the state it is in writes nothing.
    std::filesystem::remove(StatusFile());
    // The object has not scanned since the file was removed and still holds alpha as off and beta
    // as on, so both calls return before a write.
    EXPECT_TRUE(mods.DisableMod("alpha"));
    EXPECT_TRUE(mods.EnableMod("beta"));
    EXPECT_FALSE(std::filesystem::exists(StatusFile()));

    ASSERT_TRUE(mods.EnableMod("alpha"));
    EXPECT_EQ(ReadFile(StatusFile()), "[config]\npack1\n\n");
    // Back in scan order, not at the end.
    EXPECT_EQ(mods.EnabledMods, (std::vector<std::string>{"alpha", "beta", "pack2"}));

    // A file written by another program: each entry name is a switched-off mod.
    WriteFile(StatusFile(), "[config]\r\nbeta = 1\r\n\r\npack2\r\n");
    // The value after "=" and the carriage returns are dropped, leaving the keys beta and pack2.
    // Alpha stays on, and pack1 comes back because the file no longer names it.
    mods.Refresh();
    EXPECT_EQ(mods.DisabledMods, (std::vector<std::string>{"beta", "pack2"}));
    EXPECT_EQ(mods.EnabledMods, (std::vector<std::string>{"alpha", "pack1"}));
}

TEST_F(ModSupportTest, ContentPacks)
{
    {
        // Without a "dlc.txt" the list is simply empty. The packs are read by the constructor and
        // not by Refresh, so the file written next needs a new object.
        APP_ModSupport none;
        EXPECT_TRUE(none.DLCList.empty());
    }
    // Only the "[dlc]" section counts, so the entry under "[more]" adds nothing, and of each value
    // only the first field is kept: "other,x,y" gives "other".
    WriteFile(Root / "data/dlc.txt",
              "[dlc]\npack_a = campaigncraft,Campaign,1\npack_b = other,x,y\n[more]\nz = no\n");
    APP_ModSupport mods;
    EXPECT_EQ(mods.DLCList, (std::vector<std::string>{"campaigncraft", "other"}));
    EXPECT_TRUE(mods.IsDLC("campaigncraft"));
    EXPECT_FALSE(mods.IsDLC("no"));
}

TEST_F(ModSupportTest, ADroppedPackage)
{
    APP_ModSupport mods;
    const std::string user = GetGame().ModDirectory;
    const std::string drop = Root / "downloads/drop.zip";
    ASSERT_TRUE(mods.HotAddMod(drop));
    EXPECT_EQ(ReadFile(user + "/drop.zip"), ReadFile(drop));
    EXPECT_EQ(mods.EnabledMods.back(), "drop");
    EXPECT_EQ(mods.EnabledFolders.back(), user + "/drop.zip/dropdata");
    EXPECT_EQ(ReadThrough(mods.EnabledFolders.back(), "/data/policies.csv"), "dropped policies");
    EXPECT_EQ(Bitmaps.Folders.back(), user + "/drop.zip/dropdata/data/bitmaps");

    // Dropped again: copied over, still enabled once, and found once by the next scan.
    ASSERT_TRUE(mods.HotAddMod(drop));
    // A count of 0 would mean that the package was refused as a duplicate of itself, a count of 2
    // that its earlier entries stayed.
    EXPECT_EQ(std::count(mods.EnabledMods.begin(), mods.EnabledMods.end(), "drop"), 1);
    EXPECT_EQ(std::count(mods.ModConfigFiles.begin(), mods.ModConfigFiles.end(),
                         user + "/drop.zip/data/mods/drop.txt"),
              1);
    mods.Refresh();
    EXPECT_EQ(std::count(mods.EnabledMods.begin(), mods.EnabledMods.end(), "drop"), 1);

    // A switched-off name is installed but stays off.
    mods.DisableMod("drop");
    ASSERT_TRUE(mods.HotAddMod(drop));
    EXPECT_FALSE(mods.IsEnabled("drop"));

    // Refused drops change nothing.
    std::vector<std::string> before = mods.EnabledFolders;
    WriteFile(Root / "downloads/mod.bin", ReadFile(drop));
    WriteFile(Root / "downloads/notes.zip", "plain text\n");
    // A drop can fail on its name or on its content: "mod.bin" holds a good package under a wrong
    // ending, "nodesc.zip" is a real archive without a description, and "notes.zip" is no archive
    // at all.
    for (const std::string& path :
         {std::string(""), Root / "downloads/..", Root / "downloads/.", Root / "downloads/",
          Root / "downloads/notes.zip", Root / "downloads/nodesc.zip", Root / "downloads/mod.bin",
          Root / "downloads/missing.zip"})
        EXPECT_FALSE(mods.HotAddMod(path)) << path;
    EXPECT_EQ(mods.EnabledFolders, before);
    EXPECT_FALSE(std::filesystem::exists(user + "/notes.zip"));
    EXPECT_FALSE(std::filesystem::exists(user + "/mod.bin"));
    EXPECT_NE(Log().find("not a proper mod zip: " + Root / "downloads/notes.zip"), std::string::npos);

    // While a worker job runs a drop is refused: the job may be reading the lists.
    mods.EnableMod("drop");
    // Takes away the copy, and the scan below its entries, so that the checks after the refused
    // drop would notice a file or a mod it had brought in.
    std::filesystem::remove(user + "/drop.zip");
    mods.Refresh();
    // The job is held until Release, which makes the refusal certain instead of a matter of
    // timing. The same drop must work afterwards, which shows that the job was the only obstacle.
    ASSERT_TRUE(testsupport::HeldJob::Start("Load Game"));
    EXPECT_FALSE(mods.HotAddMod(drop));
    testsupport::HeldJob::Release();
    EXPECT_FALSE(std::filesystem::exists(user + "/drop.zip"));
    EXPECT_FALSE(mods.IsEnabled("drop"));
    EXPECT_TRUE(mods.HotAddMod(drop));
    EXPECT_TRUE(mods.IsEnabled("drop"));
}

// A mod's name is its key: one with none, too long, unprintable, unfit for the status file, or
// another's (the game's content pack's above all) is refused with the reason, listed and never
// enabled, and the mod that has the name keeps it.
TEST_F(ModSupportTest, ANameIsRequiredPrintableOfASaneLengthAndUnique)
{
    const std::string user = GetGame().ModDirectory;
    // Makes "campaigncraft" a content pack's name before the object is built. The folder mod of
    // that name lies in the game's data and so may have it.
    WriteFile(Root / "data/dlc.txt", "[dlc]\ncampaign = campaigncraft,Campaign Trail,x.png,,0\n");
    WriteFile(Root / "data/mods/campaigncraft.txt", Description("campaigncraft", "data/mods/campaigncraft"));
    struct Case
    {
        const char* Archive;
        std::string Name;
        std::string Reason;
    };
    const std::string longName(70000, 'm');
    // Each package has one fault in its name. "a[b]" is reported for its '[', the first mark
    // found, and twin2 loses to twin1 because the sorted listing brings twin1 first.
    const std::vector<Case> cases = {
        {"nameless.zip", "", "its name is empty"},
        // The description's reader cuts its line first, as it logs: still far too long.
        {"long.zip", longName, "characters long, more than 64"},
        {"longish.zip", std::string(65, 'm'), "its name is 65 characters long, more than 64"},
        {"ansi.zip", "\x1b[31mred", "its name holds the character 27, which a name cannot hold"},
        {"bell.zip", "ring\x07", "its name holds the character 7"},
        {"equals.zip", "a[b]", "its name holds the character '[', which the status file cannot hold"},
        {"impostor.zip", "campaigncraft", "its name [campaigncraft] is the game's content pack's"},
        {"twin2.zip", "twin", "its name [twin] is another mod's (" + user + "/twin1.zip/data/mods/twin.txt)"},
    };
    std::string script = "import zipfile\n";
    // Writes the description to a file of its own and adds script lines that pack it, so control
    // characters and 70000 letters need no quoting. An empty name leaves the "name" line out
    // altogether, and the member is then called x.txt, otherwise twin.txt.
    const auto package = [&](const std::string& archive, const std::string& name)
    {
        const std::string description =
            name.empty() ? "[config]\npath = root\nguiname = No name\n" : Description(name, "root");
        WriteFile(Root / ("src_" + archive + ".txt"), description);
        script += "with zipfile.ZipFile('" + user + "/" + archive + "', 'w') as z:\n"
                  "    z.write('src_" + archive + ".txt', 'data/mods/" + (name.empty() ? "x" : "twin") + ".txt')\n";
    };
    package("twin1.zip", "twin");
    for (const Case& c : cases)
        package(c.Archive, c.Name);
    WriteFile(Root / "make.py", script);
    ASSERT_TRUE(RunIn(Root.Path, "python3 make.py"));

    APP_ModSupport mods;
    EXPECT_TRUE(mods.IsEnabled("campaigncraft"));
    EXPECT_TRUE(mods.IsEnabled("twin"));
    EXPECT_EQ(mods.RefusalOf(user + "/twin1.zip/data/mods/twin.txt"), "");
    // IsEnabled cannot tell one mod from two of the same name, so the entries are counted.
    EXPECT_EQ(std::count(mods.EnabledMods.begin(), mods.EnabledMods.end(), "campaigncraft"), 1);
    EXPECT_EQ(std::count(mods.EnabledMods.begin(), mods.EnabledMods.end(), "twin"), 1);
    const std::string errors = Errors();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Archive);
        const std::string description =
            user + "/" + c.Archive + "/data/mods/" + (c.Name.empty() ? "x" : "twin") + ".txt";
        EXPECT_NE(std::find(mods.ModConfigFiles.begin(), mods.ModConfigFiles.end(), description),
                  mods.ModConfigFiles.end());
        EXPECT_NE(mods.RefusalOf(description).find(c.Reason), std::string::npos) << mods.RefusalOf(description);
        EXPECT_NE(errors.find("refused: " + mods.RefusalOf(description) + " (" + description + ")"), std::string::npos);
        EXPECT_EQ(std::find(mods.EnabledFolders.begin(), mods.EnabledFolders.end(), user + "/" + c.Archive + "/root"),
                  mods.EnabledFolders.end());
    }
    // No raw escape reaches the log, nor a name beyond the length.
    EXPECT_EQ(errors.find('\x1b'), std::string::npos);
    // The log shows at most 64 characters of a name, so 65 in a row would mean that one went in
    // uncut.
    EXPECT_EQ(errors.find(longName.substr(0, 65)), std::string::npos);
    EXPECT_FALSE(mods.IsEnabled(""));

    // Switching off the pack's name switches the pack alone; the impostor stays refused.
    ASSERT_TRUE(mods.DisableMod("campaigncraft"));
    EXPECT_FALSE(mods.IsEnabled("campaigncraft"));
    // The first 14 characters are enough to recognise the reason. It stands although the name is
    // now off, because AddMod tests for a content pack's name before it looks at the switch.
    EXPECT_EQ(mods.RefusalOf(user + "/impostor.zip/data/mods/twin.txt").substr(0, 14), "its name [camp");
}
