// The content of the perceptions tab and of spin: the perceptions' pictures, every spin action's
// picture and named sound in the campaign pack, the result's two crowd sounds, the texts and
// the tutorial page.

#include "AudioDecoder.h"
#include "ContentSupport.h"
#include "GUI_Tutorial.h"
#include "IniLoader.h"

#include <gtest/gtest.h>

#include <filesystem>

using content::ContentTest;

namespace
{
namespace fs = std::filesystem;

// Anywhere under the folder, exact case, as the texture registry and the sound bank look.
bool Holds(const std::string& folder, const std::string& name)
{
    // A recursive_directory_iterator throws when its folder is missing. Returning false first
    // turns that into an ordinary failed expectation, and lets a caller go on to try a second
    // folder.
    if (!fs::is_directory(folder))
        return false;
    // The whole file name must match, extension included, at whatever depth. A folder of that name
    // doesn't count, and an empty name matches nothing.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename() == name)
            return true;
    return false;
}
} // namespace

TEST_F(ContentTest, EverySpinActionAndPerceptionHasItsPictureAndSound)
{
    const std::string pack = content::CampaignFolder();
    const std::vector<std::string> actions = content::Files(pack + "/data/spin/*.txt");
    // With no files the loop below would never run and its checks would pass without testing
    // anything.
    ASSERT_FALSE(actions.empty());
    for (const std::string& file : actions)
    {
        IniLoader action;
        // An unreadable action ends the whole test here, while the EXPECT checks below record a
        // failure and carry on to the next file.
        ASSERT_TRUE(action.LoadSection("config", file)) << file;
        const std::string sprite = action.GetValue("Sprite");
        EXPECT_FALSE(sprite.empty()) << file;
        EXPECT_TRUE(Holds(pack + "/data/bitmaps", sprite)) << file << ": " << sprite;
        const std::string sound = action.GetValue("Sound");
        // The sound is optional, unlike the sprite: an action that names none passes.
        if (!sound.empty())
        {
            // Either folder will do: the game's own sounds are searched only when the pack lacks
            // the file.
            EXPECT_TRUE(Holds(pack + "/data/sounds", sound) || Holds("data/sounds", sound)) << file << ": " << sound;
        }
    }
    for (const char* picture : {"perception_trustworthy.dds", "perception_strong.dds", "perception_compassion.dds"})
        EXPECT_TRUE(Holds("data/bitmaps", picture)) << picture;
    for (const char* name : {"qz_boo.ogg", "qz_crowd_applause.ogg"})
    {
        const std::string bytes = testsupport::ReadFile("data/sounds/" + std::string(name));
        PcmSound sound;
        std::string error;
        EXPECT_TRUE(DecodeSound(bytes.data(), bytes.size(), 0, sound, error)) << name << ": " << error;
        // Decoding can succeed and still yield no frames, so the length is checked separately.
        EXPECT_GT(sound.Frames(), 0u) << name;
    }
}

TEST_F(ContentTest, EveryTextAndTutorialPageOfPerceptionsAndSpinIsThere)
{
    IniLoader strings;
    ASSERT_TRUE(strings.LoadSection("strings", "data/strings.ini"));
    for (const char* key :
         {"PERCEPTIONS_EXPLANATION", "PERCEPTION_SPIN", "PERCEPTION_SPIN_TT", "PERCEPTION_HISTORY",
          "PERCEPT_TRUSTWORTHINESS", "PERCEPT_STRENGTH", "PERCEPT_COMPASSION", "PERCEPT_TRUST_DESC",
          "PERCEPT_STRONG_DESC", "PERCEPT_COMPAS_DESC", "SPIN_EVENT_TITLE", "SPIN_EVENT_DESCRIPTION", "SPIN_IMPACT",
          "SPIN_CAPITAL", "SPIN_SUCCESS", "SPIN_EVENT_SELECT", "SPIN_EVENT_SELECT_ALREADYDONE", "SPINRESULTS_WORKED",
          "SPINRESULTS_FAILED", "SPINRESULTS_WORKED_DESC", "SPINRESULTS_FAILED_DESC", "SIMVALUE_INFLUENCES"})
    {
        // Two checks tell an absent key from one that is present with empty text.
        EXPECT_TRUE(strings.HasValue(key)) << key;
        EXPECT_FALSE(strings.GetValue(key).empty()) << key;
    }
    GUI_Tutorial tutorial;
    tutorial.Initialise();
    const GUI_TutorialEvent* page = tutorial.GetEventFromName("Perceptions");
    // Must be an ASSERT: it leaves the test on null, before the next line dereferences the page.
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->Text.empty());
}
