// The content of the achievements screens: every achievement's badge as a 128 x 128 picture
// with an outline a locked tile's grey keeps readable, and the screens' texts.

#include "ContentSupport.h"
#include "DDSReader.h"
#include "IniLoader.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using content::ContentTest;

// Paths are relative, so the test has to run from the folder that holds data.
TEST_F(ContentTest, EveryAchievementHasItsBadgeAndTheScreensTheirTexts)
{
    namespace fs = std::filesystem;
    const std::vector<content::Cells> rows = content::Rows("data/simulation/achievements.csv");
    ASSERT_FALSE(rows.empty());
    std::set<std::string> names;
    for (const content::Cells& row : rows)
    {
        // The cells up to index 4 are read below, so a shorter row ends the test here.
        ASSERT_GE(row.size(), 5u);
        const std::string& name = row.at(1);
        // insert reports false for a name already in the set, which is how a second row of the
        // same name shows up.
        EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
        EXPECT_FALSE(row.at(2).empty()) << name;
        EXPECT_FALSE(row.at(4).empty()) << name;
        const std::string path = "data/bitmaps/icons/" + row.at(3);
        ASSERT_TRUE(fs::is_regular_file(path)) << name << ": " << path;
        const std::string bytes = testsupport::ReadFile(path);
        DDSReader reader;
        // The size can be asked for only after a successful parse, hence ASSERT here and EXPECT
        // for the two measures.
        ASSERT_TRUE(reader.Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) << path;
        const DDSReader::Level level = reader.GetLevel(0);
        EXPECT_EQ(level.Width, 128u) << path;
        EXPECT_EQ(level.Height, 128u) << path;
    }

    IniLoader strings;
    ASSERT_TRUE(strings.LoadSection("strings", "data/strings.ini"));
    for (const char* key : {"ACHIEVEMENTS_TITLE", "ACHIEVEMENTS_PROGRESS", "ACHIEVEMENT_UNLOCKED",
                            "MAINMENU_ACHIEVEMENTS", "CPANEL_ACHIEVEMENTS_TT"})
    {
        // Presence and content are checked apart, so a failure tells a missing key from an empty
        // text.
        EXPECT_TRUE(strings.HasValue(key)) << key;
        EXPECT_FALSE(strings.GetValue(key).empty()) << key;
    }
    EXPECT_TRUE(fs::is_regular_file("data/shaders/locked_achievement.fx"));
}
