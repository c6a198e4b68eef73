/*
 * Plays short samples and one streamed music track through the OAL wrapper. A sample request turns
 * a name into a path, takes the decoded sample from a cache or loads it, starts it paused, records
 * it in PlayingSounds, then places it and lets it run. Stopping leaves the record in place;
 * Process, called regularly, drops those that have ended. The methods that touch this state take
 * one lock, which is recursive because they call each other while holding it.
 */
#include "GUI_Sounds.h"

#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "AudioLayer.h"
#include "GDebugEngine.h"
#include "GFile.h"
#include "PlatformUtils.h"
#include "RenderFiles.h"

#include <zzip/zzip.h>

#include <algorithm>
#include <cfloat>
#include <vector>

namespace
{
const char* const SOUND_FOLDER = "data/sounds/";
constexpr int SAMPLE_PRIORITY = 10;

void ReportNotFound(const std::string& name)
{
    std::string message = "Sound not found:[" + name + "]";
    GWarning(message.c_str(), "GUI_Sounds", 132);
}

// Places a started sample at the listener (or beside it) and lets it play.
void StartSample(int id, float x)
{
    // Position and distances are set while the source is still paused, so that no part of the
    // sound is heard from another place.
    const float position[3] = {x, 0, 0};
    OAL_Source_SetPosition(id, position);
    OAL_Source_SetMinMaxDistance(id, 180, FLT_MAX);
    OAL_Source_SetPaused(id, false);
}
} // namespace

GUI_Sounds& GUI_GetSounds()
{
    static GUI_Sounds sounds;
    return sounds;
}

GUI_Sounds::GUI_Sounds()
{
    GetDebug().DebugOut("Initialising Sound Engine");
    UpdateVolumes();
    cOAL_Init_Params params;
    params.DeviceName = "";
    params.MajorVersionReq = 1;
    params.MinorVersionReq = 1;
    params.OutputFreq = 44100;
    params.UseThread = true;
    params.UpdateFreq = 10;
    params.NumSources = 32;
    params.VoiceManagement = true;
    params.StreamBufferSize = 131072;
    params.StreamBufferCount = 4;
    params.UseEffects = false;
    // A failed open does not end construction: the listener setup and the name table still follow,
    // and BDeviceOpen keeps the result.
    BDeviceOpen = OAL_Init(params);
    OAL_Listener_SetMasterVolume(0.75f);
    const float velocity[3] = {0, 0, 0}, forward[3] = {0, 0, 1}, up[3] = {0, 1, 0};
    OAL_Listener_SetAttributes(nullptr, velocity, forward, up);
    if (BDeviceOpen)
    {
        GetDebug().Debug("OpenAL Version: %d.%d", OAL_Info_GetMajorVersion(), OAL_Info_GetMinorVersion());
        GetDebug().Debug("OpenAL Device: %s", OAL_Info_GetDeviceName().c_str());
        GetDebug().Debug("OpenAL Vendor: %s", OAL_Info_GetVendorName().c_str());
    }
    else
        GetDebug().ErrorOut("Error Opening OpenAL Device");
    GetDebug().DebugOut("Finished Initialising Sound Engine");
    // PlayGUISound indexes this table by SOUNDID and accepts the range from SOUND_CLICK to
    // SOUND_SCROLL, so a new id needs a name here and must lie within that range.
    InterfaceSounds[SOUND_CLICK] = "qz_gui_click.ogg";
    InterfaceSounds[SOUND_MOUSEOVER] = "qz_mouseover.ogg";
    InterfaceSounds[SOUND_HEAVYCLICK] = "qz_heavy_click.ogg";
    InterfaceSounds[SOUND_SCROLL] = "qz_gui_scroll.ogg";
}

GUI_Sounds::~GUI_Sounds()
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    // The order matters: sources stop before the samples they play are unloaded, and the device
    // closes last.
    StopAllSounds();
    for (auto& [path, sample] : SampleCache)
        OAL_Sample_Unload(sample);
    SampleCache.clear();
    OAL_Close();
}

float GUI_Sounds::MusicGain(float factor) const
{
    // With music at 0.5 and master at 0.8, factor 1 gives 0.4; factor 3 would give 1.2 and is held
    // at 1.
    return std::clamp(MusicVolume * MasterVolume * factor, 0.0f, 1.0f);
}

void GUI_Sounds::Initialise()
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    UpdateVolumes();
    if (MusicStream)
        OAL_Source_SetGain(MusicSource, MusicGain(1));
}

// New volumes reach the running music at once; effects already playing keep the gain they were
// started with.
void GUI_Sounds::UpdateVolumes()
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    APP_Options& options = APP_GetOptions();
    EffectsVolume = options.Get("OPTIONS_SFX");
    MusicVolume = options.Get("OPTIONS_MUSIC");
    MasterVolume = options.Get("OPTIONS_MASTERVOLUME");
    if (MusicStream)
        OAL_Source_SetGain(MusicSource, MusicGain(1));
}

// Gives an empty string when the name is refused or no file exists. The game's own folder is tried
// first, so a mod can add a sound but not replace one; among mods, the first enabled folder that
// has the file wins.
std::string GUI_Sounds::FindSound(const std::string& name, bool modsToo)
{
    if (!RenderFiles::IsSafeName(name))
        return "";
    std::string path = SOUND_FOLDER + name;
    if (GFile::FileExists(path))
        return path;
    if (modsToo)
    {
        for (const std::string& folder : APP_GetModSupport().EnabledFolders)
        {
            std::string modPath = folder + "/" + SOUND_FOLDER + name;
            if (GFile::FileExists(modPath))
                return modPath;
        }
    }
    return "";
}

// Mods are searched for interface sounds, never for panned ones.
int GUI_Sounds::GUI_SoundBank::PlaySample(const std::string& name, float volume, bool modsToo, float pan)
{
    GUI_Sounds& sounds = GUI_GetSounds();
    std::lock_guard<std::recursive_mutex> guard(sounds.Lock);
    std::string path = FindSound(name, modsToo);
    if (path.empty())
    {
        ReportNotFound(name);
        return -1;
    }
    cOAL_Sample* sample = sounds.LoadSample(path);
    if (!sample)
        return -1;
    int id = OAL_Sample_Play(OAL_FREE, sample, volume, true, SAMPLE_PRIORITY);
    if (id < 0)
        return -1;
    sounds.AddPlayingSound(id, name);
    StartSample(id, pan);
    return id;
}

// Both flags are ignored; the sound is centred.
int GUI_Sounds::GUI_SoundBank::Play2DSound(const std::string& name, float volume, bool, bool)
{
    return PlaySample(name, volume, true, 0);
}

int GUI_Sounds::GUI_SoundBank::PlayPannedSound(const std::string& name, float volume, float pan)
{
    return PlaySample(name, volume, false, pan);
}

int GUI_Sounds::Play2DSound(const std::string& name, float volume, bool, bool)
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    // Stops earlier runs of the same name, so a repeated effect restarts instead of overlapping
    // itself. Interface and panned sounds skip this step and may overlap.
    StopSounds(name);
    return SoundBank.Play2DSound(name, volume * MasterVolume * EffectsVolume);
}

int GUI_Sounds::PlayGUISound(SOUNDID id, float volume)
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    if (id < SOUND_CLICK || id > SOUND_SCROLL)
        return -1;
    return SoundBank.Play2DSound(InterfaceSounds[id], volume * MasterVolume * EffectsVolume);
}

int GUI_Sounds::PlayPannedSound(const std::string& name, float volume, float pan)
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    return SoundBank.PlayPannedSound(name, volume * MasterVolume * EffectsVolume, pan);
}

// Plays a piece as an ordinary sample beside the stream, at the music volume instead of the
// effects volume. StopSounds and StopAllSounds reach it, but StopMusic and later changes of the
// music volume do not.
int GUI_Sounds::PlayMusicSound(const std::string& name)
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    StopSounds(name);
    return SoundBank.Play2DSound(name, MasterVolume * MusicVolume);
}

void GUI_Sounds::StopSound(int id)
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    // An id no longer in the list is ignored, so a late call for a sound that Process has dropped
    // does nothing.
    for (const PlayingSound& sound : PlayingSounds)
    {
        if (sound.Id == id)
        {
            OAL_Source_Stop(id);
            return;
        }
    }
}

void GUI_Sounds::StopSounds(const std::string& name)
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    for (const PlayingSound& sound : PlayingSounds)
    {
        if (sound.Name == name)
            OAL_Source_Stop(sound.Id);
    }
}

// Answers from the list, not the source: a sound that has ended still counts as playing until the
// next Process.
bool GUI_Sounds::IsPlaying(int id)
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    return std::any_of(PlayingSounds.begin(), PlayingSounds.end(),
                       [id](const PlayingSound& sound) { return sound.Id == id; });
}

void GUI_Sounds::UpdateVolume(float volume, int id)
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    // Only the master volume is applied here, so any effects or music share must already be in the
    // volume passed.
    OAL_Source_SetGain(id, volume * MasterVolume);
}

void GUI_Sounds::PauseSounds()
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    for (const PlayingSound& sound : PlayingSounds)
        OAL_Source_SetPaused(sound.Id, true);
    // OAL_FREE means that no source has been taken for music yet.
    if (MusicSource != OAL_FREE)
        OAL_Source_SetPaused(MusicSource, true);
}

void GUI_Sounds::ResumeSounds()
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    for (const PlayingSound& sound : PlayingSounds)
        OAL_Source_SetPaused(sound.Id, false);
    if (MusicSource != OAL_FREE)
        OAL_Source_SetPaused(MusicSource, false);
}

void GUI_Sounds::Process()
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    PlayingSounds.remove_if([](const PlayingSound& sound) { return !OAL_Source_IsPlaying(sound.Id); });
}

void GUI_Sounds::StartMusic(const std::string& name, bool wholePath, bool loop)
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    // Asking for the track already streaming lets it run on without a restart, and the loop
    // argument is then not applied.
    if (MusicStream && name == CurrentMusicName)
        return;
    if (MusicStream)
    {
        OAL_Source_Stop(MusicSource);
        OAL_Stream_Unload(MusicStream);
        MusicStream = nullptr;
    }
    // Kept even if loading fails below. The test at the top also needs a stream, so asking for the
    // same name again makes a new attempt. The old music has already stopped by now, so a failure
    // leaves silence.
    CurrentMusicName = name;
    if (!wholePath && !RenderFiles::IsSafeName(name))
        return;
    std::string path =
        PlatformUtils::CorrectFileName(wholePath ? name : std::string(SOUND_FOLDER) + "music/" + name);
    MusicStream = OAL_Stream_Load(path, 0);
    if (!MusicStream)
        return;
    float gain = MusicGain(1);
    // Passing MusicSource back in lets a new track use the source of the previous one. The stream
    // starts paused, so looping is set before anything is heard.
    int source = OAL_Stream_Play(MusicSource, MusicStream, gain, true);
    if (source >= 0)
        MusicSource = source;
    OAL_Source_SetLoop(MusicSource, loop);
    OAL_Source_SetPaused(MusicSource, false);
    OAL_Source_SetGain(MusicSource, gain);
}

// CurrentMusicName and MusicSource stay as they were; with the stream gone, StartMusic with the
// same name starts the track anew.
void GUI_Sounds::StopMusic()
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    if (!MusicStream)
        return;
    OAL_Source_Stop(MusicSource);
    OAL_Stream_Unload(MusicStream);
    MusicStream = nullptr;
}

// The factor is not stored: the next UpdateVolumes puts the music back to factor 1.
void GUI_Sounds::ForceMusicVolume(float factor)
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    if (MusicStream)
        OAL_Source_SetGain(MusicSource, MusicGain(factor));
}

void GUI_Sounds::StopAllSounds()
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    for (const PlayingSound& sound : PlayingSounds)
        OAL_Source_Stop(sound.Id);
    PlayingSounds.clear();
    StopMusic();
    CurrentMusicName.clear();
}

// Each path is read and decoded once, then kept until the destructor, so callers must not unload
// what they get. Null means that the file could not be opened or decoded.
cOAL_Sample* GUI_Sounds::LoadSample(const std::string& path)
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    auto cached = SampleCache.find(path);
    if (cached != SampleCache.end())
        return cached->second;
    ZZIP_FILE* file = PlatformUtils::OpenFileZIP(path, "rb");
    if (!file)
        return nullptr;
    std::vector<char> data;
    char buffer[65536];
    zzip_ssize_t got;
    // The whole file is gathered in memory for the decoder, up to 64 KB a read: 150000 bytes may
    // come as 65536, 65536 and 18928, then a read of 0 ends the loop.
    while ((got = zzip_read(file, buffer, sizeof buffer)) > 0)
        data.insert(data.end(), buffer, buffer + got);
    zzip_close(file);
    cOAL_Sample* sample = OAL_Sample_LoadFromBuffer(data.data(), data.size(), 0);
    if (!sample)
    {
        // Not cached: a file mended while the game runs is read again.
        GetDebug().Debug("Sound could not be decoded:[%s]", path.c_str());
        return nullptr;
    }
    SampleCache[path] = sample;
    return sample;
}

void GUI_Sounds::AddPlayingSound(int id, const std::string& name)
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    PlayingSounds.push_back({id, name});
    // Unlike PlayingSounds, this record outlives the sound; beyond STARTED_KEPT names the oldest
    // is dropped.
    StartedNames.push_back(name);
    if (StartedNames.size() > STARTED_KEPT)
        StartedNames.pop_front();
}

std::vector<std::string> GUI_Sounds::Started()
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    // A copy, oldest first, which the caller can read without holding the lock.
    return std::vector<std::string>(StartedNames.begin(), StartedNames.end());
}

void GUI_Sounds::ForgetStarted()
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    StartedNames.clear();
}
