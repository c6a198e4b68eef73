/*
 * Checks the statistics record against a real file in a temporary user folder: when a change
 * reaches the file, what the file then holds, and what comes back from it. The fixture points the
 * global user directory at that folder and restores it afterwards. Most expectations turn on one
 * rule, that a new statistic is only appended while a change to a known one saves, so the order of
 * calls within a test matters.
 */
#include "SIM_Statistics.h"

#include "APP_Game.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
// Stats is built before SetUp redirects the user folder, which is harmless because its constructor
// starts only the timer and reads no file.
class StatisticsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        GetDebug().Initialise(Logs.Path);
        // The game object is shared by the whole test program, so its folder is remembered here
        // and put back in TearDown.
        Saved = GetGame().UserDirectory;
        GetGame().UserDirectory = User.Path;
    }
    void TearDown() override
    {
        GetGame().UserDirectory = Saved;
        GetDebug().Shutdown();
    }

    std::string File() const { return ReadFile(User / "stats.ini"); }
    bool FileExists() const { return std::filesystem::exists(User / "stats.ini"); }
    std::string ErrorLog() const { return ReadFile(Logs / "debug/errors.txt"); }

    TempFolder Logs;
    TempFolder User;
    std::string Saved;
    SIM_Statistics Stats;
};
} // namespace

TEST_F(StatisticsTest, ANewStatisticReachesTheFileWithTheNextChange)
{
    EXPECT_EQ(Stats.GetStatistic("ELECTION_WINS"), 0);
    Stats.SetStatistic("ELECTION_WINS", 1);
    EXPECT_EQ(Stats.GetStatistic("ELECTION_WINS"), 1);
    EXPECT_FALSE(FileExists());

    // The name is known by now, so this second call writes the file.
    Stats.SetStatistic("ELECTION_WINS", 2);
    EXPECT_EQ(File(), "[stats]\nELECTION_WINS = 2.0000\n\n[missions_beaten]\n\n");

    Stats.ChangeStatistic("FLIPFLOPS", 1);
    EXPECT_EQ(Stats.GetStatistic("FLIPFLOPS"), 1);
    Stats.ChangeStatistic("FLIPFLOPS", 0.5f);
    // Names are compared exactly.
    Stats.SetStatistic("election_wins", 7);
    EXPECT_EQ(Stats.GetStatistic("ELECTION_WINS"), 2);
    // The lower-case entry is new and so missing from the file; 1.5 is the sum of the two changes,
    // saved by the second.
    EXPECT_EQ(File(), "[stats]\nELECTION_WINS = 2.0000\nFLIPFLOPS = 1.5000\n\n[missions_beaten]\n\n");
    // Only the file itself is left in the user folder.
    EXPECT_EQ(testsupport::Listing(User.Path), std::vector<std::string>{"stats.ini"});
}

TEST_F(StatisticsTest, ABeatenMissionIsRecordedOnceAndSaved)
{
    // Not saved by itself; it reaches the file with the first mission below.
    Stats.SetStatistic("ELECTION_WINS", 1);
    Stats.SetMissionBeaten("harbourtown");
    Stats.SetMissionBeaten("harbourtown");
    // Another case makes another mission, so the file lists both spellings, while the exact repeat
    // above adds nothing.
    Stats.SetMissionBeaten("Harbourtown");
    EXPECT_TRUE(Stats.IsMissionBeaten("harbourtown"));
    EXPECT_FALSE(Stats.IsMissionBeaten("lakeside"));
    EXPECT_EQ(File(), "[stats]\nELECTION_WINS = 1.0000\n\n[missions_beaten]\nharbourtown\nHarbourtown\n\n");
}

TEST_F(StatisticsTest, TheRecordComesBackFromTheFile)
{
    Stats.SetStatistic("ASSASSINATIONS_SURVIVED", 3);
    // 0.125 fits in four decimals and is exact in binary, so the comparison below can ask for
    // equality.
    Stats.SetStatistic("MINISTERS_FIRED_PER_TERM", 0.125f);
    Stats.SetMissionBeaten("harbourtown");
    Stats.SetMissionBeaten("lake district");

    SIM_Statistics read;
    read.Load();
    ASSERT_EQ(read.All.size(), 2u);
    EXPECT_EQ(read.All[0].Name, "ASSASSINATIONS_SURVIVED");
    EXPECT_EQ(read.All[0].Value, 3);
    EXPECT_EQ(read.All[1].Name, "MINISTERS_FIRED_PER_TERM");
    EXPECT_EQ(read.All[1].Value, 0.125f);
    EXPECT_EQ(read.MissionsBeaten, (std::vector<std::string>{"harbourtown", "lake district"}));

    // Read twice, every line would be doubled.
    read.Load();
    EXPECT_EQ(read.All.size(), 2u);
    EXPECT_NE(ErrorLog().find("All.empty()"), std::string::npos);
}

TEST_F(StatisticsTest, AMissingOrBrokenFileGivesAnEmptyOrFiniteRecord)
{
    Stats.Load();
    EXPECT_TRUE(Stats.All.empty());
    EXPECT_TRUE(Stats.MissionsBeaten.empty());

    // 1e999 is too large for a float and is read as 0, while the entry after it still loads. The
    // unknown section is passed over.
    WriteFile(User / "stats.ini", "[stats]\nFLIPFLOPS = 1e999\nELECTION_WINS = 4\n\n[other]\nx = 1\n");
    SIM_Statistics read;
    read.Load();
    ASSERT_EQ(read.All.size(), 2u);
    EXPECT_EQ(read.GetStatistic("FLIPFLOPS"), 0);
    EXPECT_EQ(read.GetStatistic("ELECTION_WINS"), 4);
    EXPECT_TRUE(read.MissionsBeaten.empty());
}

TEST_F(StatisticsTest, NamesThatWouldBreakTheFileAreNeverWritten)
{
    Stats.SetMissionBeaten("harbourtown");
    const std::string before = File();
    // Missions go through their own name check, which also refuses the comma; the check for
    // statistic names has no rule against one.
    const std::string refused[] = {
        "",           "[stats]", "a=b",      "north,south", "two\nlines",
        "carriage\r", " padded", "padded\t", "/commented",  std::string(201, 'm'),
    };
    for (const std::string& name : refused)
    {
        Stats.SetMissionBeaten(name);
        EXPECT_FALSE(Stats.IsMissionBeaten(name)) << name;
    }
    EXPECT_EQ(File(), before);
    EXPECT_EQ(testsupport::CountOccurrences(ErrorLog(), "cannot be stored in stats.ini"), std::size(refused));

    // A statistic with such a name stays in memory but is kept out of the file.
    Stats.SetStatistic("A=B", 1);
    // The name is known now, so this call does save, but the entry is skipped and the file comes
    // out the same as before.
    Stats.SetStatistic("A=B", 2);
    EXPECT_EQ(Stats.GetStatistic("A=B"), 2);
    EXPECT_EQ(File(), before);
}

TEST_F(StatisticsTest, AFailedWriteIsReported)
{
    // The user folder is a file, so nothing can be written inside it.
    WriteFile(User / "not_a_folder", "x");
    GetGame().UserDirectory = User / "not_a_folder";
    // Only appended, so no write is tried until Save is called below.
    Stats.SetStatistic("ELECTION_WINS", 1);
    EXPECT_FALSE(Stats.Save());
    EXPECT_NE(ErrorLog().find("Failed to save the statistics"), std::string::npos);

    // Without a folder there is no path, so Save gives up before any write and logs a message of
    // its own.
    GetGame().UserDirectory.clear();
    EXPECT_FALSE(Stats.Save());
    EXPECT_NE(ErrorLog().find("no user folder is set"), std::string::npos);
}

TEST_F(StatisticsTest, ThePausedApplicationTimerStandsStill)
{
    Stats.PauseAppTimer(true);
    const float before = Stats.GetAppTimeInSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Equality is exact: 20 milliseconds pass, yet the paused total must not move at all.
    EXPECT_EQ(Stats.GetAppTimeInSeconds(), before);
    Stats.PauseAppTimer(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GT(Stats.GetAppTimeInSeconds(), before);
}
