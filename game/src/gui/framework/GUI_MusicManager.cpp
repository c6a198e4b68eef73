/*
 * Switches the music stream and the jingles between modes, and fades out the old track when the
 * polls call for another mood. A mood passes from UpdateMood to Process through two atomics;
 * Process runs the fade, calls ForceMusicMode at its end, and watches for a finished jingle.
 * Outside a fade DesiredMode equals CurrentMode.
 */
#include "GUI_MusicManager.h"

#include "APP_Game.h"
#include "GUI_Sounds.h"
#include "SIM_PollsManager.h"

#include <algorithm>

namespace
{
const char* const WIN_JINGLE = "music/qz_election_win.ogg";
const char* const FAILURE_JINGLE = "music/qz_failure.ogg";
} // namespace

GUI_MusicManager& GUI_GetMusic()
{
    static GUI_MusicManager music;
    return music;
}

GUI_MusicManager::MUSICMODE GUI_MusicManager::MoodOf(float voteRate)
{
    if (voteRate < BAD_BELOW)
        return MUSIC_BAD;
    if (voteRate < GOOD_FROM)
        return MUSIC_NORMAL;
    return MUSIC_GOOD;
}

void GUI_MusicManager::ForceMusicMode(MUSICMODE mode)
{
    if (mode == CurrentMode)
        return;
    CurrentMode = mode;
    GUI_Sounds& sounds = GUI_GetSounds();
    sounds.StopMusic();
    // Jingles are started as sounds, not on the music stream, so they are stopped by name.
    sounds.StopSounds(WIN_JINGLE);
    sounds.StopSounds(FAILURE_JINGLE);
    switch (mode)
    {
    case MUSIC_NORMAL:
        sounds.StartMusic("qz_loop_normal.ogg", false, true);
        break;
    case MUSIC_GOOD:
        sounds.StartMusic("qz_loop_good.ogg", false, true);
        break;
    case MUSIC_BAD:
        sounds.StartMusic("qz_loop_bad.ogg", false, true);
        break;
    case MUSIC_THEME:
        sounds.StartMusic("qz_theme.ogg", false, true);
        break;
    case MUSIC_ELECTION_WIN:
        JingleSource = sounds.PlayMusicSound(WIN_JINGLE);
        break;
    case MUSIC_FAILURE:
        JingleSource = sounds.PlayMusicSound(FAILURE_JINGLE);
        break;
    default:
        break;
    }
    BFading = false;
    DesiredMode = CurrentMode;
}

void GUI_MusicManager::UpdateMood()
{
    // Read here, on the thread that owns the model; the rest waits for the main thread.
    PostedMood.store(MoodOf(SIM_GetPollsManager().PotentialVoteRate));
    // Set after the mood, so that Process finds the new mood once it sees the flag.
    BMoodPosted.store(true);
}

void GUI_MusicManager::Process()
{
    // The flag is cleared before the mood is read, so a mood posted in between is still taken up
    // in the next frame.
    if (BMoodPosted.exchange(false))
    {
        MUSICMODE mood = static_cast<MUSICMODE>(PostedMood.load());
        if (mood != DesiredMode && !BFading)
        {
            DesiredMode = mood;
            BFading = true;
            FadeTimer.StartTimer();
        }
    }
    if (BFading)
    {
        FadeTimer.Update();
        // At 750 ms progress is 0.25 and the volume factor 0.75; at 3000 ms the new mode replaces
        // the track.
        double progress = std::clamp(FadeTimer.TotalTime / FADE_MILLISECONDS, 0.0, 1.0);
        if (progress >= 1)
            ForceMusicMode(DesiredMode);
        else
            GUI_GetSounds().ForceMusicVolume(static_cast<float>(1 - progress));
    }
    if (JingleSource != -1 && !GUI_GetSounds().IsPlaying(JingleSource))
    {
        OnElectionMusicEnd();
        // Clearing after the call loses nothing: it can only start a mood loop, which leaves
        // JingleSource alone.
        JingleSource = -1;
    }
}

void GUI_MusicManager::OnElectionMusicEnd()
{
    if (GetGame().GameModeNumber != APP_Game::MODE_GAME)
        return;
    MUSICMODE mood = MoodOf(SIM_GetPollsManager().PotentialVoteRate);
    // The jingle is the current mode, so the loop starts even when it played before.
    ForceMusicMode(mood);
}
