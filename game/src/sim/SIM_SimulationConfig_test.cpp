/*
 * Checks the reading of the tuning constants against small files written into a temporary working
 * folder. Each test makes its own SIM_SimulationConfig, so the numbers one test has loaded do not
 * reach the next. Both tests write the file again after the first look-up to show that the first
 * reading stands.
 */
#include "SIM_SimulationConfig.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
// Runs in a fresh working folder, since the file is read from "data/" there.
class SimulationConfigTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        setenv("PALVANE_NO_DIALOGS", "1", 1);
        Previous = std::filesystem::current_path();
        std::filesystem::current_path(Folder.Path);
    }
    // Runs before the fixture's members are destroyed, so the process has left the folder by the
    // time Folder goes.
    void TearDown() override { std::filesystem::current_path(Previous); }

    TempFolder Folder;
    std::filesystem::path Previous;
};
} // namespace

TEST_F(SimulationConfigTest, KeysReadOnceFromTheConfigSection)
{
    // GLOBAL_ECONOMY_INTENSITY stands here three times: the 9 belongs to another section, and
    // within [config] 0.35 comes before 0.9, so 0.35 is the answer.
    WriteFile(Folder / "data/simconfig.txt", "[other]\nGLOBAL_ECONOMY_INTENSITY = 9\n"
                                             "[config]\r\n"
                                             "GLOBAL_ECONOMY_CYCLE_LENGTH_YEARS = 6\r\n"
                                             "GLOBAL_ECONOMY_INTENSITY = 0.35\r\n"
                                             "MINISTER_RESIGN_THRESHHOLD = abc\r\n"
                                             "DONOR_QUIT_LIMIT =\r\n"
                                             "GLOBAL_ECONOMY_INTENSITY = 0.9\r\n"
                                             "VOTER_PLAYER_SYMPATHY_GAIN = 1e300\r\n");
    SIM_SimulationConfig config;
    EXPECT_FALSE(config.IsLoaded());
    EXPECT_EQ(config.Get("GLOBAL_ECONOMY_CYCLE_LENGTH_YEARS"), 6.0f);
    EXPECT_TRUE(config.IsLoaded());
    EXPECT_EQ(config.Get("GLOBAL_ECONOMY_INTENSITY"), 0.35f);
    EXPECT_EQ(config.Get("MINISTER_RESIGN_THRESHHOLD"), 0.0f); // not a number
    EXPECT_EQ(config.Get("VOTER_PLAYER_SYMPATHY_GAIN"), 0.0f);   // no float holds it
    EXPECT_EQ(config.Get(std::string("GLOBAL_ECONOMY_INTENSITY")), 0.35f); // the first entry counts
    // Only Has can tell an empty entry from an absent key, since Get gives 0 for both.
    EXPECT_TRUE(config.Has("DONOR_QUIT_LIMIT"));
    EXPECT_EQ(config.Get("DONOR_QUIT_LIMIT"), 0.0f);
    // Another spelling is another key.
    EXPECT_FALSE(config.Has("MINISTER_RESIGN_THRESHOLD"));
    EXPECT_EQ(config.Get("MINISTER_RESIGN_THRESHOLD"), 0.0f);
    EXPECT_FALSE(config.Has("global_economy_intensity"));

    // The file is not read again while the program runs.
    WriteFile(Folder / "data/simconfig.txt", "[config]\nGLOBAL_ECONOMY_CYCLE_LENGTH_YEARS = 1\n");
    // Returns at once because the flag is set, so the 6 stays although the file now says 1.
    config.Load();
    EXPECT_EQ(config.Get("GLOBAL_ECONOMY_CYCLE_LENGTH_YEARS"), 6.0f);
}

TEST_F(SimulationConfigTest, WithoutTheFileEveryKeyReadsZeroForGood)
{
    SIM_SimulationConfig config;
    // This first request sets the loaded flag even with no file there, so the 0.5 written below
    // does not show.
    EXPECT_FALSE(config.Has("GLOBAL_ECONOMY_INTENSITY"));
    EXPECT_EQ(config.Get("GLOBAL_ECONOMY_INTENSITY"), 0.0f);
    WriteFile(Folder / "data/simconfig.txt", "[config]\nGLOBAL_ECONOMY_INTENSITY = 0.5\n");
    EXPECT_EQ(config.Get("GLOBAL_ECONOMY_INTENSITY"), 0.0f);
    EXPECT_EQ(&SIM_GetSimConfig(), &SIM_GetSimConfig());
}
