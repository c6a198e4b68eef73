// The game's own content packs as the content-pack bar and the mod support read them: each has
// an icon the build makes and, coming with the game, its presence file; the mods screens, the
// bar and the resolution picker find every text they name.
#include "CSV.h"
#include "IniLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const std::string DATA = PALVANE_DATA_FOLDER;

bool PictureExists(const std::string& name)
{
    for (const auto& entry : fs::recursive_directory_iterator(DATA + "/bitmaps"))
        if (entry.path().filename() == name)
            return true;
    return false;
}
} // namespace

TEST(ContentMods, EveryPackHasItsIconAndPresenceFile)
{
    IniLoader list;
    ASSERT_TRUE(list.LoadSection("dlc", DATA + "/dlc.txt"));
    ASSERT_FALSE(list.GetEntries().empty());
    for (const IniLoader::KeyValue& entry : list.GetEntries())
    {
        CSV fields;
        fields.Initialise(entry.Value, ',');
        const std::string id = fields.GetNextString(), name = fields.GetNextString(), icon = fields.GetNextString(),
                          store = fields.GetNextString();
        EXPECT_FALSE(id.empty()) << entry.Key;
        EXPECT_FALSE(name.empty()) << entry.Key;
        EXPECT_TRUE(PictureExists(icon)) << icon;
        // A pack without a store page comes with the game: it must count as installed.
        if (store.empty())
            EXPECT_TRUE(fs::exists(DATA + "/installs/" + id + ".txt")) << id;
        else
            EXPECT_EQ(store.rfind("https://", 0), 0u) << store;
    }
    // The campaign content's mod is the pack, so the mods screen offers no Remove for it.
    IniLoader mod;
    ASSERT_TRUE(mod.LoadSection("config", DATA + "/mods/campaigncraft.txt"));
    CSV first;
    first.Initialise(list.GetEntries().front().Value, ',');
    EXPECT_EQ(first.GetNextString(), mod.GetValue("name"));
}

TEST(ContentMods, EveryTextOfTheScreensIsTranslated)
{
    IniLoader strings;
    ASSERT_TRUE(strings.LoadSection("strings", DATA + "/strings.ini"));
    const std::vector<std::string> keys = {
        "MODS_TITLE",        "MODDETAILS_AUTHOR",     "MODDETAILS_STATUS",        "MOD_DISABLE",
        "MOD_ENABLE",        "MOD_UNINSTALL",         "MOD_STATUS_ENABLED",       "MOD_STATUS_DISABLED",
        "MODS_WEBSITE",      "OPEN_GAME_FOLDER",      "OPTIONS_APPLY_CHANGES",    "OPTIONS_APPLY_CHANGES_TT",
        "OPTIONS_FULLSCREEN", "OPTIONS_FULLSCREEN_TT", "MAINMENU_CREDITS",       "MOD_STATUS_REFUSED",
        "MOD_REFUSED_REASON"};
    for (const std::string& key : keys)
        EXPECT_FALSE(strings.GetValue(key).empty()) << key;
}
