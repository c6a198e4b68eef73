/*
 * Turns Ogg Vorbis or integer PCM WAV data into interleaved signed 16-bit samples, either all at
 * once or in pieces. DecodeSound settles the format and hands the bytes to DecodeOgg or DecodeWav,
 * which fill a PcmSound. OpenSoundStream looks at the first 12 bytes of a file and returns a
 * VorbisStream, which decodes from disk on each Read, or a MemoryStream over a WAV decoded in
 * full. OpenVorbis and ReadVorbis serve both the Vorbis stream and the whole decode, which differ
 * in the callbacks they supply.
 */
#include "AudioDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
// Builds the value from the highest byte down, so it does not depend on the machine's byte order:
// 44 AC gives 0xAC, then 0xAC44, which is 44100. The caller must have checked that the bytes
// exist; up to four fit the result.
uint32_t ReadLE(const unsigned char* p, int bytes)
{
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

// Memory as a file for vorbisfile.
struct MemoryFile
{
    const unsigned char* Data;
    size_t Size;
    size_t Position;
};

// Follows the contract of fread: it returns whole items, not bytes, and 0 at the end. With 10
// bytes left, a request for 5 items of 4 bytes copies 8 bytes and returns 2. Position therefore
// stays at or below Size, and the subtraction cannot wrap.
size_t MemoryRead(void* out, size_t size, size_t count, void* source)
{
    MemoryFile* file = static_cast<MemoryFile*>(source);
    if (size == 0)
        return 0;
    size_t left = file->Size - file->Position;
    size_t items = std::min(count, left / size);
    std::memcpy(out, file->Data + file->Position, items * size);
    file->Position += items * size;
    return items;
}

// Opens an Ogg Vorbis file and checks that it has one or two channels; on failure the file is
// already cleared.
bool OpenVorbis(OggVorbis_File& vf, void* source, ov_callbacks callbacks, int& channels, int& frequency,
                std::string& error)
{
    if (ov_open_callbacks(source, &vf, nullptr, 0, callbacks) != 0)
    {
        error = "not an Ogg Vorbis stream";
        return false;
    }
    vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0)
    {
        error = "unsupported channel count or rate";
        ov_clear(&vf);
        return false;
    }
    channels = info->channels;
    frequency = static_cast<int>(info->rate);
    return true;
}

// Reads up to maxBytes of 16-bit little-endian frames. Damaged pages (holes) are skipped; any
// other error ends the data.
size_t ReadVorbis(OggVorbis_File& vf, char* out, size_t maxBytes)
{
    size_t done = 0;
    int section = 0;
    while (done < maxBytes)
    {
        // The cap keeps the request within an int; ov_read may deliver less than asked, hence the
        // loop.
        int want = static_cast<int>(std::min<size_t>(maxBytes - done, 65536));
        long got = ov_read(&vf, out + done, want, 0, 2, 1, &section);
        // OV_HOLE is negative, so it has to be tested before the general error check, or a hole
        // would end the data.
        if (got == OV_HOLE)
            continue;
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    return done;
}

class VorbisStream : public SoundStreamDecoder
{
  public:
    ~VorbisStream() override
    {
        if (BOpen)
            ov_clear(&File); // closes the C file too
    }

    bool Open(const std::string& path, std::string& error)
    {
        FILE* file = std::fopen(path.c_str(), "rb");
        if (!file)
        {
            error = "cannot open file";
            return false;
        }
        if (!OpenVorbis(File, file, OV_CALLBACKS_DEFAULT, Channels, Frequency, error))
        {
            std::fclose(file);
            return false;
        }
        BOpen = true;
        return true;
    }

    // Rounds the request down to whole frames: 10002 bytes of stereo become 10000, as a frame
    // takes 4.
    size_t Read(int16_t* out, size_t maxBytes) override
    {
        size_t frameBytes = static_cast<size_t>(Channels) * 2;
        maxBytes -= maxBytes % frameBytes;
        size_t got = ReadVorbis(File, reinterpret_cast<char*>(out), maxBytes);
        return got - got % frameBytes;
    }

    bool Rewind() override { return ov_pcm_seek(&File, 0) == 0; }

  private:
    OggVorbis_File File{};
    bool BOpen = false;
};

class MemoryStream : public SoundStreamDecoder
{
  public:
    explicit MemoryStream(PcmSound&& sound) : Sound(std::move(sound))
    {
        Channels = Sound.Channels;
        Frequency = Sound.Frequency;
    }

    size_t Read(int16_t* out, size_t maxBytes) override
    {
        size_t frameValues = static_cast<size_t>(Channels);
        // Counts in values, not bytes, and in whole frames: 10002 bytes of stereo allow 5001
        // values, cut to 5000. Near the end the remaining samples set the limit, and at the end
        // the result is 0.
        size_t values = std::min(maxBytes / 2 / frameValues * frameValues, Sound.Samples.size() - Position);
        std::memcpy(out, Sound.Samples.data() + Position, values * 2);
        Position += values;
        return values * 2;
    }

    bool Rewind() override
    {
        Position = 0;
        return true;
    }

  private:
    PcmSound Sound;
    size_t Position = 0;
};
} // namespace

// The size is tested first, so short or empty data is not read past its end. "OggS" marks the
// container; whether it holds Vorbis is left to OpenVorbis.
eOAL_SampleFormat DetectSoundFormat(const void* data, size_t size)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    if (size >= 4 && std::memcmp(bytes, "OggS", 4) == 0)
        return eOAL_SampleFormat_Ogg;
    if (size >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WAVE", 4) == 0)
        return eOAL_SampleFormat_Wav;
    return eOAL_SampleFormat_Detect;
}

bool DecodeSound(const void* data, size_t size, int format, PcmSound& out, std::string& error)
{
    if (format == eOAL_SampleFormat_Detect)
        format = DetectSoundFormat(data, size);
    if (format == eOAL_SampleFormat_Ogg)
        return DecodeOgg(data, size, out, error);
    if (format == eOAL_SampleFormat_Wav)
        return DecodeWav(data, size, out, error);
    error = "neither Ogg Vorbis nor WAV";
    return false;
}

// Walks the chunk list after the 12-byte RIFF header, stepping over unknown chunks, and finishes
// at the first data chunk. A fmt chunk has to come before it, since the layout of the samples is
// read from there.
bool DecodeWav(const void* data, size_t size, PcmSound& out, std::string& error)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    if (DetectSoundFormat(data, size) != eOAL_SampleFormat_Wav)
    {
        error = "not a RIFF WAVE file";
        return false;
    }
    int channels = 0, frequency = 0, bits = 0;
    bool haveFormat = false;
    size_t position = 12;
    while (position + 8 <= size)
    {
        const unsigned char* chunk = bytes + position;
        size_t length = ReadLE(chunk + 4, 4);
        size_t body = position + 8;
        size_t available = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0)
        {
            if (length < 16 || available < 16)
                break;
            uint32_t tag = ReadLE(chunk + 8, 2);
            // The extensible form names its encoding in the first two bytes of its sub-format.
            if (tag == 0xFFFE && length >= 26 && available >= 26)
                tag = ReadLE(chunk + 8 + 24, 2);
            if (tag != 1)
            {
                error = "WAV data is not integer PCM";
                return false;
            }
            channels = static_cast<int>(ReadLE(chunk + 10, 2));
            frequency = static_cast<int>(ReadLE(chunk + 12, 4));
            bits = static_cast<int>(ReadLE(chunk + 22, 2));
            haveFormat = true;
        }
        else if (std::memcmp(chunk, "data", 4) == 0)
        {
            if (!haveFormat)
                break;
            if (channels < 1 || channels > 2 || frequency <= 0 || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
            {
                error = "unsupported WAV layout";
                return false;
            }
            // A data chunk cut short by the end of the file keeps what is there.
            length = std::min(length, available);
            size_t sampleBytes = static_cast<size_t>(bits / 8);
            size_t frameBytes = sampleBytes * static_cast<size_t>(channels);
            // An incomplete last frame is dropped: 10 bytes of 24-bit stereo, at 6 bytes a frame,
            // give 1 frame.
            size_t frames = length / frameBytes;
            if (frames == 0)
            {
                error = "WAV file holds no frames";
                return false;
            }
            out.Channels = channels;
            out.Frequency = frequency;
            out.Samples.resize(frames * static_cast<size_t>(channels));
            const unsigned char* p = bytes + body;
            // Each width is brought to 16 bits. Eight-bit samples are unsigned around 128, so 0
            // becomes -32768, 128 becomes 0 and 255 becomes 32512. Wider samples lose their low
            // bytes: the 24-bit bytes 56 34 12 are read from the second on and give 0x1234.
            for (size_t i = 0; i < out.Samples.size(); ++i, p += sampleBytes)
            {
                if (sampleBytes == 1)
                    out.Samples[i] = static_cast<int16_t>((static_cast<int>(p[0]) - 128) * 256);
                else // the top two bytes of a little-endian sample
                    out.Samples[i] = static_cast<int16_t>(ReadLE(p + sampleBytes - 2, 2));
            }
            return true;
        }
        // Chunks are padded to an even length.
        size_t next = body + length + (length & 1);
        // Stops when adding the length wrapped round a narrow size_t, which would otherwise send
        // the walk backwards.
        if (next <= position)
            break;
        position = next;
    }
    error = haveFormat ? "WAV file has no data" : "WAV file has no format";
    return false;
}

bool DecodeOgg(const void* data, size_t size, PcmSound& out, std::string& error)
{
    MemoryFile file{static_cast<const unsigned char*>(data), size, 0};
    // Read front to back without seeking, so a file cut short keeps the audio before the cut.
    ov_callbacks callbacks{MemoryRead, nullptr, nullptr, nullptr};
    OggVorbis_File vf;
    if (!OpenVorbis(vf, &file, callbacks, out.Channels, out.Frequency, error))
        return false;
    std::vector<char> bytes;
    size_t done = 0;
    for (;;)
    {
        // ReadVorbis fills the whole block unless the data ends, so a short count marks the end.
        // For 600000 decoded bytes the passes give 262144, 262144 and 75712, and the last one
        // stops the loop.
        bytes.resize(done + 262144);
        size_t got = ReadVorbis(vf, bytes.data() + done, 262144);
        done += got;
        if (got < 262144)
            break;
    }
    ov_clear(&vf);
    size_t frameBytes = static_cast<size_t>(out.Channels) * 2;
    size_t frames = done / frameBytes;
    if (frames == 0)
    {
        error = "Ogg Vorbis stream holds no audio";
        return false;
    }
    out.Samples.resize(frames * static_cast<size_t>(out.Channels));
    std::memcpy(out.Samples.data(), bytes.data(), frames * frameBytes);
    return true;
}

std::unique_ptr<SoundStreamDecoder> OpenSoundStream(const std::string& path, int format, std::string& error)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
    {
        error = "cannot open file";
        return nullptr;
    }
    unsigned char head[12] = {};
    size_t got = std::fread(head, 1, sizeof head, file);
    if (format == eOAL_SampleFormat_Detect)
        format = DetectSoundFormat(head, got);
    if (format == eOAL_SampleFormat_Ogg)
    {
        // VorbisStream opens the path again for itself, so this handle is closed and decoding
        // begins at the start of the file.
        std::fclose(file);
        auto stream = std::make_unique<VorbisStream>();
        if (!stream->Open(path, error))
            return nullptr;
        return stream;
    }
    if (format == eOAL_SampleFormat_Wav)
    {
        // The bytes already read for detection go in front, which spares a seek back. DecodeWav
        // writes to its own samples, so the raw bytes can go when this block ends.
        std::vector<unsigned char> whole(head, head + got);
        unsigned char buffer[65536];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            whole.insert(whole.end(), buffer, buffer + n);
        std::fclose(file);
        PcmSound sound;
        if (!DecodeWav(whole.data(), whole.size(), sound, error))
            return nullptr;
        return std::make_unique<MemoryStream>(std::move(sound));
    }
    std::fclose(file);
    error = "neither Ogg Vorbis nor WAV";
    return nullptr;
}
