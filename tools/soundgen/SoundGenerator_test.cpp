#include "SoundGenerator.h"

#include "AudioDecoder.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace testsupport;

namespace
{
PcmSound DecodeData(const std::string& path)
{
    std::string bytes = ReadFile(std::string(PALVANE_DATA_FOLDER) + "/" + path);
    PcmSound sound;
    std::string error;
    EXPECT_TRUE(DecodeSound(bytes.data(), bytes.size(), 0, sound, error)) << path << ": " << error;
    return sound;
}

double Seconds(const PcmSound& sound)
{
    return static_cast<double>(sound.Frames()) / sound.Frequency;
}

double Rms(const PcmSound& sound)
{
    double sum = 0;
    for (int16_t v : sound.Samples)
        sum += double(v) * v;
    return sound.Samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(sound.Samples.size()));
}

// The share of the left channel's energy left after three differences, a filter that keeps
// little but the highest octaves (cymbals, bright attacks): higher for brighter music.
double Brightness(const PcmSound& sound)
{
    std::vector<double> x;
    for (size_t i = 0; i < sound.Samples.size(); i += 2)
        x.push_back(sound.Samples[i]);
    double level = 0, high = 0;
    for (size_t i = 3; i < x.size(); ++i)
    {
        double d3 = x[i] - 3 * x[i - 1] + 3 * x[i - 2] - x[i - 3];
        high += d3 * d3;
        level += x[i] * x[i];
    }
    return level > 0 ? high / level : 0;
}
} // namespace

// The generator writes exactly the listed files, the content's event sounds among them, and
// the repository ignores every one of them.
TEST(SoundGenerator, WritesExactlyTheListedFiles)
{
    std::vector<std::string> notes;
    const std::vector<std::string> listed = ListedLines(PALVANE_GENERATED_LIST);
    EXPECT_EQ(soundgen::OutputPaths(PALVANE_DATA_FOLDER, notes), listed);
    EXPECT_TRUE(notes.empty());
    std::string ignore = ReadFile(std::string(PALVANE_DATA_FOLDER) + "/.gitignore");
    for (const std::string& name : listed)
    {
        EXPECT_NE(ignore.find("/" + name + "\n"), std::string::npos) << name << " is not in data/.gitignore";
        EXPECT_TRUE(std::filesystem::exists(std::string(PALVANE_DATA_FOLDER) + "/" + name)) << name;
    }
    for (const std::string& sound : soundgen::ContentSoundNames(PALVANE_DATA_FOLDER, notes))
        EXPECT_NE(std::find(listed.begin(), listed.end(), "sounds/" + sound), listed.end());
}

// Sound names come from "GUISound" lines of events and attacks, each once; a name that is not
// a plain file name is left out and noted.
TEST(SoundGenerator, ContentNamesArePlainAndUnique)
{
    TempFolder data;
    WriteFile(data / "simulation/events/a.txt", "[config]\nGUISound = thunder.ogg\n");
    WriteFile(data / "simulation/events/b.txt", "[config]\nGUISound=thunder.ogg\r\n");
    WriteFile(data / "simulation/events/c.txt", "[config]\nGUISound = sounds/storm.ogg\nGUISound = ..\n");
    WriteFile(data / "simulation/events/d.txt", "[config]\nGUISound =\n");
    WriteFile(data / "simulation/attacks/e.txt", "[config]\nGUISound = bang.wav\n");
    WriteFile(data / "simulation/attacks/notes.csv", "GUISound = skipped.ogg\n");
    std::vector<std::string> notes;
    EXPECT_EQ(soundgen::ContentSoundNames(data.Path, notes), (std::vector<std::string>{"bang.wav", "thunder.ogg"}));
    EXPECT_EQ(notes.size(), 2u);
}

// A fresh run writes the same bytes as the build did.
TEST(SoundGenerator, TwoRunsWriteTheSameBytes)
{
    TempFolder data;
    std::filesystem::create_directories(data / "simulation");
    for (const char* kind : {"events", "attacks"})
        std::filesystem::copy(std::string(PALVANE_DATA_FOLDER) + "/simulation/" + kind, data / ("simulation/" + std::string(kind)));
    ASSERT_TRUE(testsupport::Run(std::string(PALVANE_SOUNDGEN_EXE) + " --data " + data.Path + " > /dev/null"));
    for (const std::string& name : ListedLines(PALVANE_GENERATED_LIST))
        EXPECT_TRUE(ReadFile(data / name) == ReadFile(std::string(PALVANE_DATA_FOLDER) + "/" + name)) << name;
}

// Every file decodes as 44100 Hz stereo and is heard; effects are short, jingles a few
// seconds, a speech's crowds a little over 20, music loops 20 to 40 seconds, the count's loop 8
// to 15, all loops without a step where they wrap.
TEST(SoundGenerator, FilesDecodeWithTheirLengths)
{
    for (const std::string& name : ListedLines(PALVANE_GENERATED_LIST))
    {
        SCOPED_TRACE(name);
        PcmSound sound = DecodeData(name);
        EXPECT_EQ(sound.Frequency, 44100);
        EXPECT_EQ(sound.Channels, 2);
        EXPECT_GT(Rms(sound), 300);
        // The election count loops under the whole count, eight seconds at least.
        bool count = name == "sounds/qz_votecount.ogg";
        bool loop = name.find("loop") != std::string::npos || name.find("theme") != std::string::npos || count;
        bool jingle = name.find("music/") != std::string::npos && !loop;
        if (loop)
        {
            EXPECT_GE(Seconds(sound), count ? 8 : 20);
            EXPECT_LE(Seconds(sound), count ? 15 : 40);
            // The step from the last frame to the first is like any other step of the loop.
            std::vector<double> steps;
            for (size_t i = 2; i < sound.Samples.size(); i += 2)
                steps.push_back(std::fabs(double(sound.Samples[i]) - sound.Samples[i - 2]));
            std::sort(steps.begin(), steps.end());
            double typical = steps[steps.size() * 99 / 100];
            double wrap = std::fabs(double(sound.Samples[0]) - sound.Samples[sound.Samples.size() - 2]);
            EXPECT_LE(wrap, typical);
        }
        else if (jingle)
        {
            EXPECT_GE(Seconds(sound), 3);
            EXPECT_LE(Seconds(sound), 15);
        }
        else if (name.rfind("sounds/speech_", 0) == 0) // a speech's crowd outlasts its 20 seconds
        {
            EXPECT_GE(Seconds(sound), 20.5);
            EXPECT_LE(Seconds(sound), 25);
        }
        else
            EXPECT_LE(Seconds(sound), 6);
        if (name == "sounds/qz_intel.ogg") // the security report's sting
        {
            EXPECT_GE(Seconds(sound), 2);
            EXPECT_LE(Seconds(sound), 4);
        }
    }
}

// The three moods are told apart: the bad loop is the darkest and the good loop the brightest.
TEST(SoundGenerator, MoodsSoundApart)
{
    double bad = Brightness(DecodeData("sounds/music/qz_loop_bad.ogg"));
    double normal = Brightness(DecodeData("sounds/music/qz_loop_normal.ogg"));
    double good = Brightness(DecodeData("sounds/music/qz_loop_good.ogg"));
    EXPECT_LT(bad * 10, normal);
    EXPECT_LT(normal * 1.5, good);
}
