// The content election night and the end of a game stand on: the count's bar picture and its
// sounds, the picture and the sound of every attack (the game's own and the packs'), the texts
// of the campaign dialog, the parties, the count and the game-over window, and their tutorial
// pages.

#include "AudioDecoder.h"
#include "ContentSupport.h"
#include "GUI_Tutorial.h"
#include "IniLoader.h"

#include <gtest/gtest.h>

#include <filesystem>

using content::ContentTest;
using content::Value;

namespace
{
namespace fs = std::filesystem;

// Where a file named by data is found: anywhere under the folders, exact case, as the texture
// registry and the sound bank look for it.
fs::path Find(const std::vector<std::string>& folders, const std::string& name)
{
    for (const std::string& folder : folders)
    {
        if (!fs::is_directory(folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().filename() == name)
                return entry.path();
    }
    return {};
}

uint32_t Le(const std::string& bytes, size_t at, int count)
{
    uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// A JPEG's size from its first frame header; false when there is none.
bool JpegSize(const std::string& bytes, int& w, int& h)
{
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8)
        return false;
    size_t at = 2;
    while (at + 9 < bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF)
    {
        const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        const size_t length = (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
        if (marker >= 0xC0 && marker <= 0xC3)
        {
            h = (static_cast<unsigned char>(bytes[at + 5]) << 8) | static_cast<unsigned char>(bytes[at + 6]);
            w = (static_cast<unsigned char>(bytes[at + 7]) << 8) | static_cast<unsigned char>(bytes[at + 8]);
            return true;
        }
        at += 2 + length;
    }
    return false;
}

// One attack file: where it is and the data folders its pack adds (an attack of a pack may
// name a picture or sound of the pack).
struct Attack
{
    std::string File;
    std::vector<std::string> Bitmaps, Sounds;
};

std::vector<Attack> Attacks()
{
    std::vector<Attack> attacks;
    for (const std::string& file : content::Files("data/simulation/attacks/*.txt"))
        attacks.push_back({file, {"data/bitmaps"}, {"data/sounds"}});
    for (const std::string& pack : content::Folders("data/mods/*"))
        for (const std::string& file : content::Files(pack + "/data/simulation/attacks/*.txt"))
            attacks.push_back({file, {pack + "/data/bitmaps", "data/bitmaps"}, {pack + "/data/sounds", "data/sounds"}});
    return attacks;
}

PcmSound Decode(const fs::path& path)
{
    const std::string bytes = testsupport::ReadFile(path.string());
    PcmSound sound;
    std::string error;
    EXPECT_TRUE(DecodeSound(bytes.data(), bytes.size(), 0, sound, error)) << path << ": " << error;
    return sound;
}
} // namespace

// Every attack's sound decodes as the sound bank decodes it, and the picture it names is
// there, a JPEG of 256 x 512 when its name says JPEG; an attack without a picture is allowed
// (the window draws none).
TEST_F(ContentTest, EveryAttacksPictureAndSoundAreThere)
{
    const std::vector<Attack> attacks = Attacks();
    ASSERT_GE(attacks.size(), 4u);
    int pictures = 0;
    for (const Attack& attack : attacks)
    {
        SCOPED_TRACE(attack.File);
        const std::string sound = Value(attack.File, "config", "GUISound");
        if (!sound.empty())
        {
            const fs::path found = Find(attack.Sounds, sound);
            ASSERT_FALSE(found.empty()) << sound << " is missing";
            EXPECT_GT(Decode(found).Frames(), 0u) << sound;
        }
        const std::string picture = Value(attack.File, "config", "protaginist_texture");
        if (picture.empty())
            continue;
        ++pictures;
        const fs::path found = Find(attack.Bitmaps, picture);
        ASSERT_FALSE(found.empty()) << picture << " is missing";
        if (found.extension() != ".jpg")
            continue;
        int w = 0, h = 0;
        ASSERT_TRUE(JpegSize(testsupport::ReadFile(found.string()), w, h)) << picture << " is not a JPEG";
        EXPECT_EQ(w, 256) << picture;
        EXPECT_EQ(h, 512) << picture;
    }
    EXPECT_GE(pictures, 4);
}

// The count's bar is a real uncompressed 24-bit BMP (the engine reads BMP files itself), light
// enough everywhere that a column's tint shows; the count's loop lasts the whole count.
TEST_F(ContentTest, ElectionNightsPictureAndSoundsAreThere)
{
    const fs::path bar = Find({"data/bitmaps"}, "election_results_bar.bmp");
    ASSERT_FALSE(bar.empty());
    const std::string bmp = testsupport::ReadFile(bar.string());
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(Le(bmp, 28, 2), 24u) << "bits per pixel";
    EXPECT_EQ(Le(bmp, 30, 4), 0u) << "compression";
    const uint32_t w = Le(bmp, 18, 4), h = Le(bmp, 22, 4), offset = Le(bmp, 10, 4);
    const size_t row = (w * 3 + 3) & ~3u;
    ASSERT_GE(bmp.size(), offset + row * h);
    int darkest = 255;
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w * 3; ++x)
            darkest = std::min(darkest, int(static_cast<unsigned char>(bmp[offset + y * row + x])));
    EXPECT_GE(darkest, 190);

    for (const char* name : {"qz_votecount.ogg", "qz_crowd_angry_2.ogg", "qz_crowd_cheer.ogg"})
    {
        const fs::path found = Find({"data/sounds"}, name);
        ASSERT_FALSE(found.empty()) << name;
        const PcmSound sound = Decode(found);
        if (std::string(name) == "qz_votecount.ogg")
        {
            EXPECT_GE(double(sound.Frames()) / sound.Frequency, 8.0);
        }
    }
}

// Every text the campaign dialog, the parties, the manifesto, the count and the game-over
// window show, and the tutorial pages they open.
TEST_F(ContentTest, EveryTextAndTutorialPageOfTheElectionIsThere)
{
    IniLoader strings;
    ASSERT_TRUE(strings.LoadSection("strings", "data/strings.ini"));
    for (const char* key :
         {"ELECT_TITLE", "ELECT_PARTIES", "ELECT_MANIFESTO", "ELECT_SPEECHES", "ELECT_FUNDRAISING_TAB",
          "ELECT_PERCEPTIONS_TAB", "ELECT_MANIFESTO_DESC", "ELECT_MANIFESTO_NONE", "ELECT_MAKE_PLEDGE",
          "ELECT_PLEDGE_DONOTLOWER", "ELECT_PLEDGE_DONOTRAISE", "ELECT_PLEDGE_CUT", "ELECT_PLEDGE_RAISE",
          "PLEDGE_CURRENT_VALUE", "ELECT_PLEDGE_TURNS_REMAINING", "ELECT_PLEDGE_CURRENT", "ELECT_PLEDGE_TARGET",
          "ELECT_PLEDGE_MADE_DESC", "ELECT_POLICY_TURNS", "ELECT_PLEDGE_TITLE", "PARTY_MANAGER_TITLE",
          "PARTY_CHART_TITLE_PLAYER", "PARTY_CHART_TITLE_OPPOSITION", "PARTY_TURNOUT_ENCOURAGEMENT", "PARTY_MEMBERS",
          "PARTY_ACTIVISTS", "ELECTION_RESULTS", "ELECTION_COUNT", "ELECTION_BREAKDOWN", "ELECTION_STARTCOUNT_BUTTON",
          "ELECTION_WON_BUTTON", "ELECTION_LOST_BUTTON", "ELECTION_WON_LAST_TERM", "RESULTS_PLAYER_ACTIVIST",
          "RESULTS_OPP_ACTIVIST", "RESULTS_PLAYER_TURNOUT", "RESULTS_OPPOSITION_TURNOUT", "ELECTION_SHAREOFVOTE",
          "POSTELECTION_TURNOUT", "ELECTION_RESULTS_PLAYER", "ELECTION_RESULTS_OPPOSITION", "ELECTION_RESULTS_ABSENT",
          "ELECT_ACT_BOOST_TT", "ELECT_OPP_ACT_BOOST_TT", "ELECT_TURNOUT_TT", "ELECT_OPP_TURNOUT_TT",
          "ELECT_PERC_IMPACT", "ELECT_FUND_IMPACT", "ELECT_CAMP_IMPACT", "ELECT_SPENDING", "ELECT_OPP_SPENDING",
          "ELECT_PERC_IMPACT_TT", "ELECT_FUND_IMPACT_TT", "ELECT_CAMP_IMPACT_TT", "ELECT_SPENDING_TT",
          "ELECT_OPP_SPENDING_TT", "KILLED_OK", "KILLED_OK_TT"})
    {
        EXPECT_TRUE(strings.HasValue(key)) << key;
        EXPECT_FALSE(strings.GetValue(key).empty()) << key;
    }
    // The chart titles follow the party's name directly; the shares are put in for "<SHARE>".
    for (const char* key : {"PARTY_CHART_TITLE_PLAYER", "PARTY_CHART_TITLE_OPPOSITION"})
        EXPECT_EQ(strings.GetValue(key).substr(0, 1), " ") << key;
    for (const char* key : {"ELECTION_SHAREOFVOTE", "POSTELECTION_TURNOUT"})
        EXPECT_NE(strings.GetValue(key).find("<SHARE>"), std::string::npos) << key;

    GUI_Tutorial tutorial;
    tutorial.Initialise();
    for (const char* page : {"Campaigncraft", "Manifestos", "Parties"})
    {
        const GUI_TutorialEvent* event = tutorial.GetEventFromName(page);
        ASSERT_NE(event, nullptr) << page;
        EXPECT_FALSE(event->Text.empty()) << page;
    }
}
