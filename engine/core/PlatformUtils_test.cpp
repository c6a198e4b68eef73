#include "GDebugEngine.h"
#include "PlatformUtils.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv
{
  public:
    ScopedEnv(const char* name, const char* value) : Name(name)
    {
        const char* old = getenv(name);
        if (old)
            Old = old, HadOld = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (HadOld)
            setenv(Name.c_str(), Old.c_str(), 1);
        else
            unsetenv(Name.c_str());
    }

  private:
    std::string Name, Old;
    bool HadOld = false;
};
} // namespace

TEST(PlatformFolders, UserFolderFollowsXdgThenHome)
{
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/xdg");
        EXPECT_EQ(PlatformUtils::GetUserPersonalDirectory(), "/srv/xdg");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/anna");
        EXPECT_EQ(PlatformUtils::GetUserPersonalDirectory(), "/home/anna/.local/share");
    }
    {
        // A relative XDG folder is not to be used.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/xdg");
        ScopedEnv home("HOME", "/home/anna");
        EXPECT_EQ(PlatformUtils::GetUserPersonalDirectory(), "/home/anna/.local/share");
    }
    {
        // Without HOME the password database names the home folder, never a shared one.
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        const struct passwd* entry = getpwuid(getuid());
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(PlatformUtils::GetUserPersonalDirectory(), std::string(entry->pw_dir) + "/.local/share");
    }
}

TEST(PlatformFolders, ResourceFolderHoldsTheDataTreeNamedByPalvaneData)
{
    TempFolder folder;
    WriteFile(folder / "data/strings.ini", "[strings]\n");
    WriteFile(folder / "mytree/strings.ini", "[strings]\nX = mine\n");
    {
        ScopedEnv data("PALVANE_DATA", (folder / "data").c_str());
        EXPECT_EQ(PlatformUtils::GetResourceDirectory(), folder.Path);
    }
    {
        // A tree with another name is reached through a folder whose "data" leads to it.
        ScopedEnv data("PALVANE_DATA", (folder / "mytree/").c_str());
        std::string resources = PlatformUtils::GetResourceDirectory();
        EXPECT_EQ(testsupport::ReadFile(resources + "/data/strings.ini"), "[strings]\nX = mine\n");
    }
}

TEST(PlatformFolders, TheFolderReachingAnotherTreeIsPrivateAndGoesAtExit)
{
    TempFolder folder;
    WriteFile(folder / "mytree/strings.ini", "[strings]\n");
    WriteFile(folder / "other/strings.ini", "[strings]\n");
    // Under a runtime folder of this test's own, so that what is left behind can be seen.
    ScopedEnv runtime("XDG_RUNTIME_DIR", (folder / "run").c_str());
    std::filesystem::create_directory(folder / "run");
    std::string first;
    {
        ScopedEnv data("PALVANE_DATA", (folder / "mytree").c_str());
        first = PlatformUtils::GetResourceDirectory();
        EXPECT_EQ(PlatformUtils::GetResourceDirectory(), first); // made once per run
    }
    ASSERT_EQ(first.rfind(folder / "run/palvane-data-", 0), 0u) << first;
    struct stat st;
    ASSERT_EQ(lstat(first.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, getuid());
    EXPECT_EQ(std::filesystem::read_symlink(first + "/data"), folder / "mytree");
    {
        ScopedEnv data("PALVANE_DATA", (folder / "other").c_str());
        EXPECT_NE(PlatformUtils::GetResourceDirectory(), first);
    }

    // A program that reached a tree leaves no folder behind when it ends.
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        close(channel[0]);
        // The folders made before the fork stay the parent's; the child makes one of its own.
        WriteFile(folder / "third/strings.ini", "[strings]\n");
        setenv("PALVANE_DATA", (folder / "third").c_str(), 1);
        const std::string made = PlatformUtils::GetResourceDirectory();
        const ssize_t written = write(channel[1], made.data(), made.size());
        close(channel[1]);
        exit(written == static_cast<ssize_t>(made.size()) ? 0 : 1);
    }
    close(channel[1]);
    char buffer[4096];
    const ssize_t got = read(channel[0], buffer, sizeof buffer);
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(got, 0);
    const std::string made(buffer, static_cast<size_t>(got));
    EXPECT_EQ(made.rfind(folder / "run/palvane-data-", 0), 0u) << made;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(made))) << made;
    EXPECT_TRUE(std::filesystem::exists(first)); // the parent's own, still in use
}

TEST(PlatformFolders, ResourceFolderDefaultsToTheSourceTreeData)
{
    ScopedEnv data("PALVANE_DATA", nullptr);
    std::string resources = PlatformUtils::GetResourceDirectory();
    EXPECT_TRUE(std::filesystem::is_directory(resources + "/data")) << resources;
}

TEST(PlatformMessageBox, WithoutDialogsTheDefaultAnswerIsTheEscapeButton)
{
    ScopedEnv noDialogs("PALVANE_NO_DIALOGS", "1");
    EXPECT_EQ(PlatformUtils::MessageBox(PlatformUtils::ICON_ERROR, "t", "one button", "OK", ""), 0);
    EXPECT_EQ(PlatformUtils::MessageBox(PlatformUtils::ICON_ERROR, "t", "two buttons", "Send", "Dismiss"), 1);
}

TEST(PlatformLaunch, ProgramsStartFromArgumentListsWithoutAShell)
{
    TempFolder folder;
    // Shell syntax in an argument stays part of the one file name.
    std::string marker = folder / "made; $(echo x) `y` | z";
    ASSERT_TRUE(PlatformUtils::LaunchApplication("touch", {marker}));
    for (int i = 0; i < 200 && !std::filesystem::exists(marker); ++i)
        usleep(10000);
    EXPECT_TRUE(std::filesystem::exists(marker));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path), {}), 1);
    EXPECT_FALSE(PlatformUtils::LaunchApplication("/nonexistent/program", {}));
}
