#include "APP_Options.h"
#include "GDebugEngine.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <sys/stat.h>
#include <thread>

using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
const char* const DEFAULT_LINES = "OPTIONS_SFX = 0.50\n"
                                  "OPTIONS_MUSIC = 1.00\n"
                                  "OPTIONS_MASTERVOLUME = 1.00\n"
                                  "OPTIONS_TRANSITIONS = 1.00\n"
                                  "OPTIONS_DILEMMAS = 1.00\n"
                                  "OPTIONS_POLITICAL_CAPITAL = 1.00\n"
                                  "OPTIONS_MANIFESTOS = 1.00\n"
                                  "OPTIONS_HONEYMOON = 1.00\n"
                                  "OPTIONS_AUTOSAVE = 1.00\n"
                                  "OPTIONS_LEADERBOARDS = 1.00\n"
                                  "OPTIONS_ASSASSINATIONS = 1.00\n"
                                  "OPTIONS_RANDOMSTART = 0.00\n"
                                  "EDUCATION_VOTE_LINK = 1.00\n"
                                  "MAXIMUM_THREADS = 1.00\n";

class OptionsTest : public ::testing::Test
{
  protected:
    void SetUp() override { GetDebug().Initialise(Folder.Path); }
    void TearDown() override { GetDebug().Shutdown(); }
    std::string Log() { return ReadFile(Folder / "debug/debug.txt"); }

    TempFolder Folder;
    std::string Config = Folder / "config.txt";
};
} // namespace

TEST_F(OptionsTest, AFirstStartWritesTheDefaultsInOrder)
{
    APP_Options options(Config);
    EXPECT_EQ(ReadFile(Config), std::string("[config]\n") + DEFAULT_LINES);
    EXPECT_FLOAT_EQ(options.Get("OPTIONS_SFX"), 0.5f);
    EXPECT_TRUE(options.GetBool("EDUCATION_VOTE_LINK"));
    EXPECT_FALSE(options.GetBool("OPTIONS_RANDOMSTART"));
    // Nothing but the file itself is left in the folder.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Folder.Path))
        entries += entry.path().filename() != "debug";
    EXPECT_EQ(entries, 1);
}

TEST_F(OptionsTest, SetAndSaveRoundTripInTwoDecimals)
{
    {
        APP_Options options(Config);
        options.Set("OPTIONS_MUSIC", 0.3f);
        options.Set("POLLTOGGLE_Retired", 1);
        options.Set("RESTART_MODE", 2);
        options.Set("OPTIONS_HONEYMOON", 0.004f); // too small for two decimals
        options.Set("OPTIONS_DILEMMAS", -1);
        ASSERT_TRUE(options.Save());
    }
    std::string text = ReadFile(Config);
    EXPECT_NE(text.find("OPTIONS_MUSIC = 0.30\n"), std::string::npos);
    EXPECT_NE(text.find("OPTIONS_HONEYMOON = 0.00\n"), std::string::npos);
    EXPECT_NE(text.find("OPTIONS_DILEMMAS = -1.00\n"), std::string::npos);
    EXPECT_NE(text.find("MAXIMUM_THREADS = 1.00\nPOLLTOGGLE_Retired = 1.00\nRESTART_MODE = 2.00\n"),
              std::string::npos);

    APP_Options again(Config);
    EXPECT_FLOAT_EQ(again.Get("OPTIONS_MUSIC"), 0.3f);
    EXPECT_FLOAT_EQ(again.Get("RESTART_MODE"), 2);
    EXPECT_FALSE(again.GetBool("OPTIONS_HONEYMOON"));
    EXPECT_FALSE(again.GetBool("OPTIONS_DILEMMAS")); // -1 is off
    EXPECT_EQ(ReadFile(Config), text);               // a load rewrites the same file
}

TEST_F(OptionsTest, AFileFromAnotherProgram)
{
    WriteFile(Config, "; written by hand\r\n"
                      "[other]\r\n"
                      "OPTIONS_SFX = 0.9\r\n"
                      "[config]\r\n"
                      "\r\n"
                      "   OPTIONS_MUSIC   =   0.3   \r\n"
                      "\r\n"
                      "options_sfx = 0.25\r\n"
                      "SOMETHING_ELSE = 4.5\r\n"
                      "NOT_A_NUMBER = loud\r\n"
                      "BROKEN = nan\r\n"
                      "OPTIONS_MUSIC = 0.7\r\n");
    APP_Options options(Config);
    std::vector<APP_Options::SIM_GVAR> variables = options.GetVariables();
    ASSERT_GE(variables.size(), 6u);
    EXPECT_EQ(variables[0].Name, "OPTIONS_MUSIC");
    EXPECT_EQ(variables[1].Name, "options_sfx");
    EXPECT_EQ(variables[2].Name, "SOMETHING_ELSE");
    EXPECT_FLOAT_EQ(options.Get("OPTIONS_MUSIC"), 0.3f); // the first of a repeated name
    EXPECT_FLOAT_EQ(options.Get("SOMETHING_ELSE"), 4.5f);
    EXPECT_FLOAT_EQ(options.Get("NOT_A_NUMBER"), 0);
    EXPECT_FLOAT_EQ(options.Get("BROKEN"), 0); // never a NaN in the game
    // The section elsewhere in the file and a name in other case are not this option.
    EXPECT_FLOAT_EQ(options.Get("OPTIONS_SFX"), 0.5f);
    // Thirteen defaults appended after the file's six entries.
    EXPECT_EQ(variables.size(), 6u + 13u);
    std::string text = ReadFile(Config);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.rfind("[config]\nOPTIONS_MUSIC = 0.30\noptions_sfx = 0.25\n", 0), 0u);
}

TEST_F(OptionsTest, MissingOptionsAndWriteFailures)
{
    APP_Options options(Config);
    EXPECT_FLOAT_EQ(options.Get("NO_SUCH_OPTION"), 0);
    EXPECT_NE(Log().find("Missing Global variable [NO_SUCH_OPTION]"), std::string::npos);
    EXPECT_FALSE(options.GetBool("ALSO_MISSING"));
    EXPECT_EQ(Log().find("ALSO_MISSING"), std::string::npos);
    EXPECT_FALSE(options.Has("ALSO_MISSING"));

    // A folder that cannot be written: the failure is reported and the old file stays.
    std::string before = ReadFile(Config);
    options.Set("OPTIONS_MUSIC", 0.1f);
    chmod(Folder.Path.c_str(), 0500);
    bool saved = options.Save();
    chmod(Folder.Path.c_str(), 0700);
    if (geteuid() != 0)
    {
        EXPECT_FALSE(saved);
        EXPECT_NE(Log().find("Failed to save variables"), std::string::npos);
        EXPECT_EQ(ReadFile(Config), before);
    }
    EXPECT_FLOAT_EQ(options.Get("OPTIONS_MUSIC"), 0.1f);

    APP_Options nowhere(Folder / "missing-folder/config.txt");
    EXPECT_FALSE(nowhere.Save());
    EXPECT_FLOAT_EQ(nowhere.Get("OPTIONS_SFX"), 0.5f);
}

TEST_F(OptionsTest, AWorkerReadsWhileTheMainThreadSaves)
{
    APP_Options options(Config);
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::thread reader(
        [&]
        {
            while (!stop)
                if (!options.GetBool("OPTIONS_AUTOSAVE") || options.Get("OPTIONS_SFX") != 0.5f)
                    ++wrong;
        });
    for (int i = 0; i < 50; ++i)
    {
        options.Set("POLLTOGGLE_" + std::to_string(i), 1);
        options.Save();
        if (i % 10 == 0)
            options.Load();
    }
    stop = true;
    reader.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_NE(ReadFile(Config).find("POLLTOGGLE_49 = 1.00\n"), std::string::npos);
}
