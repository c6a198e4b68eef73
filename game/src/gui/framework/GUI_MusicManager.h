#pragma once
// Chooses what music plays: the theme on the front-end screens, a win or failure jingle after
// an election, and during play a mood loop that follows the polls, changed with a 3000 ms fade.
// It plays nothing itself: it drives the sound player's music stream and jingles.
//
// UpdateMood runs on the worker at the end of a turn; it only posts the mood. The main
// thread's Process takes it up and starts the fade, so the fade state has one thread.

#include "GTimer.h"

#include <atomic>

class GUI_MusicManager
{
  public:
    enum MUSICMODE
    {
        MUSIC_NONE = 0,
        MUSIC_NORMAL = 1,
        MUSIC_GOOD = 2,
        MUSIC_BAD = 3,
        MUSIC_THEME = 4,
        MUSIC_ELECTION_WIN = 5,
        MUSIC_FAILURE = 6,
    };

    static constexpr double FADE_MILLISECONDS = 3000;
    // The mood follows the potential vote: bad below the first, good from the second.
    static constexpr float BAD_BELOW = 0.33f, GOOD_FROM = 0.66f;

    // Switches at once, without a fade; nothing when the mode is already current.
    void ForceMusicMode(MUSICMODE mode);
    // Posts the mood that the polls choose; the next Process fades to it unless it is the
    // desired mode already or a fade is under way.
    void UpdateMood();
    // Once per frame, before the sound player's: the posted mood, the fade and a jingle's end.
    void Process();
    // After a jingle: the mood loop at once, in the game mode only.
    void OnElectionMusicEnd();

    // The mood of a share of voters for the player: below 0.33 bad, below 0.66 normal, else good.
    static MUSICMODE MoodOf(float voteRate);

    GTimer FadeTimer; // its TotalTime measures the fade
    bool BFading = false;
    MUSICMODE CurrentMode = MUSIC_NONE;
    MUSICMODE DesiredMode = MUSIC_NONE;
    int JingleSource = -1;

  private:
    std::atomic<int> PostedMood{MUSIC_NONE};
    std::atomic<bool> BMoodPosted{false};
};

GUI_MusicManager& GUI_GetMusic();
