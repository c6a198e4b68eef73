// The political compass's content: a badge for every mission of the game's data (a square DDS
// picture of 32 to 128 pixels, anywhere the texture registry looks), and every text the compass
// screens show.

#include "ContentSupport.h"
#include "IniLoader.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

using content::ContentTest;
using testsupport::U32;

namespace
{
namespace fs = std::filesystem;

// The file of that exact name anywhere under the folder, or "".
std::string Find(const std::string& folder, const std::string& name)
{
    // The recursive iterator throws on a folder that does not exist; this turns that case into the
    // empty result for not found.
    if (!fs::is_directory(folder))
        return "";
    // The first match ends the search. The order of the walk is unspecified, so with two files of
    // the same name either may be the one returned.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename() == name)
            return entry.path().string();
    return "";
}
} // namespace

TEST_F(ContentTest, EveryMissionHasItsSquareCompassBadge)
{
    // The missions are loaded into the shared manager first. The check that follows keeps an empty
    // list from passing the loop with nothing looked at.
    SIM_GetMissions().LoadMissions();
    ASSERT_FALSE(SIM_GetMissions().Missions.empty());
    for (const auto& mission : SIM_GetMissions().Missions)
    {
        const std::string name = "compass_" + mission->Name + ".dds";
        const std::string path = Find("data/bitmaps", name);
        ASSERT_FALSE(path.empty()) << name;
        const std::string bytes = testsupport::ReadFile(path);
        // A DDS file opens with a 4-byte mark and a 124-byte header, 128 bytes together, so the
        // reads at 12 and 16 stay inside the text once this holds.
        ASSERT_GE(bytes.size(), 128u) << name;
        EXPECT_EQ(bytes.substr(0, 4), "DDS ") << name;
        // The header stores the height before the width; both offsets count from the start of the
        // file, the mark included.
        const uint32_t height = U32(bytes, 12), width = U32(bytes, 16);
        EXPECT_EQ(width, height) << name;
        // The limits are put on the width alone, since the check above ties the height to it.
        EXPECT_GE(width, 32u) << name;
        EXPECT_LE(width, 128u) << name;
    }
}

TEST_F(ContentTest, EveryTextOfTheCompassIsThere)
{
    IniLoader strings;
    ASSERT_TRUE(strings.LoadSection("strings", "data/strings.ini"));
    for (const char* key : {"COMPASS_TITLE",
                            "COMPASS_SOCIALIST",
                            "COMPASS_CAPITALIST",
                            "COMPASS_LIBERAL",
                            "COMPASS_CONSERVATIVE",
                            "COMPASS_DESCRIPTION",
                            "COMPASS_CLEAR_TEXT",
                            "COMPASS_CLEAR_TITLE",
                            "COMPASS_CLEAR_BUTTON",
                            "COMPASS_CLEAR_BUTTON_TT",
                            "COMPASS_LOCAL_BUTTON",
                            "COMPASS_LOCAL_BUTTON_TT",
                            "COMPASS_STEAM_BUTTON",
                            "COMPASS_STEAM_BUTTON_TT",
                            "COMPASS_DESCRIPTION_STEAM",
                            "COMPASS_SOCIALISM",
                            "COMPASS_CAPITALISM",
                            "COMPASS_LIBERALISM",
                            "COMPASS_CONSERVATISM",
                            "COMPASS_TURN",
                            "MAINMENU_COMPASS"})
    {
        // A key that is absent fails both checks, one that is present without text only the
        // second.
        EXPECT_TRUE(strings.HasValue(key)) << key;
        EXPECT_FALSE(strings.GetValue(key).empty()) << key;
    }
}
