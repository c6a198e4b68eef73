#pragma once
// The game's audio layer over OpenAL Soft: a fixed pool of sources, samples decoded whole
// into memory, and streamed tracks refilled by a thread of the layer's own.
//
// Source ids carry the source's slot and a count of the sounds it has held, so an id kept
// after its sound was stopped or its source reused finds nothing. Every call is safe from any
// thread, and every call does nothing (ids -1, false, zeros) while no device is open.
//
// Positions use a left-handed frame: a listener at the origin facing (0, 0, 1) with up
// (0, 1, 0) hears a source at negative x on its left.

#include <cstddef>
#include <string>

#include "AudioDecoder.h"

class cOAL_Sample;
class cOAL_Stream;

struct cOAL_Init_Params
{
    std::string DeviceName;     // empty: the preferred device
    int MajorVersionReq = 1;    // the lowest OpenAL version accepted
    int MinorVersionReq = 1;
    int OutputFreq = 44100;
    bool UseThread = true;      // the streaming thread
    int UpdateFreq = 10;        // its passes per second
    int NumSources = 32;
    bool VoiceManagement = true; // a busy pool takes over the oldest sound of the lowest priority
    int StreamBufferSize = 131072; // bytes per stream buffer
    int StreamBufferCount = 4;
    bool UseEffects = false;    // EFX; not supported, the value is ignored
};

// The source argument of the play calls that means any free source.
constexpr int OAL_FREE = -3;

bool OAL_Init(cOAL_Init_Params& params);
// Stops and joins the streaming thread, stops every source and closes the device. Samples and
// streams still loaded stay valid objects and must still be unloaded.
void OAL_Close();

void OAL_Listener_SetMasterVolume(float gain);
// Null pointers leave that attribute as it is.
void OAL_Listener_SetAttributes(const float* position, const float* velocity, const float* forward, const float* up);

int OAL_Info_GetMajorVersion();
int OAL_Info_GetMinorVersion();
std::string OAL_Info_GetDeviceName();
std::string OAL_Info_GetVendorName();

// Decodes the data (format 0 detects Ogg Vorbis or WAV). Null, with a debug-log line, when it
// cannot be decoded. Works without a device too, so a bad file is reported either way.
cOAL_Sample* OAL_Sample_LoadFromBuffer(const void* data, size_t size, int format);
// Stops every source that plays the sample, then frees it.
void OAL_Sample_Unload(cOAL_Sample* sample);
// Starts the sample on the source (OAL_FREE for any), from its beginning; paused leaves it
// waiting for OAL_Source_SetPaused(id, false). The id, or -1 when nothing could play it.
int OAL_Sample_Play(int source, cOAL_Sample* sample, float volume, bool paused, int priority);

// Opens a file for streaming; null when it cannot be opened or decoded.
cOAL_Stream* OAL_Stream_Load(const std::string& path, int format);
void OAL_Stream_Unload(cOAL_Stream* stream);
// Plays the stream from its beginning on the source (OAL_FREE for any; a streamed source is
// never taken over for another sound). The id, or -1.
int OAL_Stream_Play(int source, cOAL_Stream* stream, float volume, bool paused);

void OAL_Source_Stop(int source);
void OAL_Source_SetGain(int source, float gain);
void OAL_Source_SetPaused(int source, bool paused);
void OAL_Source_SetLoop(int source, bool loop);
void OAL_Source_SetPosition(int source, const float position[3]);
void OAL_Source_SetMinMaxDistance(int source, float minDistance, float maxDistance);
// True from the start until the sound has ended or was stopped; a paused sound still plays.
// A sample started while GClock is fixed ends when its length has passed on that clock, not
// when OpenAL, which mixes in real time, has played it: tests' frames decide it, whatever the
// machine's speed.
bool OAL_Source_IsPlaying(int source);
