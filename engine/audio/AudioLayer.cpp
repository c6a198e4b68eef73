/*
 * Plays decoded samples and streams on a fixed pool of OpenAL sources. GetLayer holds the one
 * shared state; each sound occupies a Slot, and callers hold an id that goes stale once the slot
 * is given to another sound. A play call goes through AcquireSlot, attaches the data to the source
 * and returns the id, which the OAL_Source_ functions resolve with FindSlot. An updater thread
 * keeps streams fed through UpdateStreams. The public functions take the layer's lock before using
 * the device or slots, and the helpers count on it being held. OAL_Init has to open a device
 * before anything can play.
 */
#include "AudioLayer.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "GClock.h"
#include "GDebugEngine.h"

class cOAL_Sample
{
  public:
    PcmSound Pcm;
    ALuint Buffer = 0; // made on the first play with a device
};

class cOAL_Stream
{
  public:
    std::unique_ptr<SoundStreamDecoder> Decoder;
    int Slot = -1; // the source slot that plays it, -1 when none
};

namespace
{
// An id is (generation << SLOT_BITS) | slot.
constexpr int SLOT_BITS = 8;
constexpr int MAX_SLOTS = 1 << SLOT_BITS;
// Keeps an id within a positive int, as negative values report failure: the largest, 8388607 * 256
// + 255, is 2147483647.
constexpr unsigned MAX_GENERATION = (1u << (31 - SLOT_BITS)) - 1;

// One OpenAL source and the sound on it; at most one of Sample and Stream is set. BBusy stays true
// after a sound ends by itself, until ReleaseSlot clears it when the slot is stopped or taken.
struct Slot
{
    ALuint Source = 0;
    unsigned Generation = 0;
    bool BBusy = false;    // holds a sound, which may have ended since
    bool BStarted = false; // has been told to play at least once
    int Priority = 0;
    uint64_t Order = 0;    // when the sound started, for taking over the oldest
    cOAL_Sample* Sample = nullptr;
    cOAL_Stream* Stream = nullptr;
    bool BLoop = false;    // streams only; samples loop in OpenAL itself
    bool BEnd = false;     // the stream's data has all been queued
    std::vector<ALuint> Buffers; // streams only
    // A sample started while the clock is fixed ends when its length has passed on that clock:
    // OpenAL mixes in real time, which a test's fixed frames do not follow.
    bool BFixedTimed = false;
    bool BFixedRunning = false; // not paused
    uint64_t FixedFrom = 0;     // the clock's counter when it last began or resumed
    double FixedPlayed = 0;     // seconds played before that
};

struct Layer
{
    // Guards the device, the slots and the samples. It must not be held while joining the updater,
    // which takes it on each pass.
    std::mutex Lock;
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
    cOAL_Init_Params Params;
    std::vector<Slot> Slots;
    std::set<cOAL_Sample*> Samples;
    uint64_t Counter = 0;
    int Major = 0;
    int Minor = 0;
    std::string DeviceName;
    std::string Vendor;
    float Forward[3] = {0, 0, 1};
    float Up[3] = {0, 1, 0};
    std::vector<int16_t> Scratch;

    std::thread Updater;
    std::mutex WakeLock;
    std::condition_variable Wake;
    bool BStopUpdater = false;

    // A program that never closes the layer still ends its thread before exit.
    ~Layer() { StopUpdater(); }

    // The flag is set under WakeLock so that the updater cannot miss it between testing it and
    // going to sleep. A second call, or one with no thread started, returns at once because the
    // thread is not joinable.
    void StopUpdater()
    {
        if (!Updater.joinable())
            return;
        {
            std::lock_guard<std::mutex> wake(WakeLock);
            BStopUpdater = true;
        }
        Wake.notify_all();
        Updater.join();
    }
};

Layer& GetLayer()
{
    static Layer layer;
    return layer;
}

float Finite(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

// Splits the id into slot and generation: 773 is slot 5 of generation 3, since 3 * 256 + 5 = 773.
// Once slot 5 has gone to another sound its generation is 4 and the result is null. A sound that
// merely stopped or ended still resolves, so callers that need one in the slot test BBusy too.
Slot* FindSlot(Layer& layer, int id)
{
    if (!layer.Device || id < 0)
        return nullptr;
    size_t index = static_cast<size_t>(id & (MAX_SLOTS - 1));
    unsigned generation = static_cast<unsigned>(id) >> SLOT_BITS;
    if (index >= layer.Slots.size() || layer.Slots[index].Generation != generation)
        return nullptr;
    return &layer.Slots[index];
}

int MakeId(Layer& layer, size_t index)
{
    return static_cast<int>((layer.Slots[index].Generation << SLOT_BITS) | static_cast<unsigned>(index));
}

ALenum PcmFormat(int channels)
{
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

// Seconds of the sample played on the fixed clock.
double FixedElapsed(const Slot& slot)
{
    if (!slot.BFixedRunning)
        return slot.FixedPlayed;
    return slot.FixedPlayed +
           static_cast<double>(GClock::Counter() - slot.FixedFrom) / static_cast<double>(GClock::Frequency());
}

void StartFixedTiming(Slot& slot)
{
    slot.BFixedTimed = GClock::IsFixed();
    slot.BFixedRunning = slot.BFixedTimed;
    slot.FixedFrom = GClock::Counter();
    slot.FixedPlayed = 0;
}

// Banks the seconds played so far and restarts the count from now, so time spent paused is left
// out: 0.2 s played, a pause of 1 s and 0.1 s more make 0.3 s. A call that would change nothing
// returns early.
void PauseFixedTiming(Slot& slot, bool paused)
{
    if (!slot.BFixedTimed || slot.BFixedRunning != paused)
        return;
    slot.FixedPlayed = FixedElapsed(slot);
    slot.FixedFrom = GClock::Counter();
    slot.BFixedRunning = !paused;
}

bool IsLooping(const Slot& slot)
{
    ALint looping = AL_FALSE;
    alGetSourcei(slot.Source, AL_LOOPING, &looping);
    return looping == AL_TRUE;
}

double SampleSeconds(const cOAL_Sample& sample)
{
    return sample.Pcm.Frequency > 0 ? static_cast<double>(sample.Pcm.Frames()) / sample.Pcm.Frequency : 0;
}

// The slot's sound still holds its source: waiting to start, playing, paused, or a stream
// whose source ran dry before the updater could refill it. A sample timed on the fixed clock
// plays until its length has passed on that clock.
bool IsHolding(const Slot& slot)
{
    if (!slot.BBusy)
        return false;
    // A sound started paused is not yet playing or paused for OpenAL, so without this test it
    // would look finished.
    if (!slot.BStarted)
        return true;
    // A sample of 22050 frames at 44100 holds its source for 0.5 s of fixed time, whether or not
    // OpenAL has finished it by then. If the clock is no longer fixed, OpenAL's own state decides.
    if (slot.Sample && slot.BFixedTimed && GClock::IsFixed())
        return IsLooping(slot) || FixedElapsed(slot) < SampleSeconds(*slot.Sample);
    ALint state = AL_STOPPED;
    alGetSourcei(slot.Source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING || state == AL_PAUSED)
        return true;
    return slot.Stream != nullptr && !slot.BEnd;
}

// Stops the source before detaching its data, since OpenAL refuses to change the buffer of a
// playing source; setting buffer 0 also empties a stream's queue. The generation and Buffers are
// kept: the next sound raises the first, and a later stream reuses the second.
void ReleaseSlot(Slot& slot)
{
    alSourceStop(slot.Source);
    alSourcei(slot.Source, AL_BUFFER, 0);
    if (slot.Stream)
        slot.Stream->Slot = -1;
    slot.Stream = nullptr;
    slot.Sample = nullptr;
    slot.BBusy = false;
    slot.BStarted = false;
    slot.BLoop = false;
    slot.BEnd = false;
    slot.BFixedTimed = false;
}

// Takes a source for a new sound and gives it a new generation; -1 when none can be had.
int AcquireSlot(Layer& layer, int source, int priority)
{
    size_t chosen = layer.Slots.size();
    if (source == OAL_FREE)
    {
        for (size_t i = 0; i < layer.Slots.size() && chosen == layer.Slots.size(); ++i)
        {
            if (!IsHolding(layer.Slots[i]))
                chosen = i;
        }
        // All busy: the oldest sample of the lowest priority gives way; streams never do.
        if (chosen == layer.Slots.size() && layer.Params.VoiceManagement)
        {
            // With priorities 2, 1, 1 and orders 5, 9, 7 the choice moves from the first slot to
            // the second on priority, then to the third because it is older.
            for (size_t i = 0; i < layer.Slots.size(); ++i)
            {
                const Slot& slot = layer.Slots[i];
                if (slot.Stream)
                    continue;
                if (chosen == layer.Slots.size() || slot.Priority < layer.Slots[chosen].Priority ||
                    (slot.Priority == layer.Slots[chosen].Priority && slot.Order < layer.Slots[chosen].Order))
                    chosen = i;
            }
        }
    }
    else if (source >= 0)
    {
        // A given source is used whatever it holds now.
        chosen = static_cast<size_t>(source & (MAX_SLOTS - 1));
    }
    // Still unset when no slot gives way, or out of range when the given number lies beyond the
    // sources that were opened.
    if (chosen >= layer.Slots.size())
        return -1;
    Slot& slot = layer.Slots[chosen];
    ReleaseSlot(slot);
    // The new generation makes the ids of the slot's former sounds stale. It wraps to 1, not 0, so
    // zero is left to slots that have not been used, and an id handed out is at least 256.
    slot.Generation = slot.Generation >= MAX_GENERATION ? 1 : slot.Generation + 1;
    slot.Priority = priority;
    slot.Order = ++layer.Counter;
    slot.BBusy = true;
    // Undoes what the last sound set. A loop flag left by a sample would make OpenAL repeat a
    // stream's queue instead of marking its buffers processed. The gain is set by the play
    // functions.
    alSourcei(slot.Source, AL_LOOPING, AL_FALSE);
    alSourcei(slot.Source, AL_SOURCE_RELATIVE, AL_FALSE);
    alSource3f(slot.Source, AL_POSITION, 0, 0, 0);
    alSourcef(slot.Source, AL_REFERENCE_DISTANCE, 1.0f);
    alSourcef(slot.Source, AL_MAX_DISTANCE, FLT_MAX);
    return static_cast<int>(chosen);
}

// Fills one stream buffer from the decoder, starting again at the end when the stream loops.
// False when there was nothing left to put in it.
bool FillBuffer(Layer& layer, Slot& slot, ALuint buffer)
{
    SoundStreamDecoder& decoder = *slot.Stream->Decoder;
    // The capacity is a multiple of 4 bytes, so mono and stereo frames both fill it exactly. With
    // a remainder smaller than a frame, Read would return 0 and be taken for the end.
    size_t capacity = static_cast<size_t>(layer.Params.StreamBufferSize);
    layer.Scratch.resize(capacity / 2);
    size_t filled = 0;
    bool rewound = false;
    // A looping file of 3000 bytes fills an 8192-byte buffer with reads of 3000, 3000 and 2192,
    // rewinding after the first two. A read that gives data clears rewound; one that gives nothing
    // straight after a rewind sets BEnd, so an empty file cannot spin here.
    while (filled < capacity && !slot.BEnd)
    {
        size_t got = decoder.Read(layer.Scratch.data() + filled / 2, capacity - filled);
        filled += got;
        if (filled >= capacity)
            break;
        if (got > 0)
            rewound = false;
        // At the end: a looping stream starts again, unless the file gives nothing at all.
        if (slot.BLoop && !rewound && decoder.Rewind())
            rewound = true;
        else
            slot.BEnd = true;
    }
    if (filled == 0)
        return false;
    alBufferData(buffer, PcmFormat(decoder.Channels), layer.Scratch.data(), static_cast<ALsizei>(filled),
                 decoder.Frequency);
    return true;
}

// Takes back the buffers OpenAL has finished, refills them and queues them again in playing order.
// A buffer that cannot be refilled is left out of the queue but stays in slot.Buffers, to be
// reused or deleted later.
void UpdateStreams(Layer& layer)
{
    for (Slot& slot : layer.Slots)
    {
        if (!slot.BBusy || !slot.Stream || !slot.BStarted)
            continue;
        ALint processed = 0;
        alGetSourcei(slot.Source, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0)
        {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(slot.Source, 1, &buffer);
            if (!slot.BEnd && FillBuffer(layer, slot, buffer))
                alSourceQueueBuffers(slot.Source, 1, &buffer);
        }
        ALint state = AL_STOPPED;
        alGetSourcei(slot.Source, AL_SOURCE_STATE, &state);
        ALint queued = 0;
        alGetSourcei(slot.Source, AL_BUFFERS_QUEUED, &queued);
        // The source ran dry before this pass refilled it: go on playing.
        if (state == AL_STOPPED && queued > 0)
            alSourcePlay(slot.Source);
    }
}

// Sleeps one period between passes: an UpdateFreq of 20 gives 50 ms, and zero or less counts as 1,
// a full second. WakeLock is dropped before the layer's lock is taken, so a stop request can be
// posted while streams are being decoded.
void UpdaterMain(Layer* layer)
{
    auto period = std::chrono::milliseconds(1000 / std::max(1, layer->Params.UpdateFreq));
    for (;;)
    {
        {
            std::unique_lock<std::mutex> wake(layer->WakeLock);
            layer->Wake.wait_for(wake, period, [layer] { return layer->BStopUpdater; });
            if (layer->BStopUpdater)
                return;
        }
        std::lock_guard<std::mutex> guard(layer->Lock);
        if (layer->Device)
            UpdateStreams(*layer);
    }
}

// The order matters: sources are released first, as OpenAL will not delete a buffer still attached
// to one, and the context goes after the objects in it. Samples outlive the device, so their
// Buffer is set to 0 and the next play uploads them again. OAL_Init also uses this to back out,
// when Context may still be null.
void CloseDevice(Layer& layer)
{
    for (Slot& slot : layer.Slots)
    {
        ReleaseSlot(slot);
        alDeleteSources(1, &slot.Source);
        if (!slot.Buffers.empty())
            alDeleteBuffers(static_cast<ALsizei>(slot.Buffers.size()), slot.Buffers.data());
    }
    layer.Slots.clear();
    for (cOAL_Sample* sample : layer.Samples)
    {
        if (sample->Buffer)
            alDeleteBuffers(1, &sample->Buffer);
        sample->Buffer = 0;
    }
    alcMakeContextCurrent(nullptr);
    if (layer.Context)
        alcDestroyContext(layer.Context);
    alcCloseDevice(layer.Device);
    layer.Context = nullptr;
    layer.Device = nullptr;
}
} // namespace

// A call while a device is open returns true and ignores params. Each failure gives the device
// back and leaves it null, so a later call can try again.
bool OAL_Init(cOAL_Init_Params& params)
{
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    if (layer.Device)
        return true;
    layer.Params = params;
    layer.Params.NumSources = std::clamp(params.NumSources, 1, MAX_SLOTS);
    // With at least two buffers, one can be refilled while the other plays.
    layer.Params.StreamBufferCount = std::max(2, params.StreamBufferCount);
    // Whole 16-bit stereo frames.
    layer.Params.StreamBufferSize = std::max(4096, params.StreamBufferSize / 4 * 4);
    layer.Device = alcOpenDevice(params.DeviceName.empty() ? nullptr : params.DeviceName.c_str());
    if (!layer.Device)
        return false;
    ALCint major = 0, minor = 0;
    alcGetIntegerv(layer.Device, ALC_MAJOR_VERSION, 1, &major);
    alcGetIntegerv(layer.Device, ALC_MINOR_VERSION, 1, &minor);
    if (major < params.MajorVersionReq || (major == params.MajorVersionReq && minor < params.MinorVersionReq))
    {
        alcCloseDevice(layer.Device);
        layer.Device = nullptr;
        return false;
    }
    // Pairs of name and value, ended by 0. The source counts are requests, so the loop below still
    // checks that each source could be made.
    const ALCint attributes[] = {ALC_FREQUENCY, params.OutputFreq, ALC_MONO_SOURCES, layer.Params.NumSources,
                                 ALC_STEREO_SOURCES, layer.Params.NumSources, 0};
    layer.Context = alcCreateContext(layer.Device, attributes);
    if (!layer.Context || !alcMakeContextCurrent(layer.Context))
    {
        CloseDevice(layer);
        return false;
    }
    alGetError();
    layer.Slots.resize(static_cast<size_t>(layer.Params.NumSources));
    for (Slot& slot : layer.Slots)
    {
        alGenSources(1, &slot.Source);
        if (alGetError() != AL_NO_ERROR)
        {
            // Drops the slot that failed and those after it, so CloseDevice deletes just the
            // sources that exist: a failure at index 3 leaves three slots.
            layer.Slots.resize(static_cast<size_t>(&slot - layer.Slots.data()));
            CloseDevice(layer);
            return false;
        }
    }
    layer.Major = major;
    layer.Minor = minor;
    const ALCchar* name = nullptr;
    if (alcIsExtensionPresent(layer.Device, "ALC_ENUMERATE_ALL_EXT"))
        name = alcGetString(layer.Device, ALC_ALL_DEVICES_SPECIFIER);
    if (!name)
        name = alcGetString(layer.Device, ALC_DEVICE_SPECIFIER);
    layer.DeviceName = name ? name : "";
    const ALchar* vendor = alGetString(AL_VENDOR);
    layer.Vendor = vendor ? vendor : "";
    if (params.UseThread)
    {
        layer.BStopUpdater = false;
        layer.Updater = std::thread(UpdaterMain, &layer);
    }
    return true;
}

void OAL_Close()
{
    Layer& layer = GetLayer();
    // The updater takes the layer's lock, so it is joined before that lock is taken here.
    layer.StopUpdater();
    std::lock_guard<std::mutex> guard(layer.Lock);
    if (layer.Device)
        CloseDevice(layer);
}

void OAL_Listener_SetMasterVolume(float gain)
{
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    if (layer.Device)
        alListenerf(AL_GAIN, std::max(0.0f, Finite(gain)));
}

// A null pointer leaves that attribute as it was. Forward and up are remembered because OpenAL
// takes both in one call: a new forward alone is sent with the last up. Forward {0, 0, 1} goes out
// as {0, 0, -1}.
void OAL_Listener_SetAttributes(const float* position, const float* velocity, const float* forward, const float* up)
{
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    if (!layer.Device)
        return;
    // OpenAL's frame is right-handed; ours is left-handed, so every z changes sign.
    if (position)
        alListener3f(AL_POSITION, Finite(position[0]), Finite(position[1]), -Finite(position[2]));
    if (velocity)
        alListener3f(AL_VELOCITY, Finite(velocity[0]), Finite(velocity[1]), -Finite(velocity[2]));
    if (forward)
        std::copy(forward, forward + 3, layer.Forward);
    if (up)
        std::copy(up, up + 3, layer.Up);
    const float orientation[6] = {layer.Forward[0], layer.Forward[1], -layer.Forward[2],
                                  layer.Up[0],      layer.Up[1],      -layer.Up[2]};
    alListenerfv(AL_ORIENTATION, orientation);
}

int OAL_Info_GetMajorVersion()
{
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    return layer.Device ? layer.Major : 0;
}

int OAL_Info_GetMinorVersion()
{
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    return layer.Device ? layer.Minor : 0;
}

std::string OAL_Info_GetDeviceName()
{
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    return layer.Device ? layer.DeviceName : std::string();
}

std::string OAL_Info_GetVendorName()
{
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    return layer.Device ? layer.Vendor : std::string();
}

// Decodes before taking the lock, so a long file does not hold up the updater. No device is
// needed; the caller gives the sample back through OAL_Sample_Unload.
cOAL_Sample* OAL_Sample_LoadFromBuffer(const void* data, size_t size, int format)
{
    auto sample = std::make_unique<cOAL_Sample>();
    std::string error;
    if (!data || !DecodeSound(data, size, format, sample->Pcm, error))
    {
        GetDebug().Debug("Sound decoding failed: %s", error.c_str());
        return nullptr;
    }
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    layer.Samples.insert(sample.get());
    return sample.release();
}

// Sources holding the sample are released first, because OpenAL refuses to delete a buffer in use.
// With no device there is no buffer left: CloseDevice has already deleted it.
void OAL_Sample_Unload(cOAL_Sample* sample)
{
    if (!sample)
        return;
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    if (layer.Device)
    {
        for (Slot& slot : layer.Slots)
        {
            if (slot.Sample == sample)
                ReleaseSlot(slot);
        }
        if (sample->Buffer)
            alDeleteBuffers(1, &sample->Buffer);
    }
    layer.Samples.erase(sample);
    delete sample;
}

int OAL_Sample_Play(int source, cOAL_Sample* sample, float volume, bool paused, int priority)
{
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    if (!layer.Device || !sample)
        return -1;
    // Uploaded once and then shared by later plays of the sample. This comes before AcquireSlot so
    // that a failed upload does not cost another sound its source.
    if (!sample->Buffer)
    {
        alGetError();
        alGenBuffers(1, &sample->Buffer);
        alBufferData(sample->Buffer, PcmFormat(sample->Pcm.Channels), sample->Pcm.Samples.data(),
                     static_cast<ALsizei>(sample->Pcm.Samples.size() * 2), sample->Pcm.Frequency);
        if (alGetError() != AL_NO_ERROR)
        {
            alDeleteBuffers(1, &sample->Buffer);
            sample->Buffer = 0;
            return -1;
        }
    }
    int index = AcquireSlot(layer, source, priority);
    if (index < 0)
        return -1;
    Slot& slot = layer.Slots[static_cast<size_t>(index)];
    slot.Sample = sample;
    alSourcei(slot.Source, AL_BUFFER, static_cast<ALint>(sample->Buffer));
    alSourcef(slot.Source, AL_GAIN, std::max(0.0f, Finite(volume)));
    if (!paused)
    {
        slot.BStarted = true;
        StartFixedTiming(slot);
        alSourcePlay(slot.Source);
    }
    return MakeId(layer, static_cast<size_t>(index));
}

cOAL_Stream* OAL_Stream_Load(const std::string& path, int format)
{
    std::string error;
    auto stream = std::make_unique<cOAL_Stream>();
    stream->Decoder = OpenSoundStream(path, format, error);
    if (!stream->Decoder)
    {
        GetDebug().Debug("Sound stream not opened: %s: %s", path.c_str(), error.c_str());
        return nullptr;
    }
    return stream.release();
}

// The decoder is deleted under the lock, after its slot has let go of it, so the updater cannot be
// reading from it.
void OAL_Stream_Unload(cOAL_Stream* stream)
{
    if (!stream)
        return;
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    if (layer.Device && stream->Slot >= 0 && static_cast<size_t>(stream->Slot) < layer.Slots.size())
        ReleaseSlot(layer.Slots[static_cast<size_t>(stream->Slot)]);
    delete stream;
}

// The stream's old slot is released before a new one is taken: done later, ReleaseSlot would reset
// stream->Slot to -1 after it had been given the new index.
int OAL_Stream_Play(int source, cOAL_Stream* stream, float volume, bool paused)
{
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    if (!layer.Device || !stream)
        return -1;
    // A stream plays on one source at a time.
    if (stream->Slot >= 0 && static_cast<size_t>(stream->Slot) < layer.Slots.size())
        ReleaseSlot(layer.Slots[static_cast<size_t>(stream->Slot)]);
    int index = AcquireSlot(layer, source, INT_MAX);
    if (index < 0)
        return -1;
    Slot& slot = layer.Slots[static_cast<size_t>(index)];
    // Made once per slot and kept for later streams; CloseDevice deletes them.
    if (slot.Buffers.empty())
    {
        slot.Buffers.resize(static_cast<size_t>(layer.Params.StreamBufferCount));
        alGenBuffers(static_cast<ALsizei>(slot.Buffers.size()), slot.Buffers.data());
    }
    slot.Stream = stream;
    stream->Slot = index;
    stream->Decoder->Rewind();
    // FillBuffer reaches the decoder through slot.Stream, so that is set first. A stream too short
    // for all the buffers ends the loop early and leaves the rest unqueued.
    for (ALuint buffer : slot.Buffers)
    {
        if (!FillBuffer(layer, slot, buffer))
            break;
        alSourceQueueBuffers(slot.Source, 1, &buffer);
    }
    alSourcef(slot.Source, AL_GAIN, std::max(0.0f, Finite(volume)));
    if (!paused)
    {
        slot.BStarted = true;
        alSourcePlay(slot.Source);
    }
    return MakeId(layer, static_cast<size_t>(index));
}

void OAL_Source_Stop(int source)
{
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    if (Slot* slot = FindSlot(layer, source))
        ReleaseSlot(*slot);
}

void OAL_Source_SetGain(int source, float gain)
{
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    if (Slot* slot = FindSlot(layer, source))
        alSourcef(slot->Source, AL_GAIN, std::max(0.0f, Finite(gain)));
}

// Pausing a sound that has not started leaves it waiting, and resuming starts it for the first
// time. The fixed timing is paused even when OpenAL has already finished the sample, since it may
// still be running on that clock. Resuming does not restart a sound that has ended.
void OAL_Source_SetPaused(int source, bool paused)
{
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    Slot* slot = FindSlot(layer, source);
    if (!slot || !slot->BBusy)
        return;
    ALint state = AL_STOPPED;
    alGetSourcei(slot->Source, AL_SOURCE_STATE, &state);
    if (slot->BStarted)
        PauseFixedTiming(*slot, paused);
    if (paused)
    {
        if (state == AL_PLAYING)
            alSourcePause(slot->Source);
    }
    else if (!slot->BStarted || state == AL_PAUSED)
    {
        if (!slot->BStarted)
            StartFixedTiming(*slot);
        slot->BStarted = true;
        alSourcePlay(slot->Source);
    }
}

void OAL_Source_SetLoop(int source, bool loop)
{
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    Slot* slot = FindSlot(layer, source);
    if (!slot || !slot->BBusy)
        return;
    if (slot->Stream)
    {
        // A short stream may have queued its end already: looping now goes on from there.
        slot->BLoop = loop;
        if (loop)
            slot->BEnd = false;
    }
    else
    {
        // Looping no more, it ends at the end of the pass under way, as OpenAL plays it.
        if (!loop && slot->BFixedTimed && IsLooping(*slot))
        {
            // For a 0.5 s sample looped for 1.3 s, fmod leaves 0.3 s played, so it ends 0.2 s
            // later. Keeping 1.3 would make it count as ended at once.
            const double length = SampleSeconds(*slot->Sample);
            slot->FixedPlayed = length > 0 ? std::fmod(FixedElapsed(*slot), length) : 0;
            slot->FixedFrom = GClock::Counter();
        }
        alSourcei(slot->Source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

void OAL_Source_SetPosition(int source, const float position[3])
{
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    Slot* slot = FindSlot(layer, source);
    if (slot && position)
        alSource3f(slot->Source, AL_POSITION, Finite(position[0]), Finite(position[1]), -Finite(position[2]));
}

void OAL_Source_SetMinMaxDistance(int source, float minDistance, float maxDistance)
{
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    if (Slot* slot = FindSlot(layer, source))
    {
        alSourcef(slot->Source, AL_REFERENCE_DISTANCE, std::max(0.0f, Finite(minDistance)));
        alSourcef(slot->Source, AL_MAX_DISTANCE, std::max(0.0f, Finite(maxDistance)));
    }
}

// A paused sound, or one waiting to start, counts as playing, because it still holds its source. A
// stale id gives false.
bool OAL_Source_IsPlaying(int source)
{
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    Slot* slot = FindSlot(layer, source);
    if (!slot)
        return false;
    if (IsHolding(*slot))
        return true;
    // A sample that has ended on the fixed clock falls silent too, so that what is heard
    // follows the same clock as what is reported.
    if (slot->BBusy && slot->Sample && slot->BFixedTimed)
        alSourceStop(slot->Source);
    return false;
}

#include "AudioInspect.h"

// Leaves state untouched when the result is false. The position's z is turned back into the
// layer's own frame.
bool OAL_Inspect_Source(int source, OAL_SourceState& state)
{
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    Slot* slot = FindSlot(layer, source);
    if (!slot || !slot->BBusy)
        return false;
    alGetSourcef(slot->Source, AL_GAIN, &state.Gain);
    alGetSource3f(slot->Source, AL_POSITION, &state.Position[0], &state.Position[1], &state.Position[2]);
    state.Position[2] = -state.Position[2];
    ALint looping = AL_FALSE, status = AL_STOPPED, offset = 0;
    alGetSourcei(slot->Source, AL_LOOPING, &looping);
    alGetSourcei(slot->Source, AL_SOURCE_STATE, &status);
    alGetSourcei(slot->Source, AL_SAMPLE_OFFSET, &offset);
    state.BStream = slot->Stream != nullptr;
    // Streams loop by rewinding the decoder in FillBuffer, so AL_LOOPING says nothing about them.
    state.BLooping = state.BStream ? slot->BLoop : looping == AL_TRUE;
    state.BPlaying = status == AL_PLAYING;
    state.BPaused = status == AL_PAUSED;
    state.SampleOffset = offset;
    return true;
}

// Looks at each source's own gain; the master volume on the listener has no part in the count.
int OAL_Inspect_AudibleSources()
{
    Layer& layer = GetLayer();
    std::lock_guard<std::mutex> guard(layer.Lock);
    int audible = 0;
    for (const Slot& slot : layer.Slots)
    {
        if (!slot.BBusy)
            continue;
        ALint status = AL_STOPPED;
        ALfloat gain = 0;
        alGetSourcei(slot.Source, AL_SOURCE_STATE, &status);
        alGetSourcef(slot.Source, AL_GAIN, &gain);
        audible += status == AL_PLAYING && gain > 0 ? 1 : 0;
    }
    return audible;
}
