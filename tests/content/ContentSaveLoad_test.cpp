// The texts of the load screen, the save dialog and the in-game options.

#include "ContentSupport.h"
#include "IniLoader.h"

#include <gtest/gtest.h>

using content::ContentTest;

// Passes when each key is present in the strings section and its value is not empty. The relative
// path resolves because the fixture moves into the source folder. The load is asserted, while the
// keys are only expected, so one run names every missing text.
TEST_F(ContentTest, EveryTextOfTheLoadAndSaveScreensAndTheInGameOptionsIsThere)
{
    IniLoader strings;
    ASSERT_TRUE(strings.LoadSection("strings", "data/strings.ini"));
    for (const char* key : {"MAINMENU_LOADGAME", "GUI_SAVEGAME_TITLE", "OPTIONS_SAVE", "OPTIONS_SAVE_TT",
                            "OPTIONS_QUIT", "OPTIONS_QUIT_TT", "CONFIRM_OVERWRITE_SAVE_TEXT",
                            "CONFIRM_OVERWRITE_SAVE", "GUI_INGAMEOPTIONS_TITLE", "OPTIONS_SFX",
                            "OPTIONS_MUSIC", "OPTIONS_MASTERVOLUME", "CONFIRM_OK", "CONFIRM_CANCEL"})
    {
        EXPECT_TRUE(strings.HasValue(key)) << key;
        EXPECT_FALSE(strings.GetValue(key).empty()) << key;
    }
}
