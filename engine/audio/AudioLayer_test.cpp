// Each test sets up OpenAL Soft's output for its own process (CTest runs them one by one), since
// the library reads its settings once per process.
#include "AudioLayer.h"

#include "AudioInspect.h"
#include "AudioTestSupport.h"
#include "GClock.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace testsupport;

namespace
{
cOAL_Init_Params GameParams()
{
    cOAL_Init_Params params;
    params.OutputFreq = 44100;
    params.NumSources = 32;
    params.StreamBufferSize = 131072;
    params.StreamBufferCount = 4;
    return params;
}

cOAL_Sample* LoadSample(const std::string& bytes)
{
    return OAL_Sample_LoadFromBuffer(bytes.data(), bytes.size(), 0);
}

class AudioLayer : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        UseNullAudio();
        cOAL_Init_Params params = GameParams();
        ASSERT_TRUE(OAL_Init(params));
    }
    void TearDown() override { OAL_Close(); }
};
} // namespace

TEST_F(AudioLayer, SampleLifeAndIds)
{
    EXPECT_GE(OAL_Info_GetMajorVersion(), 1);
    EXPECT_FALSE(OAL_Info_GetDeviceName().empty());
    EXPECT_FALSE(OAL_Info_GetVendorName().empty());

    cOAL_Sample* beep = LoadSample(ToneWav(0.15));
    ASSERT_TRUE(beep);
    // Started paused: it holds its source until it is let go and has ended.
    int id = OAL_Sample_Play(OAL_FREE, beep, 1.0f, true, 10);
    ASSERT_GE(id, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(OAL_Source_IsPlaying(id));
    // Let go with the mixing held, it cannot have ended yet however slow the machine.
    HoldMixing(true);
    OAL_Source_SetPaused(id, false);
    EXPECT_TRUE(OAL_Source_IsPlaying(id));
    HoldMixing(false);
    EXPECT_TRUE(WaitUntil([&] { return !OAL_Source_IsPlaying(id); }));

    // Stopping ends it at once; an id whose source has moved on finds nothing.
    int second = OAL_Sample_Play(OAL_FREE, beep, 1.0f, false, 10);
    ASSERT_GE(second, 0);
    OAL_Source_Stop(second);
    EXPECT_FALSE(OAL_Source_IsPlaying(second));
    int third = OAL_Sample_Play(second, beep, 1.0f, true, 10);
    ASSERT_GE(third, 0);
    EXPECT_NE(third, second);
    OAL_Source_Stop(second);
    EXPECT_TRUE(OAL_Source_IsPlaying(third));
    for (int bad : {-1, -3, 1 << 30})
        EXPECT_FALSE(OAL_Source_IsPlaying(bad));

    // Unloading a sample that plays stops it first.
    OAL_Sample_Unload(beep);
    EXPECT_FALSE(OAL_Source_IsPlaying(third));
    EXPECT_FALSE(LoadSample("not a sound"));
}

// On the fixed clock a sample's end follows that clock, not OpenAL's real-time mixing: it plays
// until its length has passed on the clock, a pause stops its time, a loop goes on, and a loop
// let go ends with its pass. A sample started on the real clock is OpenAL's to end.
TEST_F(AudioLayer, OnTheFixedClockASampleEndsByThatClock)
{
    GClock::SetFixed(true);
    cOAL_Sample* beep = LoadSample(ToneWav(0.15));
    ASSERT_TRUE(beep);
    int id = OAL_Sample_Play(OAL_FREE, beep, 1.0f, false, 10);
    ASSERT_GE(id, 0);
    OAL_SourceState state;
    EXPECT_TRUE(WaitUntil([&] { return OAL_Inspect_Source(id, state) && !state.BPlaying; }));
    EXPECT_TRUE(OAL_Source_IsPlaying(id)) << "mixed through, but the clock has not moved";
    GClock::Advance(100);
    EXPECT_TRUE(OAL_Source_IsPlaying(id));
    OAL_Source_SetPaused(id, true);
    GClock::Advance(1000);
    OAL_Source_SetPaused(id, false);
    GClock::Advance(40);
    EXPECT_TRUE(OAL_Source_IsPlaying(id));
    GClock::Advance(20);
    EXPECT_FALSE(OAL_Source_IsPlaying(id));

    // Started paused, its time begins when it is let go; 1000 ms is 100 ms into its 7th pass.
    int looped = OAL_Sample_Play(OAL_FREE, beep, 1.0f, true, 10);
    OAL_Source_SetLoop(looped, true);
    GClock::Advance(1000);
    OAL_Source_SetPaused(looped, false);
    GClock::Advance(1000);
    EXPECT_TRUE(OAL_Source_IsPlaying(looped));
    OAL_Source_SetLoop(looped, false);
    GClock::Advance(40);
    EXPECT_TRUE(OAL_Source_IsPlaying(looped));
    GClock::Advance(20);
    EXPECT_FALSE(OAL_Source_IsPlaying(looped));

    GClock::SetFixed(false);
    int real = OAL_Sample_Play(OAL_FREE, beep, 1.0f, false, 10);
    GClock::SetFixed(true);
    EXPECT_TRUE(WaitUntil([&] { return !OAL_Source_IsPlaying(real); }));
    GClock::SetFixed(false);
    OAL_Sample_Unload(beep);
}

// With every source busy the oldest sound of the lowest priority gives way; the music never does.
// On the fixed clock and with the music looping, nothing ends by itself however long the test
// takes.
TEST_F(AudioLayer, FullPoolTakesOverOldestOfLowestPriority)
{
    GClock::SetFixed(true);
    TempFolder folder;
    WriteFile(folder / "music.wav", ToneWav(5.0, 220, 2));
    cOAL_Stream* music = OAL_Stream_Load(folder / "music.wav", 0);
    ASSERT_TRUE(music);
    int musicId = OAL_Stream_Play(OAL_FREE, music, 1.0f, false);
    ASSERT_GE(musicId, 0);
    OAL_Source_SetLoop(musicId, true);

    cOAL_Sample* hum = LoadSample(ToneWav(5.0));
    std::vector<int> ids;
    for (int i = 0; i < 30; ++i)
        ids.push_back(OAL_Sample_Play(OAL_FREE, hum, 1.0f, false, 10));
    int minor = OAL_Sample_Play(OAL_FREE, hum, 1.0f, false, 5); // the newest, but the least
    ASSERT_GE(minor, 0);
    for (int id : ids)
        ASSERT_GE(id, 0);

    int taker = OAL_Sample_Play(OAL_FREE, hum, 1.0f, false, 10);
    ASSERT_GE(taker, 0);
    EXPECT_FALSE(OAL_Source_IsPlaying(minor));
    EXPECT_TRUE(OAL_Source_IsPlaying(ids[0]));

    for (int i = 0; i < 31; ++i)
        ASSERT_GE(OAL_Sample_Play(OAL_FREE, hum, 1.0f, false, 10), 0);
    EXPECT_FALSE(OAL_Source_IsPlaying(ids[0]));
    EXPECT_FALSE(OAL_Source_IsPlaying(taker));
    EXPECT_TRUE(OAL_Source_IsPlaying(musicId));

    OAL_Sample_Unload(hum);
    OAL_Stream_Unload(music);
    GClock::SetFixed(false);
}

// Streams: a short one ends, a looping one goes on past its end and both can be stopped; a
// track started again on its source id keeps that source; closing joins the refilling thread.
TEST_F(AudioLayer, StreamsEndLoopAndStop)
{
    TempFolder folder;
    WriteFile(folder / "short.wav", ToneWav(0.3, 220, 2));
    WriteFile(folder / "tone.wav", ToneWav(0.5, 440, 2));
    ASSERT_TRUE(testsupport::Run("oggenc -Q -o " + (folder / "short.ogg") + " " + (folder / "tone.wav")));
    EXPECT_FALSE(OAL_Stream_Load(folder / "missing.ogg", 0));

    for (const char* name : {"short.wav", "short.ogg"})
    {
        SCOPED_TRACE(name);
        cOAL_Stream* once = OAL_Stream_Load(folder / name, 0);
        cOAL_Stream* looped = OAL_Stream_Load(folder / name, 0);
        ASSERT_TRUE(once && looped);
        int onceId = OAL_Stream_Play(OAL_FREE, once, 1.0f, true);
        OAL_Source_SetPaused(onceId, false);
        int loopId = OAL_Stream_Play(OAL_FREE, looped, 1.0f, true);
        OAL_Source_SetLoop(loopId, true);
        OAL_Source_SetPaused(loopId, false);
        EXPECT_TRUE(WaitUntil([&] { return !OAL_Source_IsPlaying(onceId); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        EXPECT_TRUE(OAL_Source_IsPlaying(loopId));

        OAL_Source_Stop(loopId);
        EXPECT_FALSE(OAL_Source_IsPlaying(loopId));
        HoldMixing(true); // the short track cannot end before it is looked at
        int again = OAL_Stream_Play(loopId, looped, 1.0f, false);
        EXPECT_EQ(again & 0xff, loopId & 0xff);
        EXPECT_TRUE(OAL_Source_IsPlaying(again));
        HoldMixing(false);
        OAL_Stream_Unload(looped);
        EXPECT_FALSE(OAL_Source_IsPlaying(again));
        OAL_Stream_Unload(once);
    }

    cOAL_Stream* playing = OAL_Stream_Load(folder / "short.ogg", 0);
    int id = OAL_Stream_Play(OAL_FREE, playing, 1.0f, false);
    OAL_Source_SetLoop(id, true);
    OAL_Close();
    EXPECT_FALSE(OAL_Source_IsPlaying(id));
    OAL_Stream_Unload(playing);
}

// Without a device every call returns at once and nothing plays; decoding still reports.
TEST(AudioLayerNoDevice, EveryCallReturns)
{
    setenv("ALSOFT_DRIVERS", "nosuchoutput", 1);
    cOAL_Init_Params params = GameParams();
    ASSERT_FALSE(OAL_Init(params));
    EXPECT_EQ(OAL_Info_GetMajorVersion(), 0);
    EXPECT_EQ(OAL_Info_GetDeviceName(), "");
    OAL_Listener_SetMasterVolume(0.75f);
    const float zero[3] = {0, 0, 0}, forward[3] = {0, 0, 1}, up[3] = {0, 1, 0};
    OAL_Listener_SetAttributes(nullptr, zero, forward, up);
    cOAL_Sample* beep = LoadSample(ToneWav(0.1));
    ASSERT_TRUE(beep);
    int id = OAL_Sample_Play(OAL_FREE, beep, 1.0f, true, 10);
    EXPECT_EQ(id, -1);
    OAL_Source_SetPosition(id, zero);
    OAL_Source_SetMinMaxDistance(id, 180, 1e30f);
    OAL_Source_SetPaused(id, false);
    OAL_Source_SetGain(id, 1);
    OAL_Source_SetLoop(id, true);
    OAL_Source_Stop(id);
    EXPECT_FALSE(OAL_Source_IsPlaying(id));
    OAL_Sample_Unload(beep);
    TempFolder folder;
    WriteFile(folder / "t.wav", ToneWav(0.1));
    cOAL_Stream* stream = OAL_Stream_Load(folder / "t.wav", 0);
    EXPECT_EQ(OAL_Stream_Play(OAL_FREE, stream, 1, false), -1);
    OAL_Stream_Unload(stream);
    OAL_Close();
}

// The wave writer hears a sound at negative x on the left of a listener facing (0, 0, 1).
TEST(AudioLayerHeard, NegativeXIsOnTheLeft)
{
    TempFolder folder;
    std::string heard = UseWaveWriter(folder);
    cOAL_Init_Params params = GameParams();
    ASSERT_TRUE(OAL_Init(params));
    const float zero[3] = {0, 0, 0}, forward[3] = {0, 0, 1}, up[3] = {0, 1, 0};
    OAL_Listener_SetAttributes(nullptr, zero, forward, up);
    cOAL_Sample* beep = LoadSample(ToneWav(0.4, 440, 1, 44100, 0.8));
    int id = OAL_Sample_Play(OAL_FREE, beep, 1.0f, true, 10);
    const float left[3] = {-10, 0, 0};
    OAL_Source_SetPosition(id, left);
    OAL_Source_SetMinMaxDistance(id, 180, 3.4e38f);
    OAL_Source_SetPaused(id, false);
    EXPECT_TRUE(WaitUntil([&] { return !OAL_Source_IsPlaying(id); }));
    OAL_Sample_Unload(beep);
    OAL_Close();

    std::string bytes = ReadFile(heard);
    PcmSound sound;
    std::string error;
    ASSERT_TRUE(DecodeSound(bytes.data(), bytes.size(), 0, sound, error)) << error;
    ASSERT_EQ(sound.Channels, 2);
    // Over the hundredths where it is heard (the recording's length is real time, so the whole
    // of it would weigh the beep by the machine's speed).
    double leftPower = 0, rightPower = 0;
    size_t stretches = 0;
    for (const std::vector<double>& level : StretchLevels(sound.Samples, 2, size_t(sound.Frequency / 100)))
    {
        if (std::max(level[0], level[1]) < 100)
            continue;
        leftPower += level[0] * level[0];
        rightPower += level[1] * level[1];
        ++stretches;
    }
    EXPECT_GE(stretches, 30u) << "the 400 ms beep";
    EXPECT_GT(leftPower, 9 * rightPower) << leftPower << " / " << rightPower;
}
