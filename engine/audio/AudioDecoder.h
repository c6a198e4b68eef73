#pragma once
// Decoders of the two sound formats the game reads: Ogg Vorbis and PCM WAV. Samples are
// decoded whole into interleaved signed 16-bit frames; streams hand out the same frames piece
// by piece and can start again from the beginning.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum eOAL_SampleFormat
{
    eOAL_SampleFormat_Detect = 0,
    eOAL_SampleFormat_Ogg = 1,
    eOAL_SampleFormat_Wav = 2,
};

struct PcmSound
{
    int Channels = 0;  // 1 or 2
    int Frequency = 0; // frames per second
    std::vector<int16_t> Samples; // interleaved
    size_t Frames() const { return Channels > 0 ? Samples.size() / static_cast<size_t>(Channels) : 0; }
};

// The format the data's first bytes announce; eOAL_SampleFormat_Detect when neither.
eOAL_SampleFormat DetectSoundFormat(const void* data, size_t size);

// Decodes a whole file held in memory. False, with the reason in error, when the data is not
// a sound of the given format (or, for Detect, of either), or has more than two channels.
bool DecodeSound(const void* data, size_t size, int format, PcmSound& out, std::string& error);
bool DecodeWav(const void* data, size_t size, PcmSound& out, std::string& error);
bool DecodeOgg(const void* data, size_t size, PcmSound& out, std::string& error);

class SoundStreamDecoder
{
  public:
    virtual ~SoundStreamDecoder() = default;
    // Up to maxBytes of interleaved 16-bit frames (whole frames); fewer only at the end.
    virtual size_t Read(int16_t* out, size_t maxBytes) = 0;
    virtual bool Rewind() = 0;
    int Channels = 0;
    int Frequency = 0;
};

// Opens a file for streaming: Ogg Vorbis is decoded as it is read, WAV is read whole. Null,
// with the reason in error, when the file cannot be opened or decoded.
std::unique_ptr<SoundStreamDecoder> OpenSoundStream(const std::string& path, int format, std::string& error);
