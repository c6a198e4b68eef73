#include "GDebugEngine.h"
#include "PlatformUtils.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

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
