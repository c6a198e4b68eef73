#pragma once
// A game folder for the sound player's tests: the generated sounds and music copied from the
// source tree, short test sounds beside them, a folder mod and a package mod made with zip,
// and the user and data folders pointed there. The sound player and the music manager are
// process-wide, so each test runs in a process of its own (as CTest runs them).

#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "ArchiveFixtures.h"
#include "AudioTestSupport.h"
#include "GDebugEngine.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace testsupport
{
inline std::string ModDescription(const std::string& name, const std::string& path)
{
    return "[config]\nname = " + name + "\npath = " + path + "\nguiname = " + name + "\nauthor = tests\n";
}

class SoundPlayerTest : public ::testing::Test
{
  protected:
    // Called first by each test, so that a test may choose OpenAL's output before.
    void SetUpGame()
    {
        const std::string data = Root / "data";
        std::filesystem::create_directories(data + "/sounds");
        std::filesystem::copy(std::string(PALVANE_TEST_SOURCE_DIR) + "/data/sounds", data + "/sounds",
                              std::filesystem::copy_options::recursive);
        // Short sounds, so that tests can wait for their end.
        WriteFile(data + "/sounds/beep.ogg", ToneWav(0.15, 660));
        WriteFile(data + "/sounds/hum.ogg", ToneWav(3.0, 220));
        WriteFile(data + "/sounds/broken.ogg", "This is not a sound.\n");
        WriteFile(data + "/sounds/music/qz_election_win.ogg", ToneWav(0.3, 523));
        WriteFile(data + "/sounds/music/qz_failure.ogg", ToneWav(0.3, 262));
        // A folder mod with a sound of its own and its own copy of the click.
        WriteFile(data + "/mods/folder.txt", ModDescription("folder", "data/mods/folder"));
        WriteFile(data + "/mods/folder/data/sounds/folderonly.ogg", ToneWav(0.2, 440));
        WriteFile(data + "/mods/folder/data/sounds/qz_gui_click.ogg", ToneWav(2.0, 440));
        WriteFile(Root / "pack/data/mods/pack.txt", ModDescription("pack", "packdata"));
        WriteFile(Root / "pack/packdata/data/sounds/packonly.ogg", ToneWav(0.2, 880));
        ASSERT_TRUE(RunIn(Root / "pack", "zip -q -r ../data/mods/pack.zip data packdata"));

        setenv("PALVANE_HOME", (Root / "home").c_str(), 1);
        setenv("PALVANE_DATA", data.c_str(), 1);
        ASSERT_TRUE(GetGame().InitDirectories());
        GetDebug().Initialise(GetGame().LogDirectory);
        ASSERT_EQ(APP_GetModSupport().EnabledMods.size(), 2u);
    }

    void SetVolumes(float effects, float music, float master)
    {
        APP_GetOptions().Set("OPTIONS_SFX", effects);
        APP_GetOptions().Set("OPTIONS_MUSIC", music);
        APP_GetOptions().Set("OPTIONS_MASTERVOLUME", master);
    }

    std::string DebugLog() const { return ReadFile(GetGame().LogDirectory + "/debug/debug.txt"); }
    std::string ErrorLog() const { return ReadFile(GetGame().LogDirectory + "/debug/errors.txt"); }

    TempFolder Root;
};
} // namespace testsupport
