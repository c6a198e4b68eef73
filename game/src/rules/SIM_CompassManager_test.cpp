/*
 * Exercises the compass history against a real file in a temporary user folder: the written
 * format, reading back, the size limit, refused mission names and failed writes. The fixture
 * points the game at that folder, installs a mission and creates the two global neurons that an
 * entry is made from. Most tests build their own manager instead of using the shared one, so a
 * second manager stands for a later run of the program. The last test covers the per-turn
 * progress, which reads the same neurons.
 */
#include "SIM_CompassManager.h"

#include "APP_Game.h"
#include "ModelTestSupport.h"
#include "PlatformUtils.h"
#include "SIM_CompassProgress.h"
#include "SIM_Format.h"
#include "SIM_Gameplay.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"

#include <gtest/gtest.h>

#include <filesystem>

using testsupport::ModelTest;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
SIM_Mission& CompassMission()
{
    // Static, so the pointer handed to the mission manager stays valid after a test ends.
    static SIM_Mission mission;
    return mission;
}

class CompassTest : public ModelTest
{
  protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The real user folder is kept here and put back in the tear-down, so later tests do not
        // write to this test's temporary folder.
        Saved = GetGame().UserDirectory;
        GetGame().UserDirectory = User.Path;
        // Set again for every test, because some tests rename the shared mission.
        CompassMission().Name = "harbourtown";
        SIM_GetMissions().SetCurrent(&CompassMission());
        SIM_GetGameplay().CurrentTurn = 0;
        Socialism = MakeNeuron("_global_socialism", NEURON_SIMVALUE, true, true);
        Liberalism = MakeNeuron("_global_liberalism", NEURON_SIMVALUE, true, true);
    }
    void TearDown() override
    {
        GetGame().UserDirectory = Saved;
        SIM_GetGameplay().CurrentTurn = 0;
        SIM_GetCompassProgress().Clear();
        ModelTest::TearDown();
    }

    std::string File() const { return ReadFile(User / "compass.ini"); }
    static std::string Today()
    {
        const GTimeParts now = PlatformUtils::GetTimePartsForNow(false);
        return SIM_Format("%d-%d-%d", now.Day, now.Month, now.Year);
    }
    // Fills the memory only, with numbered names that show later which entries survived.
    static void Fill(SIM_CompassManager& compass, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            auto entry = std::make_unique<SIM_CompassEntry>();
            entry->Mission = "old" + std::to_string(i);
            compass.Entries.push_back(std::move(entry));
        }
    }

    TempFolder User;
    std::string Saved;
    SIM_Neuron* Socialism = nullptr;
    SIM_Neuron* Liberalism = nullptr;
};
} // namespace

TEST_F(CompassTest, AWinIsWrittenLiberalismFirstAndReadBack)
{
    SIM_CompassManager compass;
    EXPECT_TRUE(compass.Entries.empty());
    // Two different values, so that a swap of the axes in writing or reading would show.
    Socialism->Value = 0.25f;
    Liberalism->Value = 0.75f;
    compass.AddNewEntry();
    // Liberalism comes before socialism, each with four decimals, and a blank line closes the
    // section.
    EXPECT_EQ(File(), "[entries]\nharbourtown," + Today() + ",0.7500,0.2500\n\n");
    EXPECT_EQ(testsupport::Listing(User.Path), std::vector<std::string>{"compass.ini"});

    // Reads the file in its constructor, as a new run would.
    SIM_CompassManager read;
    ASSERT_EQ(read.Entries.size(), 1u);
    EXPECT_EQ(read.Entries[0]->Mission, "harbourtown");
    EXPECT_EQ(read.Entries[0]->Date, Today());
    EXPECT_FLOAT_EQ(read.Entries[0]->Socialism, 0.25f);
    EXPECT_FLOAT_EQ(read.Entries[0]->Liberalism, 0.75f);

    // Loading again adds nothing to a history that holds entries.
    read.Load();
    EXPECT_EQ(read.Entries.size(), 1u);
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(CompassTest, TheHistoryKeepsItsOldestEntriesAndTheNewest)
{
    SIM_CompassManager compass;
    // 49 is the largest count that pruning leaves alone, so the win becomes the 50th entry and
    // nothing is dropped.
    Fill(compass, 49);
    compass.AddNewEntry();
    ASSERT_EQ(compass.Entries.size(), 50u);
    EXPECT_EQ(compass.Entries[48]->Mission, "old48");
    EXPECT_EQ(compass.Entries[49]->Mission, "harbourtown");

    // Now the history is full: it is cut back to the 49 old entries, which removes harbourtown,
    // and lakeside takes the last place.
    CompassMission().Name = "lakeside";
    compass.AddNewEntry();
    ASSERT_EQ(compass.Entries.size(), 50u);
    for (int i = 0; i < 49; ++i)
        EXPECT_EQ(compass.Entries[i]->Mission, "old" + std::to_string(i));
    EXPECT_EQ(compass.Entries[49]->Mission, "lakeside");

    SIM_CompassManager read;
    EXPECT_EQ(read.Entries.size(), 50u);
    EXPECT_EQ(read.Entries[49]->Mission, "lakeside");

    // Called alone, pruning leaves 49 and not 50, since it always keeps a place free for the entry
    // to come.
    compass.PruneOldEntries();
    EXPECT_EQ(compass.Entries.size(), 49u);
    EXPECT_EQ(compass.Entries[48]->Mission, "old48");

    // An empty history is still written, as a bare section heading.
    compass.Clear();
    EXPECT_TRUE(compass.Save());
    EXPECT_EQ(File(), "[entries]\n\n");
}

TEST_F(CompassTest, MissingNumbersReadAsZero)
{
    // The first line lacks both numbers and the second only the last one. Missing numbers read as
    // 0, not as the entry's default of 0.5, because the loader assigns every field.
    WriteFile(User / "compass.ini", "[entries]\nharbourtown,1-2-2030\nlakeside,3-4-2031,0.5\n\n");
    SIM_CompassManager read;
    ASSERT_EQ(read.Entries.size(), 2u);
    EXPECT_EQ(read.Entries[0]->Date, "1-2-2030");
    EXPECT_EQ(read.Entries[0]->Liberalism, 0);
    EXPECT_EQ(read.Entries[0]->Socialism, 0);
    EXPECT_EQ(read.Entries[1]->Liberalism, 0.5f);
    EXPECT_EQ(read.Entries[1]->Socialism, 0);
}

TEST_F(CompassTest, AMissionNameThatWouldBreakTheFileMakesNoEntry)
{
    SIM_CompassManager compass;
    // One valid win first, so that there is a file to compare with after the refused names.
    compass.AddNewEntry();
    const std::string before = File();
    // A comma, an equals sign, a section heading and a line break: each would change how the line
    // or the file is read back.
    for (const char* name : {"north,south", "a=b", "[entries]", "two\nlines"})
    {
        CompassMission().Name = name;
        compass.AddNewEntry();
    }
    EXPECT_EQ(compass.Entries.size(), 1u);
    EXPECT_EQ(File(), before);
    // One error for each of the four names.
    EXPECT_EQ(ErrorCount("cannot be stored in compass.ini"), 4u);
}

TEST_F(CompassTest, MissingGlobalsAndFailedWritesAreReported)
{
    Neurons.clear(); // the two global neurons go
    // A plain file used as the user folder: nothing can be created beneath it, so the save must
    // fail.
    WriteFile(User / "not_a_folder", "x");
    GetGame().UserDirectory = User / "not_a_folder";
    SIM_CompassManager compass;
    compass.AddNewEntry();
    // The entry stays in the history although it could not be saved.
    ASSERT_EQ(compass.Entries.size(), 1u);
    // With no neuron to read, the default value remains.
    EXPECT_EQ(compass.Entries[0]->Socialism, 0.5f);
    EXPECT_EQ(ErrorCount("psocialism"), 1u);
    EXPECT_EQ(ErrorCount("pliberalism"), 1u);
    EXPECT_EQ(ErrorCount("Failed to save the political compass"), 1u);
}

TEST_F(CompassTest, TheProgressHoldsOnePointPerTurn)
{
    SIM_CompassProgress& progress = SIM_GetCompassProgress();
    progress.Clear();
    Socialism->Value = 0.4f;
    Liberalism->Value = 0.6f;
    // Turn 0 is recorded as well, so three more turns give four points.
    progress.NextTurn();
    ASSERT_EQ(progress.Entries.size(), 1u);
    EXPECT_EQ(progress.Entries[0].Turn, 0);
    for (int turn = 1; turn <= 3; ++turn)
    {
        SIM_GetGameplay().CurrentTurn = turn;
        // Only socialism moves: on turn 3 it is 0.4 + 0.3 = 0.7, while liberalism stays at 0.6.
        Socialism->Value = 0.4f + 0.1f * static_cast<float>(turn);
        progress.NextTurn();
    }
    ASSERT_EQ(progress.Entries.size(), 4u);
    EXPECT_EQ(progress.Entries[3].Turn, 3);
    EXPECT_FLOAT_EQ(progress.Entries[3].Socialism, 0.7f);
    EXPECT_FLOAT_EQ(progress.Entries[3].Liberalism, 0.6f);
    progress.Clear();
    EXPECT_TRUE(progress.Entries.empty());
}
