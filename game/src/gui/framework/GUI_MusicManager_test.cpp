#include "GUI_MusicManager.h"

#include "AudioInspect.h"
#include "AudioLayer.h"
#include "GClock.h"
#include "GUI_SoundHooks.h"
#include "GUI_Sounds.h"
#include "SIM_PollsManager.h"
#include "SIM_Script.h"
#include "SoundPlayerFixture.h"

#include <thread>

using namespace testsupport;
using MODE = GUI_MusicManager::MUSICMODE;

namespace
{
class MusicTest : public SoundPlayerTest
{
  protected:
    void SetUp() override
    {
        UseNullAudio();
        // The fixed clock: a jingle ends when a test moves the clock past it.
        GClock::SetFixed(true);
        SetUpGame();
        SetVolumes(1, 0.8f, 1);
        GUI_GetSounds().Initialise();
        GetGame().GameModeNumber = APP_Game::MODE_GAME;
        // The fade's time moves only when a test sets it.
        GUI_GetMusic().FadeTimer.SetMultiplier(0);
    }
    void TearDown() override { GClock::SetFixed(false); }

    // One frame as the game runs it: music first, then the sounds.
    void Frame()
    {
        GUI_GetMusic().Process();
        GUI_GetSounds().Process();
    }

    // The fade's time as a fixed frame clock would have it.
    void FadeAt(double milliseconds)
    {
        GUI_GetMusic().FadeTimer.TotalTime = milliseconds;
        Frame();
    }

    static float MusicGain()
    {
        OAL_SourceState state;
        if (!OAL_Inspect_Source(GUI_GetSounds().MusicSource, state))
            return -1;
        return state.Gain;
    }
};
} // namespace

TEST(MusicMood, VoteRateBoundaries)
{
    const std::pair<float, MODE> cases[] = {
        {0.0f, GUI_MusicManager::MUSIC_BAD},     {0.2f, GUI_MusicManager::MUSIC_BAD},
        {0.3299f, GUI_MusicManager::MUSIC_BAD},  {0.33f, GUI_MusicManager::MUSIC_NORMAL},
        {0.6599f, GUI_MusicManager::MUSIC_NORMAL}, {0.66f, GUI_MusicManager::MUSIC_GOOD},
        {1.0f, GUI_MusicManager::MUSIC_GOOD},
    };
    for (const auto& [rate, mode] : cases)
        EXPECT_EQ(GUI_MusicManager::MoodOf(rate), mode) << rate;
}

// The same track again goes on playing; after StopMusic it starts from its beginning.
TEST_F(MusicTest, StartAndRestartTheTrack)
{
    GUI_Sounds& sounds = GUI_GetSounds();
    GUI_GetMusic().ForceMusicMode(GUI_MusicManager::MUSIC_THEME);
    int source = sounds.MusicSource;
    ASSERT_GE(source, 0);
    OAL_SourceState state;
    EXPECT_TRUE(WaitUntil([&] { return OAL_Inspect_Source(source, state) && state.SampleOffset > 4410; }));

    // The same sound goes on, not a new one on its source.
    GUI_GetMusic().ForceMusicMode(GUI_MusicManager::MUSIC_THEME);
    sounds.StartMusic("qz_theme.ogg", false, true);
    EXPECT_EQ(sounds.MusicSource, source);
    EXPECT_TRUE(OAL_Source_IsPlaying(source));

    sounds.StopMusic();
    EXPECT_FALSE(OAL_Source_IsPlaying(source));
    EXPECT_EQ(sounds.CurrentMusicName, "qz_theme.ogg");
    // With the mixing held, the new sound's place is its very beginning.
    HoldMixing(true);
    sounds.StartMusic("qz_theme.ogg", false, true);
    ASSERT_TRUE(OAL_Inspect_Source(sounds.MusicSource, state));
    HoldMixing(false);
    EXPECT_EQ(state.SampleOffset, 0);
    EXPECT_NE(sounds.MusicSource, source);
    EXPECT_EQ(sounds.MusicSource & 0xff, source & 0xff); // the same source
    EXPECT_NEAR(MusicGain(), 0.8f, 1e-5);
}

// 20 % of the voters: the loop fades out over 3000 ms, then the bad loop starts at full
// volume; a mood reported during the fade is ignored until the next report.
TEST_F(MusicTest, FadeToTheMood)
{
    GUI_MusicManager& music = GUI_GetMusic();
    GUI_Sounds& sounds = GUI_GetSounds();
    music.ForceMusicMode(GUI_MusicManager::MUSIC_NORMAL);
    SIM_GetPollsManager().PotentialVoteRate = 0.5f;
    music.UpdateMood(); // the mood already desired: no fade
    Frame();
    EXPECT_FALSE(music.BFading);

    SIM_GetPollsManager().PotentialVoteRate = 0.2f;
    std::thread worker([&music] { music.UpdateMood(); }); // as the end of a turn does
    worker.join();
    EXPECT_FALSE(music.BFading); // taken up by the frame only
    Frame();
    EXPECT_TRUE(music.BFading);
    EXPECT_EQ(music.DesiredMode, GUI_MusicManager::MUSIC_BAD);

    const std::pair<double, float> fade[] = {{750, 0.75f}, {1500, 0.5f}, {2700, 0.1f}};
    for (const auto& [milliseconds, factor] : fade)
    {
        FadeAt(milliseconds);
        EXPECT_EQ(sounds.CurrentMusicName, "qz_loop_normal.ogg");
        EXPECT_NEAR(MusicGain(), 0.8f * factor, 1e-5) << milliseconds;
    }
    SIM_GetPollsManager().PotentialVoteRate = 0.9f;
    music.UpdateMood();
    Frame();
    EXPECT_EQ(music.DesiredMode, GUI_MusicManager::MUSIC_BAD);

    FadeAt(3000);
    EXPECT_FALSE(music.BFading);
    EXPECT_EQ(music.CurrentMode, GUI_MusicManager::MUSIC_BAD);
    EXPECT_EQ(sounds.CurrentMusicName, "qz_loop_bad.ogg");
    EXPECT_NEAR(MusicGain(), 0.8f, 1e-5);
    EXPECT_TRUE(OAL_Source_IsPlaying(sounds.MusicSource));

    music.UpdateMood(); // the next turn's report counts
    Frame();
    EXPECT_TRUE(music.BFading);
    EXPECT_EQ(music.DesiredMode, GUI_MusicManager::MUSIC_GOOD);
    // Forcing a mode cancels the fade.
    music.ForceMusicMode(GUI_MusicManager::MUSIC_THEME);
    EXPECT_FALSE(music.BFading);
    EXPECT_EQ(music.DesiredMode, GUI_MusicManager::MUSIC_THEME);
}

// A jingle's end in the game starts the mood loop again, even the same loop as before; in
// another mode nothing starts; forcing the theme stops a jingle.
TEST_F(MusicTest, JingleEnds)
{
    GUI_MusicManager& music = GUI_GetMusic();
    GUI_Sounds& sounds = GUI_GetSounds();
    SIM_GetPollsManager().PotentialVoteRate = 0.5f;
    music.ForceMusicMode(GUI_MusicManager::MUSIC_NORMAL);

    struct Case
    {
        MODE jingle;
        int gameMode;
        MODE after;
        const char* track;
    };
    const Case cases[] = {
        {GUI_MusicManager::MUSIC_ELECTION_WIN, APP_Game::MODE_GAME, GUI_MusicManager::MUSIC_NORMAL, "qz_loop_normal.ogg"},
        {GUI_MusicManager::MUSIC_FAILURE, APP_Game::MODE_MAINMENU, GUI_MusicManager::MUSIC_FAILURE, nullptr},
        {GUI_MusicManager::MUSIC_ELECTION_WIN, APP_Game::MODE_LOADINGSCREEN, GUI_MusicManager::MUSIC_ELECTION_WIN, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.gameMode);
        GetGame().GameModeNumber = c.gameMode;
        music.ForceMusicMode(c.jingle);
        EXPECT_EQ(sounds.MusicStream, nullptr);
        int jingle = music.JingleSource;
        ASSERT_GE(jingle, 0);
        Frame();
        EXPECT_EQ(music.CurrentMode, c.jingle);
        GClock::Advance(400); // past the jingle's 300 ms
        ASSERT_FALSE(OAL_Source_IsPlaying(jingle));
        Frame(); // the sound player forgets it here
        Frame(); // and the music manager sees it gone
        EXPECT_EQ(music.JingleSource, -1);
        EXPECT_EQ(music.CurrentMode, c.after);
        if (c.track)
        {
            EXPECT_EQ(sounds.CurrentMusicName, c.track);
            EXPECT_TRUE(OAL_Source_IsPlaying(sounds.MusicSource));
        }
        else
            EXPECT_EQ(sounds.MusicStream, nullptr);
    }

    music.ForceMusicMode(GUI_MusicManager::MUSIC_FAILURE);
    int jingle = music.JingleSource;
    ASSERT_TRUE(OAL_Source_IsPlaying(jingle));
    GetGame().GameModeNumber = APP_Game::MODE_MAINMENU;
    music.ForceMusicMode(GUI_MusicManager::MUSIC_THEME);
    EXPECT_FALSE(OAL_Source_IsPlaying(jingle));
    EXPECT_EQ(sounds.CurrentMusicName, "qz_theme.ogg");
    Frame();
    Frame();
    EXPECT_EQ(music.CurrentMode, GUI_MusicManager::MUSIC_THEME);
}

// The model reaches the real player and manager once the hooks are installed: a script's
// "PlaySound" plays, a name that would leave the sounds folder does not, and the mood posted
// from the worker starts the fade in the next frame.
TEST_F(MusicTest, ModelHooks)
{
    GUI_SoundHooks::Install();
    SIM_Script script;
    script.RunScript("PlaySound(beep.ogg);PlaySound(../../secret.ogg)");
    ASSERT_EQ(GUI_GetSounds().PlayingSounds.size(), 1u);
    EXPECT_EQ(GUI_GetSounds().PlayingSounds.front().Name, "beep.ogg");
    EXPECT_NE(DebugLog().find("Sound not found:[../../secret.ogg]"), std::string::npos);

    GUI_GetMusic().ForceMusicMode(GUI_MusicManager::MUSIC_GOOD);
    SIM_GetPollsManager().PotentialVoteRate = 0.1f;
    std::thread worker([] { SIM_GetSoundHooks().UpdateMood(); });
    worker.join();
    Frame();
    EXPECT_TRUE(GUI_GetMusic().BFading);
    EXPECT_EQ(GUI_GetMusic().DesiredMode, GUI_MusicManager::MUSIC_BAD);
    SIM_SetSoundHooks(nullptr);
}
