#pragma once
// The game's one sound player: the four interface sounds, named effects from "data/sounds/"
// (or the same folder of an enabled mod), panned effects, music jingles and the one streamed
// music track that the music manager chooses. Volumes come from the options.
//
// Scripts start sounds from the worker during a turn while the frame runs Process, so one
// lock guards the playing list, the sample cache and every call into the audio layer.

#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class cOAL_Sample;
class cOAL_Stream;

enum SOUNDID
{
    SOUND_CLICK = 0,
    SOUND_MOUSEOVER = 1,
    SOUND_HEAVYCLICK = 2,
    SOUND_SCROLL = 3,
};

class GUI_Sounds
{
  public:
    // Starts samples for the player it reaches through GUI_GetSounds.
    class GUI_SoundBank
    {
      public:
        virtual ~GUI_SoundBank() = default;
        // Two flags that change nothing, as the callers pass them.
        int Play2DSound(const std::string& name, float volume, bool = false, bool = false);
        // From the game's own data only; pan is the x of the sound, negative to the left.
        int PlayPannedSound(const std::string& name, float volume, float pan);

      private:
        static int PlaySample(const std::string& name, float volume, bool modsToo, float pan);
    };

    struct PlayingSound
    {
        int Id;
        std::string Name; // as the caller gave it
    };

    // Opens the audio device; without one the player still takes every call and plays nothing.
    GUI_Sounds();
    virtual ~GUI_Sounds();
    GUI_Sounds(const GUI_Sounds&) = delete;
    GUI_Sounds& operator=(const GUI_Sounds&) = delete;

    void Initialise();
    // Re-reads the three volumes from the options; the music's gain follows at once, effects
    // already playing keep theirs.
    void UpdateVolumes();

    // Stops every playing copy of the name first. The id, or -1 when nothing plays.
    int Play2DSound(const std::string& name, float volume, bool = false, bool = false);
    // Copies overlap.
    int PlayGUISound(SOUNDID id, float volume);
    // The lists and the pie's keys play SOUND_MOUSEOVER at this volume as the pointer comes onto one.
    static constexpr float MOUSEOVER_VOLUME = 0.25f;
    int PlayPannedSound(const std::string& name, float volume, float pan);
    // A jingle, at the music's volume; the name is relative to "data/sounds/".
    int PlayMusicSound(const std::string& name);
    void StopSound(int id);
    void StopSounds(const std::string& name);
    // True until the Process after the sound has ended.
    bool IsPlaying(int id);
    // Gain volume x master (no effects volume).
    void UpdateVolume(float volume, int id);
    void PauseSounds();
    void ResumeSounds();
    // Once per frame: forgets the sounds that have ended.
    void Process();

    // The music stream, used by the music manager. wholePath: the name is already a path.
    void StartMusic(const std::string& name, bool wholePath, bool loop);
    void StopMusic();
    void ForceMusicVolume(float factor);

    void StopAllSounds();
    // The cached sample of the path, decoded on first use; null when it cannot be read or
    // decoded (logged).
    cOAL_Sample* LoadSample(const std::string& path);
    void AddPlayingSound(int id, const std::string& name);
    // The names of the sounds started since ForgetStarted, oldest first, at most STARTED_KEPT.
    // An interface sound lasts a few hundredths of a second: by the time anyone looks, Process
    // may have taken it off PlayingSounds already.
    std::vector<std::string> Started();
    void ForgetStarted();
    static constexpr size_t STARTED_KEPT = 64;

    // The path of a named sound: the game's "data/sounds/" first, then each enabled mod's
    // when modsToo; "" when not found or when the name could leave the sounds folder.
    static std::string FindSound(const std::string& name, bool modsToo);

    float MasterVolume = 1;
    float MusicVolume = 1;
    float EffectsVolume = 1;
    bool BDeviceOpen = false;
    cOAL_Stream* MusicStream = nullptr;
    int MusicSource = -3;
    std::map<std::string, cOAL_Sample*> SampleCache;
    std::string CurrentMusicName;
    GUI_SoundBank SoundBank;
    std::string InterfaceSounds[4];
    std::list<PlayingSound> PlayingSounds;

  private:
    float MusicGain(float factor) const;

    std::recursive_mutex Lock;
    std::deque<std::string> StartedNames;
};

GUI_Sounds& GUI_GetSounds();
