// The content the voter screens stand on: the band sections their texts are picked from, a
// figure for every voter group, group names that can stand in an option key, every text key
// the screens show, and the tutorial pages the screens open.

#include "ContentSupport.h"
#include "GTranslation.h"
#include "GUI_Tutorial.h"
#include "IniLoader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

using content::Cells;
using content::ContentTest;
using testsupport::U32;
using content::FindPicture;
using content::Rows;

namespace
{
namespace fs = std::filesystem;

// A voter group's internal name is written into the options file as part of a key
// ("name=1"): what is wrong with it there, or "".
std::string KeyFault(const std::string& name)
{
    if (name.empty())
        return "empty";
    for (char c : name)
    {
        if (c == '=' || c == ';' || c == '#')
            return std::string("holds '") + c + "'";
        if (c == '[' || c == ']' || c == '(' || c == ')' || c == '{' || c == '}' || c == '<' || c == '>')
            return "holds a bracket";
        if (std::isspace(static_cast<unsigned char>(c)) || !std::isprint(static_cast<unsigned char>(c)))
            return "holds a blank or a control character";
    }
    return "";
}

// Where a picture named by data is found: any folder under the bitmaps, as the registry looks.
std::vector<Cells> VoterGroups()
{
    std::vector<Cells> groups;
    for (const Cells& row : Rows("data/simulation/votertypes.csv"))
        if (row.size() > 4)
            groups.push_back(row);
    return groups;
}
} // namespace

TEST(ContentVoterNames, AnOptionKeyRefusesSeparatorsBracketsAndBlanks)
{
    for (const char* bad : {"", "Old Guard", "a=b", "a;b", "[Poor]", "tab\tname", "a#b", "(x)"})
        EXPECT_NE(KeyFault(bad), "") << bad;
    for (const char* good : {"_All_", "PublicServants", "Poor"})
        EXPECT_EQ(KeyFault(good), "") << good;
}

TEST_F(ContentTest, VoterGroupsHaveKeyableNamesAndAStandingFigure)
{
    const std::vector<Cells> groups = VoterGroups();
    ASSERT_GE(groups.size(), content::RequiredGroups().size());
    for (const Cells& group : groups)
    {
        SCOPED_TRACE(group[1]);
        EXPECT_EQ(KeyFault(group[1]), "");
        const fs::path picture = FindPicture(group[4]);
        ASSERT_FALSE(picture.empty()) << group[4] << " is missing";
        const std::string bytes = testsupport::ReadFile(picture.string());
        ASSERT_GE(bytes.size(), 128u);
        EXPECT_EQ(bytes.substr(0, 4), "DDS ");
        EXPECT_EQ(U32(bytes, 16), 256u) << "width";
        EXPECT_EQ(U32(bytes, 12), 512u) << "height";
    }
}

// Each band section runs "0" to "n - 1" in order with a text for every band, and the game's
// reader gives the first band at 0 and the last at 1.
TEST_F(ContentTest, TheVoterScreensBandSectionsRunFromZero)
{
    for (const char* section : {"opinion_of_government", "cynicism", "security effectiveness"})
    {
        SCOPED_TRACE(section);
        const std::vector<IniLoader::KeyValue> bands = content::Section("data/strings.ini", section);
        ASSERT_GE(bands.size(), 3u);
        for (size_t i = 0; i < bands.size(); ++i)
        {
            EXPECT_EQ(bands[i].Key, std::to_string(i));
            EXPECT_FALSE(bands[i].Value.empty()) << bands[i].Key;
        }
        EXPECT_EQ(GTranslation::GetValueName(0.0f, section), bands.front().Value);
        EXPECT_EQ(GTranslation::GetValueName(1.0f, section), bands.back().Value);
    }
}

TEST_F(ContentTest, EveryPictureSoundTextAndTutorialPageTheVoterScreensNameIsThere)
{
    for (const char* picture : {"arrow_both.dds", "arrow_white.dds", "arrow_up.dds", "arrow_down.dds",
                                "blue_circicon.dds", "polls_key.dds", "extremist.dds", "lowthreat.bmp", "threat.bmp",
                                "intel.jpg"})
        EXPECT_FALSE(FindPicture(picture).empty()) << picture;
    EXPECT_TRUE(fs::is_regular_file("data/sounds/qz_intel.ogg"));

    IniLoader strings;
    ASSERT_TRUE(strings.LoadSection("strings", "data/strings.ini"));
    for (const char* key :
         {"POLLS_BUT_VOTERTYPES", "POLLS_BUT_FOCUSGROUP", "POLLS_BUT_POLICIES", "POLLS_BUT_CHANGES",
          "GUI_POLLS_CHANGES_TITLE", "GUI_POLLS_CHANGES_DESC", "GUI_POLLS_POLICIES", "POLLSPOPULARITY",
          "GUI_POLLS_POLLING", "GUI_POLLS_KEY", "POLLS_FOCUSGROUP_POPULATE", "GUI_FOCUSGROUP_TITLE",
          "GUI_VOTER_NAME", "GUI_VOTER_OPINION", "GUI_VOTER_PARTY", "GUI_VOTER_VOTECHANCE", "GUI_VOTER_INCOME",
          "GUI_VOTER_PRESSUREGROUP", "GUI_VOTER_PARTY_NONE", "VOTE_INTENT_DESC", "VOTE_INTENT_TITLE",
          "VOTE_INTENT_CURR", "VOTE_INTENT_PEAK", "VOTING_INTENTIONS_POLLS", "VOTDET_SUMMARY", "VOTDET_FOCUSGROUP",
          "VDG_HAPPINESS", "VDG_MEMBERSHIP", "VDG_INCOME", "VOTTYPE_PERCENTAGE", "VOTTYPE_OPINION",
          "VOTTYPE_CYNICISM", "VOTER_DETAILS_INFLUENCES", "VOTER_DETAILS_MEMBERSHIP_INF",
          "VOTER_DETAILS_INCOME_INF", "VOTER_SYMPATHETIC_MINISTER", "VOTER_INTEL_TITLE", "SYMPATHETIC_DONORS",
          "INTEL_GROUPNAME", "INTEL_MEMBERSHIP", "INTEL_THREAT", "INTEL_TITLE", "INTEL_EFFECTIVENESS",
          "MOD_STATUS_DISABLED", "INTEL_MEMBERSHIP_MINIMAL", "ATTACKDIALOG_FINISH", "ATTACKDIALOG_FINISH_TOOLTIP",
          "FOCUS_GROUP_INFLUENCES", "FOCUS_GROUP_OPINIONS", "GUI_FOCUSGROUP_APPROVAL", "FOCUS_GROUP_PERCEPTION",
          "FOCUS_GROUP_FUNDING", "FOCUS_GROUP_CAMPAIGN"})
    {
        EXPECT_TRUE(strings.HasValue(key)) << key;
        EXPECT_FALSE(strings.GetValue(key).empty()) << key;
    }

    GUI_Tutorial tutorial;
    tutorial.Initialise();
    for (const char* page : {"Polling", "Polls", "Intel"})
    {
        const GUI_TutorialEvent* event = tutorial.GetEventFromName(page);
        ASSERT_NE(event, nullptr) << page;
        EXPECT_FALSE(event->Text.empty()) << page;
    }
}
