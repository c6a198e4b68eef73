#pragma once
// Sound files and OpenAL Soft outputs for the audio tests.

#include "TestSupport.h"

#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace testsupport
{
// OpenAL Soft reads its settings once per process, before its first device.
inline void UseNullAudio()
{
    setenv("ALSOFT_DRIVERS", "null", 1);
}

// Makes OpenAL Soft's only output the wave writer, writing to the returned file.
inline std::string UseWaveWriter(const TempFolder& folder)
{
    std::string output = folder / "heard.wav";
    WriteFile(folder / "alsoft.conf", "[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\nfrequency = 44100\n"
                                      "[wave]\nfile = " + output + "\n");
    setenv("ALSOFT_CONF", (folder / "alsoft.conf").c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
    return output;
}

inline void PutLE(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A 16-bit PCM WAV file of a sine tone.
inline std::string ToneWav(double seconds, double frequency = 440, int channels = 1, int rate = 44100,
                           double amplitude = 0.5)
{
    int frames = static_cast<int>(seconds * rate);
    std::string data;
    for (int i = 0; i < frames; ++i)
    {
        auto value = static_cast<int16_t>(std::lround(amplitude * 32767 * std::sin(2 * M_PI * frequency * i / rate)));
        for (int c = 0; c < channels; ++c)
            PutLE(data, static_cast<uint16_t>(value), 2);
    }
    std::string out = "RIFF";
    PutLE(out, static_cast<uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);
    PutLE(out, static_cast<uint32_t>(channels), 2);
    PutLE(out, static_cast<uint32_t>(rate), 4);
    PutLE(out, static_cast<uint32_t>(rate * channels * 2), 4);
    PutLE(out, static_cast<uint32_t>(channels * 2), 2);
    PutLE(out, 16, 2);
    out += "data";
    PutLE(out, static_cast<uint32_t>(data.size()), 4);
    return out + data;
}

// Holds OpenAL Soft's mixing still, or lets it go on: while it is held every source keeps its
// place, so a test can read places that real time does not move.
inline void HoldMixing(bool hold)
{
    ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
    const char* name = hold ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
    auto call = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, name));
    if (device && call)
        call(device);
}

// Root mean square of each channel of interleaved 16-bit frames.
inline std::vector<double> ChannelLevels(const std::vector<int16_t>& samples, int channels)
{
    std::vector<double> sums(static_cast<size_t>(channels), 0.0);
    size_t frames = samples.size() / static_cast<size_t>(channels);
    for (size_t i = 0; i < frames * static_cast<size_t>(channels); ++i)
        sums[i % static_cast<size_t>(channels)] += double(samples[i]) * samples[i];
    for (double& sum : sums)
        sum = frames ? std::sqrt(sum / static_cast<double>(frames)) : 0.0;
    return sums;
}

// The levels (ChannelLevels) of each whole stretch of that many frames, in order: where in a
// recording a sound is heard, found from the recording itself rather than from the time it took.
inline std::vector<std::vector<double>> StretchLevels(const std::vector<int16_t>& samples, int channels,
                                                      size_t frames)
{
    std::vector<std::vector<double>> levels;
    const size_t step = frames * static_cast<size_t>(channels);
    for (size_t at = 0; step > 0 && at + step <= samples.size(); at += step)
        levels.push_back(ChannelLevels(std::vector<int16_t>(samples.begin() + static_cast<long>(at),
                                                            samples.begin() + static_cast<long>(at + step)),
                                       channels));
    return levels;
}
} // namespace testsupport
