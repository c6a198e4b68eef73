// The sound player and the music manager in the running game: started by the start-up,
// installed as the model's hooks, driven by the frame, paused and resumed with the focus.
#include "AudioInspect.h"
#include "AudioLayer.h"
#include "GUI_MusicManager.h"
#include "GUI_Sounds.h"
#include "SIM_SoundHooks.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

using namespace uitest;

TEST(SoundsInGame, InterfaceSoundsAndTheTheme)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ui.StepFrames(2);
    GUI_Sounds& sounds = GUI_GetSounds();
    EXPECT_TRUE(sounds.BDeviceOpen);
    EXPECT_TRUE(ui.LogHas("Finished Initialising Sound Engine"));
    EXPECT_TRUE(ui.LogHas("OpenAL Device: "));

    // As the splash screen and the main menu do when they become active.
    GUI_GetMusic().ForceMusicMode(GUI_MusicManager::MUSIC_THEME);
    ui.StepFrames(3);
    EXPECT_EQ(sounds.CurrentMusicName, "qz_theme.ogg");
    ASSERT_NE(sounds.MusicStream, nullptr);
    EXPECT_TRUE(OAL_Source_IsPlaying(sounds.MusicSource));

    // Interface sounds, a script's sound through the model's hooks, and the screenshot key.
    EXPECT_GE(sounds.PlayGUISound(SOUND_CLICK, 1.0f), 0);
    EXPECT_GE(sounds.PlayGUISound(SOUND_MOUSEOVER, 0.25f), 0);
    EXPECT_GE(SIM_GetSoundHooks().Play2DSound("qz_transition.ogg", 1.0f), 0);
    ui.PressKey(SDL_SCANCODE_F8);
    // Found and decoded: the key's sound was started.
    EXPECT_EQ(sounds.SampleCache.count("data/sounds/qz_screenshot.ogg"), 1u);

    // Focus lost: everything pauses, and no frame runs; regained: it plays on.
    OAL_SourceState state;
    UIHarness::Push(UIHarness::WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    ui.StepFrames(1);
    ASSERT_TRUE(OAL_Inspect_Source(sounds.MusicSource, state));
    EXPECT_TRUE(state.BPaused);
    UIHarness::Push(UIHarness::WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    ui.StepFrames(1);
    ASSERT_TRUE(OAL_Inspect_Source(sounds.MusicSource, state));
    EXPECT_TRUE(state.BPlaying);

    EXPECT_EQ(ui.Close(), 0);
    EXPECT_FALSE(ui.LogHas("Sound not found"));
    EXPECT_FALSE(ui.LogHas("could not be decoded"));
    EXPECT_EQ(ui.ErrorLog().find("OpenAL"), std::string::npos);
}
