#include "AudioDecoder.h"

#include "AudioTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace testsupport;

namespace
{
PcmSound DecodeFile(const std::string& path, bool& ok, std::string& error)
{
    std::string bytes = ReadFile(path);
    PcmSound sound;
    ok = DecodeSound(bytes.data(), bytes.size(), eOAL_SampleFormat_Detect, sound, error);
    return sound;
}

int Peak(const PcmSound& sound)
{
    int peak = 0;
    for (int16_t value : sound.Samples)
        peak = std::max(peak, std::abs(static_cast<int>(value)));
    return peak;
}
} // namespace

// Files written by other programs, each decoded to its own layout at full length and level.
TEST(AudioDecoder, DecodesFilesOfOtherPrograms)
{
    TempFolder folder;
    WriteFile(folder / "tone.wav", ToneWav(0.5, 440, 2, 44100, 0.5));
    ASSERT_TRUE(testsupport::Run("sox -n -r 22050 -b 8 -c 1 " + (folder / "m8.wav") + " synth 0.25 sine 440 gain -6"));
    ASSERT_TRUE(testsupport::Run("sox -n -r 22050 -b 8 -c 2 " + (folder / "s8.wav") + " synth 0.25 sine 440 gain -6"));
    ASSERT_TRUE(testsupport::Run("sox -n -r 48000 -b 16 -c 1 " + (folder / "m16.wav") + " synth 0.25 sine 440 gain -6"));
    ASSERT_TRUE(testsupport::Run("sox -n -r 48000 -b 16 -c 2 " + (folder / "s16.wav") + " synth 0.25 sine 440 gain -6"));
    ASSERT_TRUE(testsupport::Run("oggenc -Q -o " + (folder / "tone.ogg") + " " + (folder / "tone.wav")));
    ASSERT_TRUE(testsupport::Run("oggenc -Q --downmix -o " + (folder / "mono.ogg") + " " + (folder / "tone.wav")));

    struct Case
    {
        const char* file;
        int channels;
        int frequency;
        size_t frames;
    };
    const Case cases[] = {
        {"m8.wav", 1, 22050, 5512},  {"s8.wav", 2, 22050, 5512},   {"m16.wav", 1, 48000, 12000},
        {"s16.wav", 2, 48000, 12000}, {"tone.ogg", 2, 44100, 22050}, {"mono.ogg", 1, 44100, 22050},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        bool ok = false;
        std::string error;
        PcmSound sound = DecodeFile(folder / c.file, ok, error);
        ASSERT_TRUE(ok) << error;
        EXPECT_EQ(sound.Channels, c.channels);
        EXPECT_EQ(sound.Frequency, c.frequency);
        EXPECT_NEAR(static_cast<double>(sound.Frames()), static_cast<double>(c.frames), 1.0);
        // -6 dB of full scale, whatever the sample width.
        EXPECT_NEAR(Peak(sound), 16400, 1200);
    }
}

// Damaged and foreign files: a cut Ogg file keeps the audio before the cut, a cut in its
// headers, a text file and a WAV without data are refused; none of them may crash.
TEST(AudioDecoder, DamagedAndForeignFiles)
{
    TempFolder folder;
    // Noise fills many pages, so the cut falls in the middle of the audio.
    ASSERT_TRUE(testsupport::Run("sox -R -n -r 44100 -b 16 -c 1 " + (folder / "noise.wav") + " synth 2 whitenoise gain -6"));
    ASSERT_TRUE(testsupport::Run("oggenc -Q -o " + (folder / "noise.ogg") + " " + (folder / "noise.wav")));
    std::string ogg = ReadFile(folder / "noise.ogg");
    std::string wav = ToneWav(0.1);

    PcmSound sound;
    std::string error;
    std::string half = ogg.substr(0, ogg.size() / 2);
    ASSERT_TRUE(DecodeSound(half.data(), half.size(), eOAL_SampleFormat_Detect, sound, error)) << error;
    EXPECT_GT(sound.Frames(), 11025u);
    EXPECT_LT(sound.Frames(), 88200u);

    const std::pair<const char*, std::string> refused[] = {
        {"cut in the headers", ogg.substr(0, 200)},
        {"text named .ogg", "This is not a sound at all.\n"},
        {"empty", ""},
        {"WAV header only", wav.substr(0, 44)},
        {"WAV cut in its format", wav.substr(0, 30)},
        {"Ogg data said to be WAV", ogg},
    };
    for (const auto& [what, bytes] : refused)
    {
        SCOPED_TRACE(what);
        PcmSound out;
        std::string reason;
        int format = std::string(what) == "Ogg data said to be WAV" ? eOAL_SampleFormat_Wav : eOAL_SampleFormat_Detect;
        EXPECT_FALSE(DecodeSound(bytes.data(), bytes.size(), format, out, reason));
        EXPECT_FALSE(reason.empty());
    }
}

// A stream gives the same frames as the whole decode, and again after a rewind.
TEST(AudioDecoder, StreamMatchesWholeDecode)
{
    TempFolder folder;
    WriteFile(folder / "tone.wav", ToneWav(1.0, 440, 2));
    ASSERT_TRUE(testsupport::Run("oggenc -Q -o " + (folder / "tone.ogg") + " " + (folder / "tone.wav")));
    for (const char* name : {"tone.ogg", "tone.wav"})
    {
        SCOPED_TRACE(name);
        bool ok = false;
        std::string error;
        PcmSound whole = DecodeFile(folder / name, ok, error);
        ASSERT_TRUE(ok) << error;
        std::unique_ptr<SoundStreamDecoder> stream = OpenSoundStream(folder / name, 0, error);
        ASSERT_TRUE(stream) << error;
        for (int pass = 0; pass < 2; ++pass)
        {
            std::vector<int16_t> all, piece(5001); // an odd size: reads stop at whole frames
            size_t got;
            while ((got = stream->Read(piece.data(), piece.size() * 2)) > 0)
                all.insert(all.end(), piece.begin(), piece.begin() + static_cast<long>(got / 2));
            EXPECT_EQ(all, whole.Samples);
            ASSERT_TRUE(stream->Rewind());
        }
    }
    std::string error;
    EXPECT_FALSE(OpenSoundStream(folder / "missing.ogg", 0, error));
}
