// The content the fundraising tab stands on: the campaign pack's donor portraits (numbered from
// 0 without gaps, since the portrait picker makes names from the count), the chart's backdrop,
// the tab's texts and its tutorial page.

#include "ContentSupport.h"
#include "GUI_Tutorial.h"
#include "IniLoader.h"

#include <gtest/gtest.h>

#include <filesystem>

using content::ContentTest;

namespace
{
namespace fs = std::filesystem;

uint32_t Be32(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}
} // namespace

TEST_F(ContentTest, TheDonorPortraitsAreSquarePngsNumberedWithoutGaps)
{
    const std::string folder = "data/mods/campaigncraft/data/bitmaps/donors/";
    for (const auto& [gender, letter] : {std::pair{"male", 'm'}, std::pair{"female", 'f'}})
    {
        const std::string dir = folder + gender;
        int files = 0;
        for (const auto& entry : fs::directory_iterator(dir))
            files += entry.path().extension() == ".png";
        // The picker counts the files and names indices below the count: every one must exist.
        for (int i = 0; i < files; ++i)
        {
            const std::string path = dir + "/don_" + letter + "_" + std::to_string(i) + ".png";
            ASSERT_TRUE(fs::exists(path)) << path << " is missing among " << files << " portraits";
            const std::string bytes = testsupport::ReadFile(path);
            ASSERT_GE(bytes.size(), 24u) << path;
            EXPECT_EQ(bytes.substr(1, 3), "PNG") << path;
            EXPECT_EQ(Be32(bytes, 16), Be32(bytes, 20)) << path << " is not square";
        }
        EXPECT_GE(files, 5) << gender;
    }
}

TEST_F(ContentTest, TheFundraisingTabsPictureTextsAndTutorialPageAreThere)
{
    const std::string backdrop = testsupport::ReadFile("data/bitmaps/interface/fundraising.jpg");
    ASSERT_GE(backdrop.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(backdrop[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(backdrop[1]), 0xD8);

    IniLoader strings;
    ASSERT_TRUE(strings.LoadSection("strings", "data/strings.ini"));
    for (const char* key : {"ELECT_FUNDRAISING_HISTORY", "ELECT_FUNDRAISE_YOU", "ELECT_FUNDRAISE_OPPONENT",
                            "FUND_CHART_MEMBER", "FUND_CHART_DONOR", "DONORS_TITLE", "DONOR_NAME", "DONOR_HAPPINESS",
                            "DONOR_GENEROSITY", "DONOR_SYMPATHY"})
    {
        EXPECT_TRUE(strings.HasValue(key)) << key;
        EXPECT_FALSE(strings.GetValue(key).empty()) << key;
    }
    GUI_Tutorial tutorial;
    tutorial.Initialise();
    const GUI_TutorialEvent* page = tutorial.GetEventFromName("Fundraising");
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->Text.empty());
}
