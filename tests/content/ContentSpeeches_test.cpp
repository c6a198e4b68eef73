// The content the speeches stand on: a head-shot for every voter group, the tab's and the
// cards' pictures, three crowds that outlast the twenty seconds of a speech, every text key
// the two screens show and their tutorial pages.

#include "AudioDecoder.h"
#include "ContentSupport.h"
#include "GUI_Tutorial.h"
#include "IniLoader.h"

#include <gtest/gtest.h>

#include <filesystem>

using content::Cells;
using content::ContentTest;
using content::FindPicture;
using content::Rows;

namespace
{
namespace fs = std::filesystem;

// Where a picture is found: any folder under the bitmaps, as the registry looks.
} // namespace

// Each group's picture name comes from the second cell of its row in lower case, so MiddleIncome
// needs headshot_middleincome.dds somewhere under data/bitmaps.
TEST_F(ContentTest, EveryVoterGroupHasASquareHeadshotAndTheSpeechPicturesAreThere)
{
    int groups = 0;
    for (const Cells& row : Rows("data/simulation/votertypes.csv"))
    {
        // Rows of four cells or fewer are not taken as groups and do not count towards the total
        // below.
        if (row.size() <= 4)
            continue;
        ++groups;
        const std::string name = "headshot_" + LowerCase(row[1]) + ".dds";
        const fs::path picture = FindPicture(name);
        ASSERT_FALSE(picture.empty()) << name << " is missing";
        const std::string bytes = testsupport::ReadFile(picture.string());
        // A DDS file opens with a 4-byte mark and a 124-byte header. Stopping on anything shorter
        // also keeps the substr calls below from throwing.
        ASSERT_GE(bytes.size(), 128u) << name;
        EXPECT_EQ(bytes.substr(0, 4), "DDS ") << name;
        // The header holds height at byte 12 and width at byte 16, so equal bytes mean equal sides
        // without decoding either number.
        EXPECT_EQ(bytes.substr(12, 4), bytes.substr(16, 4)) << name << " is not square";
    }
    // Without this count, a table that yielded no rows would pass the loop unchecked.
    EXPECT_GE(groups, int(content::RequiredGroups().size()));
    for (const char* picture : {"soundbyte.dds", "speech.dds", "gui_arrow.dds", "window_background.dds", "ui_atlas1.dds"})
        EXPECT_FALSE(FindPicture(picture).empty()) << picture;
    EXPECT_TRUE(fs::is_regular_file("data/shaders/unselected_soundbite.fx"));
}

TEST_F(ContentTest, TheSpeechCrowdsOutlastTheSpeech)
{
    for (const char* sound : {"speech_boo.ogg", "speech_applause.ogg", "speech_cheer.ogg"})
    {
        SCOPED_TRACE(sound);
        const std::string bytes = testsupport::ReadFile(std::string("data/sounds/") + sound);
        ASSERT_FALSE(bytes.empty());
        PcmSound pcm;
        std::string error;
        ASSERT_TRUE(DecodeOgg(bytes.data(), bytes.size(), pcm, error)) << error;
        ASSERT_GT(pcm.Frequency, 0);
        // The division is done in double to keep the fraction: 1120000 frames at 44100 Hz last
        // about 25.4 seconds and fail the upper bound, where whole-number division would give 25
        // and pass.
        const double seconds = double(pcm.Frames()) / pcm.Frequency;
        EXPECT_GE(seconds, 20.5);
        EXPECT_LE(seconds, 25.0);
    }
}

TEST_F(ContentTest, EveryTextAndTutorialPageTheSpeechScreensNameIsThere)
{
    IniLoader strings;
    ASSERT_TRUE(strings.LoadSection("strings", "data/strings.ini"));
    for (const char* key :
         {"ELECT_SPEECH_DESCRIPTION", "ELECT_SPEECH_UNAVAILABLE", "ELECT_GIVE_SPEECH", "ELECT_GIVE_SPEECH_CAPITAL",
          "ELECT_GIVE_SPEECH_MADE", "ELECT_GIVE_SPEECH_SELECT", "ELECT_SPEECH_RECEPTION",
          "ELECT_SPEECH_FINAL_EFFECTS", "ELECT_POLLING", "ELECT_SPEECH_CONTINUE", "VDG_HAPPINESS", "VDG_MEMBERSHIP"})
    {
        EXPECT_TRUE(strings.HasValue(key)) << key;
        EXPECT_FALSE(strings.GetValue(key).empty()) << key;
    }
    GUI_Tutorial tutorial;
    tutorial.Initialise();
    for (const char* page : {"Speeches", "Speech Results"})
    {
        const GUI_TutorialEvent* event = tutorial.GetEventFromName(page);
        // Has to stop the test, because the next check reads through the pointer.
        ASSERT_NE(event, nullptr) << page;
        EXPECT_FALSE(event->Text.empty()) << page;
    }
}
