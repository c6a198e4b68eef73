// The thread test also runs under ThreadSanitizer, in a build of its own: scripts/tsan.
#include "GUI_Sounds.h"

#include "AudioInspect.h"
#include "AudioLayer.h"
#include "GClock.h"
#include "GUI_MusicManager.h"
#include "SoundPlayerFixture.h"

#include <algorithm>
#include <atomic>
#include <thread>

using namespace testsupport;

namespace
{
float GainOf(int id)
{
    OAL_SourceState state;
    EXPECT_TRUE(OAL_Inspect_Source(id, state)) << id;
    return state.Gain;
}

// On the fixed clock, as the game runs under the UI harness: a sample ends when the test moves
// the clock past its length, whatever the time OpenAL takes to mix it.
class SoundsTest : public SoundPlayerTest
{
  protected:
    void SetUp() override
    {
        UseNullAudio();
        GClock::SetFixed(true);
        SetUpGame();
    }
    void TearDown() override { GClock::SetFixed(false); }
};
} // namespace

// The gain each kind of sound gets from the three volumes, and what a change of the options
// does to sounds already playing.
TEST_F(SoundsTest, VolumeRules)
{
    SetVolumes(0.5f, 0.8f, 0.6f);
    GUI_Sounds& sounds = GUI_GetSounds();
    ASSERT_TRUE(sounds.BDeviceOpen);
    sounds.Initialise();

    // The click ends within milliseconds and frees its source: read at once.
    int click = sounds.PlayGUISound(SOUND_CLICK, 1.0f);
    EXPECT_NEAR(GainOf(click), 1.0f * 0.6f * 0.5f, 1e-5);
    int named = sounds.Play2DSound("hum.ogg", 0.5f, false, false);
    int panned = sounds.PlayPannedSound("beep.ogg", 0.8f, -10);
    int jingle = sounds.PlayMusicSound("music/qz_election_win.ogg");
    sounds.StartMusic("qz_theme.ogg", false, true);
    int music = sounds.MusicSource;
    struct Case
    {
        const char* what;
        int id;
        float gain;
    };
    const Case started[] = {
        {"named", named, 0.5f * 0.6f * 0.5f},
        {"panned", panned, 0.8f * 0.6f * 0.5f},   {"jingle", jingle, 0.6f * 0.8f},
        {"music", music, 0.6f * 0.8f},
    };
    for (const Case& c : started)
        EXPECT_NEAR(GainOf(c.id), c.gain, 1e-5) << c.what;
    OAL_SourceState state;
    ASSERT_TRUE(OAL_Inspect_Source(panned, state));
    EXPECT_FLOAT_EQ(state.Position[0], -10);
    ASSERT_TRUE(OAL_Inspect_Source(named, state));
    EXPECT_FLOAT_EQ(state.Position[0], 0);
    ASSERT_TRUE(OAL_Inspect_Source(music, state));
    EXPECT_TRUE(state.BStream && state.BLooping);

    sounds.ForceMusicVolume(0.5f);
    EXPECT_NEAR(GainOf(music), 0.6f * 0.8f * 0.5f, 1e-5);
    sounds.UpdateVolume(0.5f, named);
    EXPECT_NEAR(GainOf(named), 0.5f * 0.6f, 1e-5);

    // Effects volume 0: what plays keeps its gain, new interface sounds are silent, jingles and
    // the music are not touched; the music's volume reaches the music at once, clamped to 1.
    SetVolumes(0.0f, 0.5f, 0.6f);
    sounds.UpdateVolumes();
    int silent = sounds.PlayGUISound(SOUND_CLICK, 1.0f);
    EXPECT_NEAR(GainOf(silent), 0.0f, 1e-5);
    int jingle2 = sounds.PlayMusicSound("music/qz_failure.ogg");
    const Case after[] = {
        {"playing named", named, 0.5f * 0.6f},
        {"new jingle", jingle2, 0.6f * 0.5f},
        {"music", music, 0.6f * 0.5f},
    };
    for (const Case& c : after)
        EXPECT_NEAR(GainOf(c.id), c.gain, 1e-5) << c.what;
    SetVolumes(0.0f, 1.0f, 2.0f);
    sounds.UpdateVolumes();
    EXPECT_NEAR(GainOf(music), 1.0f, 1e-5);
    EXPECT_TRUE(OAL_Source_IsPlaying(jingle));
}

// The playing list: a named effect stops its earlier copy, clicks overlap, an ended sound
// counts until the next Process, -1 finds nothing.
TEST_F(SoundsTest, PlayingList)
{
    SetVolumes(1, 1, 1);
    GUI_Sounds& sounds = GUI_GetSounds();
    sounds.Initialise();
    int first = sounds.Play2DSound("hum.ogg", 1.0f);
    int second = sounds.Play2DSound("hum.ogg", 1.0f);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_FALSE(OAL_Source_IsPlaying(first));
    EXPECT_TRUE(OAL_Source_IsPlaying(second));
    EXPECT_TRUE(sounds.IsPlaying(first)); // stopped, but listed until Process
    int clickA = sounds.PlayGUISound(SOUND_CLICK, 1.0f);
    int clickB = sounds.PlayGUISound(SOUND_CLICK, 1.0f);
    EXPECT_TRUE(OAL_Source_IsPlaying(clickA));
    EXPECT_TRUE(OAL_Source_IsPlaying(clickB));

    int beep = sounds.Play2DSound("beep.ogg", 1.0f);
    GClock::Advance(200); // the beep's 150 ms, not the hum's three seconds
    EXPECT_FALSE(OAL_Source_IsPlaying(beep));
    EXPECT_TRUE(sounds.IsPlaying(beep));
    sounds.StopSound(-1);
    EXPECT_FALSE(sounds.IsPlaying(-1));
    EXPECT_TRUE(OAL_Source_IsPlaying(second));
    sounds.Process();
    EXPECT_FALSE(sounds.IsPlaying(beep));
    EXPECT_FALSE(sounds.IsPlaying(first));
    EXPECT_TRUE(sounds.IsPlaying(second));

    // Pausing keeps sounds and the music listed, and a paused sound's time stands still;
    // resuming goes on where it was: the hum has 2.8 of its 3 seconds left.
    sounds.StartMusic("qz_loop_normal.ogg", false, true);
    sounds.PauseSounds();
    OAL_SourceState state;
    ASSERT_TRUE(OAL_Inspect_Source(sounds.MusicSource, state));
    EXPECT_TRUE(state.BPaused);
    GClock::Advance(5000);
    sounds.Process();
    EXPECT_TRUE(sounds.IsPlaying(second));
    sounds.ResumeSounds();
    ASSERT_TRUE(OAL_Inspect_Source(sounds.MusicSource, state));
    EXPECT_TRUE(state.BPlaying);
    GClock::Advance(2700);
    EXPECT_TRUE(OAL_Source_IsPlaying(second));

    sounds.StopSounds("hum.ogg");
    sounds.StopSound(clickA);
    EXPECT_FALSE(OAL_Source_IsPlaying(second));
    EXPECT_FALSE(OAL_Source_IsPlaying(clickA));
    sounds.StopAllSounds();
    EXPECT_FALSE(sounds.IsPlaying(clickB));
    EXPECT_EQ(sounds.CurrentMusicName, "");
    EXPECT_EQ(sounds.MusicStream, nullptr);
}

// Where a sound is found: the game's folder first, then the enabled mods (folder and zip
// package); panned sounds only in the game's folder; names that would leave the sounds folder,
// missing files and files that do not decode give -1 and a log line, and no entry.
TEST_F(SoundsTest, LookUpAndRefusals)
{
    SetVolumes(1, 1, 1);
    GUI_Sounds& sounds = GUI_GetSounds();
    struct Found
    {
        const char* name;
        const char* path;
    };
    const Found found[] = {
        {"qz_gui_click.ogg", "data/sounds/qz_gui_click.ogg"},
        {"folderonly.ogg", "data/mods/folder/data/sounds/folderonly.ogg"},
        {"packonly.ogg", "pack.zip/packdata/data/sounds/packonly.ogg"},
    };
    for (const Found& f : found)
    {
        SCOPED_TRACE(f.name);
        int id = sounds.Play2DSound(f.name, 1.0f);
        EXPECT_GE(id, 0);
        EXPECT_TRUE(sounds.IsPlaying(id));
        bool cached = false;
        for (const auto& entry : sounds.SampleCache)
            cached |= entry.first.size() >= std::string(f.path).size() &&
                      entry.first.compare(entry.first.size() - std::string(f.path).size(), std::string::npos, f.path) == 0;
        EXPECT_TRUE(cached);
    }
    // The game's click, not the mod's two-second copy.
    int click = sounds.PlayGUISound(SOUND_CLICK, 1.0f);
    EXPECT_TRUE(OAL_Source_IsPlaying(click));
    GClock::Advance(1000);
    EXPECT_FALSE(OAL_Source_IsPlaying(click));
    sounds.Process();

    const char* refused[] = {"missing.ogg", "../sounds/beep.ogg", "/etc/passwd", "music/../../secret.ogg",
                             "music\\..\\..\\secret.ogg", ""};
    for (const char* name : refused)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(sounds.Play2DSound(name, 1.0f), -1);
        EXPECT_NE(DebugLog().find("Sound not found:[" + std::string(name) + "]"), std::string::npos);
    }
    EXPECT_EQ(sounds.PlayPannedSound("folderonly.ogg", 1.0f, 5), -1);
    EXPECT_NE(DebugLog().find("Sound not found:[folderonly.ogg]"), std::string::npos);
    EXPECT_GE(sounds.PlayPannedSound("beep.ogg", 1.0f, 5), 0);
    EXPECT_EQ(sounds.Play2DSound("broken.ogg", 1.0f), -1);
    EXPECT_EQ(sounds.PlayPannedSound("broken.ogg", 1.0f, 0), -1);
    EXPECT_NE(DebugLog().find("Sound could not be decoded:[data/sounds/broken.ogg]"), std::string::npos);
    sounds.StartMusic("../qz_theme.ogg", false, true);
    EXPECT_EQ(sounds.MusicStream, nullptr);
    sounds.StartMusic("missing.ogg", false, true);
    EXPECT_EQ(sounds.MusicStream, nullptr);
    EXPECT_EQ(sounds.CurrentMusicName, "missing.ogg");
    for (const auto& entry : sounds.PlayingSounds)
        EXPECT_GE(entry.Id, 0);
}

// Scripts start sounds on the worker while the frame runs Process: both sides at once.
TEST_F(SoundsTest, SoundsFromAnotherThread)
{
    SetVolumes(1, 1, 1);
    GUI_Sounds& sounds = GUI_GetSounds();
    GUI_GetMusic().ForceMusicMode(GUI_MusicManager::MUSIC_THEME);
    std::atomic<bool> done{false};
    std::thread worker(
        [&]
        {
            const char* names[] = {"beep.ogg", "hum.ogg", "packonly.ogg", "missing.ogg"};
            for (int i = 0; i < 200; ++i)
            {
                int id = sounds.Play2DSound(names[i % 4], 0.5f);
                if (i % 7 == 0)
                    sounds.StopSound(id);
                sounds.PlayGUISound(SOUND_MOUSEOVER, 0.25f);
            }
            done = true;
        });
    int frames = 0;
    while (!done || frames < 10)
    {
        GUI_GetMusic().Process();
        sounds.Process();
        sounds.IsPlaying(frames);
        if (frames % 20 == 0)
        {
            sounds.PauseSounds();
            sounds.ResumeSounds();
        }
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    worker.join();
    EXPECT_TRUE(sounds.MusicStream != nullptr);
    sounds.StopAllSounds();
    EXPECT_TRUE(sounds.PlayingSounds.empty());
}

class SoundsNoDevice : public SoundPlayerTest
{
  protected:
    void SetUp() override
    {
        setenv("ALSOFT_DRIVERS", "nosuchoutput", 1);
        SetUpGame();
    }
};

// No device: the error log has its line, and every call returns without playing.
TEST_F(SoundsNoDevice, EveryCallReturns)
{
    GUI_Sounds& sounds = GUI_GetSounds();
    EXPECT_FALSE(sounds.BDeviceOpen);
    EXPECT_NE(ReadFile(GetGame().LogDirectory + "/debug/errors.txt").find("Error Opening OpenAL Device"),
              std::string::npos);
    sounds.Initialise();
    EXPECT_EQ(sounds.PlayGUISound(SOUND_CLICK, 1), -1);
    EXPECT_EQ(sounds.Play2DSound("beep.ogg", 1), -1);
    EXPECT_EQ(sounds.PlayPannedSound("beep.ogg", 1, -3), -1);
    EXPECT_EQ(sounds.PlayMusicSound("music/qz_failure.ogg"), -1);
    EXPECT_TRUE(sounds.PlayingSounds.empty());
    GUI_MusicManager& music = GUI_GetMusic();
    GetGame().GameModeNumber = APP_Game::MODE_GAME;
    for (auto mode : {GUI_MusicManager::MUSIC_THEME, GUI_MusicManager::MUSIC_ELECTION_WIN, GUI_MusicManager::MUSIC_BAD})
    {
        music.ForceMusicMode(mode);
        music.UpdateMood();
        music.Process();
        sounds.Process();
    }
    sounds.PauseSounds();
    sounds.ResumeSounds();
    sounds.UpdateVolume(1, 5);
    sounds.StopSound(5);
    sounds.StopAllSounds();
    SUCCEED();
}

class SoundsHeard : public SoundPlayerTest
{
  protected:
    void SetUp() override
    {
        Heard = UseWaveWriter(Output);
        SetUpGame();
    }
    TempFolder Output;
    std::string Heard;
};

// OpenAL Soft's wave writer: with the effects volume 0 interface and named sounds write
// silence, while a jingle after them is heard. The writer mixes in real time, so the recording
// is read by what it holds, not by when things happened: the jingle, started once the others
// had ended, is its one loud stretch.
TEST_F(SoundsHeard, EffectsVolumeZeroIsSilent)
{
    SetVolumes(0, 1, 1);
    GUI_Sounds& sounds = GUI_GetSounds(); // the writer starts with the device
    sounds.Initialise();
    ASSERT_TRUE(sounds.BDeviceOpen);
    int click = sounds.PlayGUISound(SOUND_HEAVYCLICK, 1.0f);
    int named = sounds.Play2DSound("beep.ogg", 1.0f);
    ASSERT_GE(click, 0);
    ASSERT_GE(named, 0);
    EXPECT_TRUE(WaitUntil([&] { return !OAL_Source_IsPlaying(click) && !OAL_Source_IsPlaying(named); }));
    int jingle = sounds.PlayMusicSound("music/qz_failure.ogg");
    EXPECT_TRUE(WaitUntil([&] { return !OAL_Source_IsPlaying(jingle); }));
    sounds.StopAllSounds();
    OAL_Close();

    std::string bytes = ReadFile(Heard);
    PcmSound sound;
    std::string error;
    ASSERT_TRUE(DecodeSound(bytes.data(), bytes.size(), 0, sound, error)) << error;
    ASSERT_EQ(sound.Channels, 2);
    // In hundredths of a second: the loud ones span the jingle's 300 ms, and all before the
    // jingle's first (but the one it may begin in) are silent.
    const auto levels = StretchLevels(sound.Samples, 2, size_t(sound.Frequency / 100));
    std::vector<size_t> loud;
    for (size_t i = 0; i < levels.size(); ++i)
        if (*std::min_element(levels[i].begin(), levels[i].end()) > 300.0)
            loud.push_back(i);
    ASSERT_FALSE(loud.empty()) << "the jingle is heard";
    const size_t span = loud.back() - loud.front() + 1;
    EXPECT_GE(span, 28u);
    EXPECT_LE(span, 32u);
    for (size_t i = 0; i + 1 < loud.front(); ++i)
        EXPECT_LT(*std::max_element(levels[i].begin(), levels[i].end()), 1.0) << "at " << i * 10 << " ms";
}
