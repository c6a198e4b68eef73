/*
 * Runs the game object's windowless part against real folders below a temporary root, steered by
 * environment variables. The tests share the one object behind GetGame(), whose paths and folder
 * lock outlast a single test, so each points PALVANE_HOME or its fallbacks at its own root and
 * calls InitDirectories before relying on them. A recording shell takes the window's place, and a
 * forked child plays the second program that competes for the lock.
 */
#include "APP_Game.h"
#include "APP_GameShell.h"
#include "APP_Options.h"
#include "GDebugEngine.h"
#include "IniLoader.h"
#include "PlatformUtils.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testsupport::Listing;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
// Both overrides write to one list, so a test can check the order of calls across them as well as
// their arguments.
class RecordingShell : public APP_GameShell
{
  public:
    void SetGameMode(int mode) override { Calls.push_back("mode " + std::to_string(mode)); }
    void ReleaseResources() override { Calls.push_back("release"); }
    std::vector<std::string> Calls;
};

class GameFoldersTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::filesystem::create_directories(Root / "data");
        setenv("PALVANE_DATA", (Root / "data").c_str(), 1);
        // The values are copied into strings because a later setenv may invalidate what getenv
        // returned.
        for (const char* name : {"PALVANE_HOME", "XDG_DATA_HOME", "HOME"})
            if (const char* value = getenv(name))
                Saved.emplace_back(name, value);
    }
    void TearDown() override
    {
        // Saved holds just the variables that had a value, so all three are cleared first; one
        // that was unset before the test would otherwise keep the test's value.
        for (const char* name : {"PALVANE_HOME", "XDG_DATA_HOME", "HOME"})
            unsetenv(name);
        for (const auto& [name, value] : Saved)
            setenv(name.c_str(), value.c_str(), 1);
    }
    // The mask drops the file type, so a folder's 040700 compares as 0700; -1 for a missing path
    // matches no permission.
    static int Mode(const std::string& path)
    {
        struct stat st;
        return stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
    }

    TempFolder Root;
    testsupport::KeptFolder Kept;
    std::vector<std::pair<std::string, std::string>> Saved;
};
} // namespace

TEST_F(GameFoldersTest, TheUserFolderAndItsSubFolders)
{
    struct Case
    {
        const char* Home;
        const char* Xdg;
        const char* Expected; // below the test's root
    };
    // In order of precedence: the first row sets all three variables and PALVANE_HOME must win,
    // the second leaves XDG_DATA_HOME ahead of HOME, the third has HOME alone.
    const Case cases[] = {
        {"given", "xdg", "/given"},
        {nullptr, "xdg", "/xdg/palvane"},
        {nullptr, nullptr, "/house/.local/share/palvane"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Expected);
        // Without this the second row would still find the first row's "given".
        unsetenv("PALVANE_HOME");
        unsetenv("XDG_DATA_HOME");
        setenv("HOME", (Root / "house").c_str(), 1);
        // A relative PALVANE_HOME is taken from the folder the program starts in.
        ASSERT_EQ(chdir(Root.Path.c_str()), 0);
        // Passed without the root, unlike Xdg, so it resolves against the working folder. That has
        // to be set again on each pass, because InitDirectories moves it to the resource folder.
        if (c.Home)
            setenv("PALVANE_HOME", c.Home, 1);
        if (c.Xdg)
            setenv("XDG_DATA_HOME", (Root / c.Xdg).c_str(), 1);

        APP_Game& game = GetGame();
        ASSERT_TRUE(game.InitDirectories());
        const std::string user = Root.Path + c.Expected;
        EXPECT_EQ(game.UserDirectory, user);
        EXPECT_EQ(game.LogDirectory, user);
        EXPECT_EQ(Mode(user), 0700);
        const std::pair<const std::string*, const char*> subs[] = {
            {&game.ModDirectory, "mods"},
            {&game.SaveDirectory, "savegames"},
            {&game.ScreenshotDirectory, "screenshots"},
            {&game.FriendPicturesDirectory, "steamfriends"},
            {&game.PatchDirectory, "patches"},
            {&game.WebDebugDirectory, "webdebug"},
            {&game.OverridesDirectory, "overrides"}};
        for (const auto& [field, name] : subs)
        {
            EXPECT_EQ(*field, user + "/" + name);
            EXPECT_EQ(Mode(*field), 0700) << name;
        }
        // Data paths now read from the resource folder.
        WriteFile(Root / "data/probe.txt", "here");
        EXPECT_EQ(ReadFile("data/probe.txt"), "here");
    }

    // A user folder that cannot be made is reported.
    WriteFile(Root / "blocked", "a file where the folder should be");
    setenv("PALVANE_HOME", (Root / "blocked").c_str(), 1);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(GetGame().InitDirectories());
    const std::string said = ::testing::internal::GetCapturedStderr();
    // The / binds tighter than the +, so the path is joined before the text is put in front.
    const std::string report = "could not create the folder " + Root / "blocked";
    const size_t first = said.find(report);
    EXPECT_NE(first, std::string::npos) << said;
    // If nothing was found, first + 1 wraps round to 0 and the search simply fails again.
    EXPECT_EQ(said.find(report, first + 1), std::string::npos) << said; // once, not per sub-folder
}

TEST_F(GameFoldersTest, OneProgramAtATimePlaysFromAUserFolder)
{
    // A second program on the same folder would reload the first one's autosave as its own.
    const std::string home = Root / "home";
    setenv("PALVANE_HOME", home.c_str(), 1);
    setenv("PALVANE_NO_DIALOGS", "1", 1);
    ASSERT_TRUE(GetGame().InitDirectories());
    ASSERT_TRUE(GetGame().InitDirectories()); // the same program again: still its own

    // Another program: a child with the folder held by this one, then released.
    auto second = [&home](std::string& said)
    {
        // Returns the child's exit status: 0 when it got the folder, 3 when it was refused, -1
        // when the pipe failed or the child did not exit normally. Its terminal output ends up in
        // said.
        int channel[2];
        if (pipe(channel) != 0)
            return -1;
        const pid_t child = fork();
        if (child == 0)
        {
            dup2(channel[1], 2);
            close(channel[0]);
            // A new object, since the child's copy of GetGame() carries the parent's lock state.
            APP_Game other;
            // Skips destructors and exit handlers, so the child does not run the test program's
            // own clean-up.
            _exit(other.InitDirectories() ? 0 : 3);
        }
        // While the parent held a write end open, read would never report the end and the loop
        // below would hang.
        close(channel[1]);
        char buffer[1024];
        ssize_t got = 0;
        said.clear();
        // Drained before waitpid, so that a child filling the pipe cannot block while the parent
        // waits for it.
        while ((got = read(channel[0], buffer, sizeof buffer)) > 0)
            said.append(buffer, static_cast<size_t>(got));
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string said;
    EXPECT_EQ(second(said), 3);
    EXPECT_NE(said.find("another palvane is already using the user folder " + home), std::string::npos) << said;

    GetGame().UnlockUserFolder();
    EXPECT_EQ(second(said), 0) << said;
    EXPECT_EQ(said, "");
    // The child left without unlocking, so this succeeds only if its lock ended with its process.
    ASSERT_TRUE(GetGame().InitDirectories());
}

TEST_F(GameFoldersTest, OpeningTheUserFolderClearsWhatAnUnfinishedSaveLeft)
{
    const std::string home = Root / "home";
    // "folder" has six characters like a real leftover's ending, so only being a folder spares
    // this one. Among the files below, "1" is too short and "toolong1" too long.
    std::filesystem::create_directories(home + "/savegames/kept.xml.tmp-folder");
    // Left by writes that a crash cut short, beside files that only look alike.
    for (const char* name : {"savegames/slot.xml.tmp-Ab3xYz", "savegames/autosave.xml.tmp-000000",
                             "config.txt.tmp-q1w2e3", "savegames/slot.xml", "savegames/notes.tmp-1",
                             "savegames/slot.xml.tmp-toolong1"})
        WriteFile(home + "/" + name, "x");
    setenv("PALVANE_HOME", home.c_str(), 1);
    ASSERT_TRUE(GetGame().InitDirectories());
    EXPECT_EQ(Listing(home + "/savegames"),
              (std::vector<std::string>{"kept.xml.tmp-folder", "notes.tmp-1", "slot.xml", "slot.xml.tmp-toolong1"}));
    // The user folder itself is swept too, not just the saves.
    EXPECT_FALSE(std::filesystem::exists(home + "/config.txt.tmp-q1w2e3"));
}

TEST_F(GameFoldersTest, ModesRestartAndShutDownReachTheShell)
{
    setenv("PALVANE_HOME", (Root / "home").c_str(), 1);
    ASSERT_TRUE(GetGame().InitDirectories());
    GetDebug().Initialise(GetGame().LogDirectory);
    RecordingShell shell;
    APP_SetGameShell(&shell);
    APP_Game& game = GetGame();
    EXPECT_EQ(game.Version, "1.28.5");
    EXPECT_EQ(GetDebug().GetBuildVersion(), "1.28.5");
    game.SetGameMode(APP_Game::MODE_LOADINGSCREEN);
    EXPECT_EQ(game.GameModeNumber, 8);
    // One past MODE_NONE (11): the number is stored and passed on without a range check.
    game.SetGameMode(12);
    EXPECT_EQ(game.GameModeNumber, 12);
    game.ReleaseResources();
    EXPECT_EQ(shell.Calls, (std::vector<std::string>{"mode 8", "mode 12", "release"}));
    // The recorder lives on this test's stack, so it must be uninstalled before the test returns.
    APP_SetGameShell(nullptr);

    game.ScheduleRestart(2);
    EXPECT_FLOAT_EQ(APP_GetOptions().Get("RESTART_MODE"), 2);
    // Read back from disk to show that the option was saved at once; 2 is written with two
    // decimals.
    EXPECT_NE(ReadFile(game.UserDirectory + "/config.txt").find("RESTART_MODE = 2.00\n"), std::string::npos);
    GetDebug().Shutdown();
}

// An archive beside a folder above the user folder, named after it, holds a "config.txt" and a
// "mod_status.ini": the user's files are read from the user folder alone.
TEST_F(GameFoldersTest, TheUserFilesNeverComeFromAnArchiveAboveTheUserFolder)
{
    WriteFile(Root / "planted/home/config.txt", "[config]\nPLANTED = 7\n");
    WriteFile(Root / "planted/home/mod_status.ini", "[config]\nplanted\n");
    // Zipped from inside "planted", so the entries begin with "home/" and above.zip lines up with
    // the path above/home/config.txt.
    ASSERT_TRUE(testsupport::Run("cd " + Root.Path + "/planted && zip -q -r ../above.zip home"));
    const std::string home = Root / "above/home";
    setenv("PALVANE_HOME", home.c_str(), 1);
    ASSERT_TRUE(GetGame().InitDirectories());
    // The test puts no config.txt into the real folder, so PLANTED could come only from the
    // archive.
    APP_Options options(home + "/config.txt");
    EXPECT_FALSE(options.Has("PLANTED"));
    IniLoader status;
    status.LoadSection("config", home + "/mod_status.ini");
    EXPECT_TRUE(status.GetEntries().empty());
}
