#include "Effects.h"

#include "Instruments.h"

#include <algorithm>
#include <cmath>

namespace soundgen
{
namespace
{
double Time(size_t i)
{
    return static_cast<double>(i) / RATE;
}

// Reverb that rings on after the sound: the sound is lengthened first.
void ReverbWithTail(Stereo& sound, double roomSize, double damping, double wet)
{
    sound.Resize(sound.Frames() + Frames(0.4 + 1.6 * roomSize));
    AddReverb(sound, roomSize, damping, wet);
}

Stereo Centre(const Mono& voice, double gain = 1.0)
{
    Stereo out;
    MixIn(out, voice, 0, gain, 0.0);
    return out;
}

// A short click: a band of noise and a high blip, both gone within milliseconds.
Mono Click(double hz, double seconds, double noiseHz, Rng& rng)
{
    Mono out(Frames(seconds));
    Biquad band;
    band.Bandpass(noiseHz, 1.5);
    for (size_t i = 0; i < out.size(); ++i)
    {
        double t = Time(i);
        double decay = std::exp(-t * 6.0 / seconds);
        out[i] = static_cast<float>((0.7 * std::sin(2 * M_PI * hz * t) + 0.8 * band.Process(rng.Noise())) * decay);
    }
    return out;
}

// A bang: a burst of noise whose filter closes as it dies, with a low body.
Mono Bang(Rng& rng, double seconds, double brightness, double body)
{
    Mono out(Frames(seconds));
    Biquad filter;
    for (size_t i = 0; i < out.size(); ++i)
    {
        double t = Time(i);
        if (i % 64 == 0)
            filter.Lowpass(300 + brightness * 6000 * std::exp(-t * 8), 0.7);
        double decay = std::exp(-t * 5.0 / seconds * 1.5);
        double low = body * std::sin(2 * M_PI * (50 + 40 * std::exp(-t * 15)) * t) * std::exp(-t * 6);
        out[i] = static_cast<float>((filter.Process(rng.Noise()) * 1.5 + low) * decay);
    }
    return out;
}

// A rising whistle, as a rocket climbs.
Mono Whistle(Rng& rng, double seconds)
{
    Mono out(Frames(seconds));
    double phase = 0;
    Biquad air;
    air.Bandpass(3000, 2);
    for (size_t i = 0; i < out.size(); ++i)
    {
        double t = Time(i);
        phase += (1200 + 1600 * t / seconds) / RATE;
        double env = std::min(1.0, t / 0.05) * (1.0 - 0.5 * t / seconds);
        out[i] = static_cast<float>((0.3 * std::sin(2 * M_PI * phase) + 0.4 * air.Process(rng.Noise())) * env);
    }
    return out;
}

Stereo Firework(Rng& rng, int bangs, double loudness, bool crackle)
{
    Stereo mix;
    MixIn(mix, Whistle(rng, 0.7), 0, 0.25, rng.Range(-0.3, 0.3));
    size_t at = Frames(0.7);
    for (int b = 0; b < bangs; ++b)
    {
        MixIn(mix, Bang(rng, 1.2 * loudness, 0.6 + 0.3 * loudness, 0.6 * loudness), at, 0.8,
              bangs > 1 ? -0.4 + 0.4 * b : 0.0);
        at += Frames(rng.Range(0.25, 0.45));
    }
    if (crackle)
    {
        // Sparkles after the burst.
        for (int s = 0; s < 40; ++s)
            MixIn(mix, Click(rng.Range(2000, 5000), 0.02, rng.Range(3000, 8000), rng),
                  Frames(0.9 + rng.Range(0.0, 1.2)), rng.Range(0.1, 0.3), rng.Range(-0.8, 0.8));
    }
    return mix;
}

Stereo Firecracker(Rng& rng)
{
    Stereo mix;
    double t = 0;
    while (t < 1.6)
    {
        MixIn(mix, Bang(rng, 0.12, 1.0, 0.1), Frames(t), rng.Range(0.4, 0.8), rng.Range(-0.6, 0.6));
        t += rng.Range(0.03, 0.12);
    }
    return mix;
}

Stereo Whoosh(Rng& rng)
{
    double seconds = 0.9;
    Stereo out(Frames(seconds));
    Biquad band;
    for (size_t i = 0; i < out.Frames(); ++i)
    {
        double t = Time(i), x = t / seconds;
        if (i % 64 == 0)
            band.Bandpass(400 + 3000 * std::sin(M_PI * x), 1.2);
        double env = std::sin(M_PI * x);
        float v = static_cast<float>(band.Process(rng.Noise()) * env * env);
        // Passes from left to right.
        out.L[i] = v * static_cast<float>(std::cos(x * M_PI / 2));
        out.R[i] = v * static_cast<float>(std::sin(x * M_PI / 2));
    }
    return out;
}

Stereo Shutter(Rng& rng)
{
    Stereo mix;
    MixIn(mix, Click(1800, 0.03, 4000, rng), 0, 0.9, 0.0);
    MixIn(mix, Click(1200, 0.05, 2500, rng), Frames(0.09), 0.8, 0.0);
    Mono wind(Frames(0.09));
    Biquad band;
    band.Bandpass(6000, 1);
    for (size_t i = 0; i < wind.size(); ++i)
        wind[i] = static_cast<float>(band.Process(rng.Noise()) * 0.3);
    MixIn(mix, wind, Frames(0.01), 0.5, 0.0);
    return mix;
}

Stereo Explosion(Rng& rng)
{
    Stereo mix = Centre(Bang(rng, 2.5, 0.8, 1.2));
    // Debris settling afterwards.
    for (int d = 0; d < 25; ++d)
        MixIn(mix, Click(rng.Range(300, 1200), 0.04, rng.Range(500, 2500), rng), Frames(rng.Range(0.3, 2.0)),
              rng.Range(0.05, 0.2), rng.Range(-0.7, 0.7));
    ReverbWithTail(mix, 0.8, 0.5, 0.5);
    return mix;
}

Stereo Gunshot(Rng& rng)
{
    Mono crack(Frames(0.6));
    Biquad body;
    body.Lowpass(2500, 0.8);
    for (size_t i = 0; i < crack.size(); ++i)
    {
        double t = Time(i);
        double sharp = rng.Noise() * std::exp(-t * 200);
        double thud = body.Process(rng.Noise()) * std::exp(-t * 25);
        crack[i] = static_cast<float>(sharp + 1.4 * thud + 0.5 * std::sin(2 * M_PI * 120 * t) * std::exp(-t * 30));
    }
    Stereo mix = Centre(crack);
    mix.Resize(Frames(1.4));
    ReverbWithTail(mix, 0.75, 0.3, 0.6);
    return mix;
}

Stereo Fire(Rng& rng)
{
    double seconds = 3.0;
    Mono roar(Frames(seconds));
    Biquad low;
    low.Lowpass(500, 0.7);
    for (size_t i = 0; i < roar.size(); ++i)
        roar[i] = static_cast<float>(low.Process(rng.Noise()) * (0.7 + 0.3 * std::sin(2 * M_PI * 0.7 * Time(i))));
    Stereo mix;
    MixIn(mix, roar, 0, 0.8, 0.0);
    for (int c = 0; c < 70; ++c) // crackles
        MixIn(mix, Click(rng.Range(800, 3000), rng.Range(0.005, 0.02), rng.Range(1500, 6000), rng),
              Frames(rng.Range(0.0, seconds - 0.05)), rng.Range(0.1, 0.5), rng.Range(-0.6, 0.6));
    return mix;
}

Stereo Alarm()
{
    Mono out(Frames(2.0));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i)
    {
        double t = Time(i);
        double hz = std::fmod(t, 0.5) < 0.25 ? 880 : 660; // two tones, four times a second
        phase += hz / RATE;
        out[i] = static_cast<float>(0.5 * (std::sin(2 * M_PI * phase) + 0.3 * std::sin(6 * M_PI * phase)));
    }
    return Centre(out);
}

Stereo Thunder(Rng& rng)
{
    Stereo mix = Centre(Bang(rng, 3.5, 0.3, 1.0));
    for (int r = 0; r < 6; ++r) // rolling echoes
        MixIn(mix, Bang(rng, 1.5, 0.2, 0.6), Frames(0.4 + r * rng.Range(0.25, 0.5)), 0.5 / (1 + r), rng.Range(-0.8, 0.8));
    ReverbWithTail(mix, 0.9, 0.6, 0.5);
    return mix;
}

Stereo Horn()
{
    Mono out(Frames(2.5));
    Saw saw;
    Biquad filter;
    filter.Lowpass(400, 1.0);
    for (size_t i = 0; i < out.size(); ++i)
    {
        double t = Time(i);
        double env = std::min(1.0, t / 0.2) * std::min(1.0, (2.5 - t) / 0.5);
        out[i] = static_cast<float>(filter.Process(saw.Next(92.5)) * env);
    }
    Stereo mix = Centre(out);
    ReverbWithTail(mix, 0.9, 0.3, 0.5);
    return mix;
}

// Two notes a fourth or fifth apart, for any sound the recipes do not know.
Stereo Sting(Rng& rng)
{
    int root = 60 + rng.Int(7);
    int interval = rng.Int(2) ? 5 : 7;
    Stereo mix;
    MixIn(mix, KeysNote(NoteHz(root), 0.2), 0, 0.5, -0.2);
    MixIn(mix, KeysNote(NoteHz(root + interval), 0.5), Frames(0.15), 0.5, 0.2);
    ReverbWithTail(mix, 0.5, 0.5, 0.3);
    return mix;
}

// The security report's sting: a low drone under a ticking pulse, a minor-second rub that
// swells, and a dark chord to close, about three seconds in all.
Stereo IntelSting(Rng& rng)
{
    const double seconds = 2.2;
    Stereo mix;
    Mono drone(Frames(seconds));
    Saw low, fifth;
    Biquad filter;
    for (size_t i = 0; i < drone.size(); ++i)
    {
        const double t = Time(i);
        if (i % 64 == 0)
            filter.Lowpass(180 + 500 * t / seconds, 1.2);
        const double env = std::min(1.0, t / 0.6) * std::min(1.0, (seconds - t) / 0.5);
        drone[i] = static_cast<float>(filter.Process(0.6f * low.Next(NoteHz(33)) + 0.4f * fifth.Next(NoteHz(40))) * env);
    }
    MixIn(mix, drone, 0, 0.8, 0.0);
    // The pulse: short high ticks four times a second, passing between the sides.
    for (int k = 0; k < 9; ++k)
        MixIn(mix, Click(k % 2 ? 1760 : 1320, 0.03, 5000, rng), Frames(0.1 + 0.25 * k), 0.35 - 0.02 * k,
              k % 2 ? 0.5 : -0.5);
    // Two keys a semitone apart, entering one after the other.
    MixIn(mix, KeysNote(NoteHz(63), 1.2), Frames(0.5), 0.3, -0.3);
    MixIn(mix, KeysNote(NoteHz(64), 1.0), Frames(0.9), 0.3, 0.3);
    // The closing chord: low, minor, with a tritone on top.
    for (int note : {45, 48, 51, 57})
        MixIn(mix, PadNote(NoteHz(note), 0.5, 0.4), Frames(1.4), 0.22, (note - 51) / 12.0);
    ReverbWithTail(mix, 0.2, 0.5, 0.35);
    return mix;
}

// The election count: a clock ticking in eighths over a heartbeat drum and a low drone that
// rubs a semitone, 16 beats at 100 a minute (9.6 seconds), folded so that it loops. Every
// held tone makes whole cycles in the loop, so nothing steps where it wraps.
Stereo VoteCount(Rng& rng)
{
    const double beat = 0.6;
    const int beats = 16;
    const double seconds = beat * beats;
    const size_t loop = Frames(seconds);
    Stereo mix(loop);
    // Frequencies that fit the loop a whole number of times, near A1, B-flat 1 and E2.
    auto fitted = [&](int cycles) { return cycles / seconds; };
    Mono drone(loop);
    Saw root, rub, fifth;
    Biquad filter;
    filter.Lowpass(240, 1.1);
    // Run once round the loop before keeping anything, so that the filter has settled where
    // the loop wraps.
    for (size_t i = 0; i < 2 * loop; ++i)
    {
        const double t = Time(i % loop);
        // The rub breathes in and out twice a loop.
        const double breath = 0.5 - 0.5 * std::cos(2 * M_PI * 2 * t / seconds);
        const float raw = 0.55f * root.Next(fitted(528)) + 0.3f * static_cast<float>(breath) * rub.Next(fitted(560)) +
                          0.25f * fifth.Next(fitted(792));
        const float out = filter.Process(raw);
        if (i >= loop)
            drone[i - loop] = out;
    }
    MixIn(mix, drone, 0, 0.55, 0.0);
    // A tremolo string an octave above, pulsing in sixteenths.
    Mono pulse(loop);
    for (size_t i = 0; i < loop; ++i)
    {
        const double t = Time(i);
        const double step = std::fmod(t, beat / 4) / (beat / 4);
        const double gate = std::exp(-step * 4.0);
        pulse[i] = static_cast<float>(std::sin(2 * M_PI * fitted(2112) * t) * gate);
    }
    MixIn(mix, pulse, 0, 0.07, 0.25);
    for (int b = 0; b < beats; ++b)
    {
        // A little after the beat, so that the wrap falls inside what rings on, not on an onset.
        const double at = b * beat + 0.04;
        // The heartbeat: a strong beat and a softer one just after, every other beat.
        if (b % 2 == 0)
        {
            MixIn(mix, Drum(55, 9, rng), Frames(at), 0.75, 0.0);
            MixIn(mix, Drum(52, 11, rng), Frames(at + 0.2), 0.45, 0.0);
        }
        // The clock: tick and tock between the sides.
        for (int e = 0; e < 2; ++e)
            MixIn(mix, Click(e ? 1500 : 1900, 0.03, e ? 3000 : 4200, rng), Frames(at + e * beat / 2),
                  b % 4 == 0 && e == 0 ? 0.5 : 0.32, e ? 0.35 : -0.35);
    }
    FoldTail(mix, loop);
    return mix;
}

// One voice of a crowd: a throat's buzz through a vowel's two formants, gliding from one
// pitch to another under a swell.
Mono CrowdVoice(Rng& rng, double fromHz, double toHz, double seconds, double formant1, double formant2)
{
    Mono out(Frames(seconds));
    Saw throat;
    Biquad f1, f2, soft;
    f1.Bandpass(formant1 * rng.Range(0.9, 1.1), 5);
    f2.Bandpass(formant2 * rng.Range(0.9, 1.1), 7);
    soft.Lowpass(3500, 0.7);
    const double wobble = rng.Range(4.5, 6.5);
    for (size_t i = 0; i < out.size(); ++i)
    {
        const double t = Time(i), x = t / seconds;
        const double hz = (fromHz + (toHz - fromHz) * x) * (1.0 + 0.012 * std::sin(2 * M_PI * wobble * t));
        const double env = std::min(1.0, t / 0.12) * std::min(1.0, (seconds - t) / 0.35);
        const float source = soft.Process(throat.Next(hz) + 0.15f * rng.Noise());
        out[i] = static_cast<float>((1.2 * f1.Process(source) + 0.8 * f2.Process(source)) * env);
    }
    return out;
}

// A murmur of many mouths: noise through a speech band, rising and falling with the crowd.
Mono Murmur(Rng& rng, double seconds, double lowHz, double highHz)
{
    Mono out(Frames(seconds));
    Biquad low, high;
    low.Highpass(lowHz, 0.7);
    high.Lowpass(highHz, 0.7);
    for (size_t i = 0; i < out.size(); ++i)
    {
        const double t = Time(i);
        const double env = std::min(1.0, t / 0.3) * std::min(1.0, (seconds - t) / 0.8) *
                           (0.8 + 0.2 * std::sin(2 * M_PI * 3.1 * t) * std::sin(2 * M_PI * 0.7 * t));
        out[i] = static_cast<float>(high.Process(low.Process(rng.Noise())) * env);
    }
    return out;
}

// A disappointed crowd: low "boo"s sagging in pitch, in two waves, over a grumbling murmur.
Stereo CrowdBoo(Rng& rng)
{
    Stereo mix;
    MixIn(mix, Murmur(rng, 3.8, 200, 900), 0, 0.35, 0.0);
    for (int v = 0; v < 34; ++v)
    {
        const double start = v < 22 ? rng.Range(0.0, 0.6) : rng.Range(1.6, 2.2);
        const double hz = rng.Range(95, 175);
        const double length = rng.Range(1.1, 1.7);
        MixIn(mix, CrowdVoice(rng, hz * 1.08, hz * 0.82, length, 330, 820), Frames(start), rng.Range(0.25, 0.45),
              rng.Range(-0.8, 0.8));
    }
    ReverbWithTail(mix, 0.6, 0.5, 0.45);
    return mix;
}

// A crowd's whistle: a quick slide up and a longer fall.
Mono CrowdWhistle(Rng& rng)
{
    const double length = rng.Range(0.45, 0.8), top = rng.Range(2300, 3100);
    Mono whistle(Frames(length));
    double phase = 0;
    for (size_t i = 0; i < whistle.size(); ++i)
    {
        const double t = Time(i), x = t / length;
        phase += (x < 0.2 ? top * (0.75 + 1.25 * x) : top * (1.0 - 0.2 * (x - 0.2))) / RATE;
        const double env = std::min(1.0, t / 0.03) * std::min(1.0, (length - t) / 0.1);
        whistle[i] = static_cast<float>(std::sin(2 * M_PI * phase) * env);
    }
    return whistle;
}

// A cheering crowd: bright rising shouts, applause and a few whistles.
Stereo CrowdCheer(Rng& rng)
{
    const double seconds = 3.9;
    Stereo mix;
    MixIn(mix, Murmur(rng, seconds, 400, 3000), 0, 0.3, 0.0);
    for (int v = 0; v < 40; ++v)
    {
        const double start = rng.Range(0.0, seconds - 1.4);
        const double hz = rng.Range(190, 380);
        MixIn(mix, CrowdVoice(rng, hz * 0.9, hz * 1.2, rng.Range(0.5, 1.2), 760, 1250), Frames(start),
              rng.Range(0.15, 0.35), rng.Range(-0.9, 0.9));
    }
    // Applause: many short hand claps, thinning towards the end.
    for (int c = 0; c < 700; ++c)
    {
        const double at = seconds * (1.0 - std::sqrt(rng.Uniform())) * 0.97;
        MixIn(mix, Click(rng.Range(700, 1400), rng.Range(0.012, 0.03), rng.Range(900, 2600), rng), Frames(at),
              rng.Range(0.08, 0.22), rng.Range(-1.0, 1.0));
    }
    // Whistles: a quick slide up and a longer fall.
    for (int w = 0; w < 4; ++w)
    {
        const Mono whistle = CrowdWhistle(rng);
        MixIn(mix, whistle, Frames(rng.Range(0.2, seconds - 1.0)), 0.12, rng.Range(-0.7, 0.7));
    }
    ReverbWithTail(mix, 0.6, 0.5, 0.4);
    return mix;
}

// A speech's crowd lasts a little longer than the speech's twenty seconds, since it is not
// looped and its volume is still followed when the speech ends.
constexpr double SPEECH_CROWD_SECONDS = 22.0;

// Fades a long take in and out, so that a crowd starts and ends without a click.
void FadeEnds(Stereo& mix, double in, double out)
{
    const size_t frames = mix.Frames();
    for (size_t i = 0; i < frames; ++i)
    {
        const double t = Time(i), left = Time(frames - i);
        const double g = std::min(1.0, t / in) * std::min(1.0, left / out);
        mix.L[i] = static_cast<float>(mix.L[i] * g);
        mix.R[i] = static_cast<float>(mix.R[i] * g);
    }
}

// A hall that disapproves for the whole speech: a grumbling murmur and overlapping low boos.
Stereo SpeechBoo(Rng& rng)
{
    const double seconds = SPEECH_CROWD_SECONDS;
    Stereo mix;
    MixIn(mix, Murmur(rng, seconds, 180, 850), 0, 0.4, 0.0);
    for (int v = 0; v < 190; ++v)
    {
        const double length = rng.Range(1.0, 1.9);
        const double start = rng.Range(0.0, seconds - length);
        const double hz = rng.Range(90, 180);
        MixIn(mix, CrowdVoice(rng, hz * 1.06, hz * 0.8, length, 330, 820), Frames(start), rng.Range(0.18, 0.34),
              rng.Range(-0.85, 0.85));
    }
    mix.Resize(Frames(seconds));
    FadeEnds(mix, 0.3, 0.8);
    return mix;
}

// Steady applause: thousands of hand claps spread evenly over the take, each from a place of
// its own in the hall.
Stereo SpeechApplause(Rng& rng)
{
    const double seconds = SPEECH_CROWD_SECONDS;
    Stereo mix;
    MixIn(mix, Murmur(rng, seconds, 600, 4000), 0, 0.12, 0.0);
    for (int c = 0; c < 3300; ++c)
    {
        const double at = rng.Range(0.0, seconds - 0.05);
        MixIn(mix, Click(rng.Range(650, 1500), rng.Range(0.012, 0.03), rng.Range(900, 2800), rng), Frames(at),
              rng.Range(0.07, 0.2), rng.Range(-1.0, 1.0));
    }
    mix.Resize(Frames(seconds));
    FadeEnds(mix, 0.3, 0.8);
    return mix;
}

// A delighted hall: bright rising shouts, claps and whistles throughout.
Stereo SpeechCheer(Rng& rng)
{
    const double seconds = SPEECH_CROWD_SECONDS;
    Stereo mix;
    MixIn(mix, Murmur(rng, seconds, 400, 3000), 0, 0.3, 0.0);
    for (int v = 0; v < 200; ++v)
    {
        const double length = rng.Range(0.5, 1.2);
        const double start = rng.Range(0.0, seconds - length);
        const double hz = rng.Range(190, 380);
        MixIn(mix, CrowdVoice(rng, hz * 0.9, hz * 1.2, length, 760, 1250), Frames(start), rng.Range(0.12, 0.3),
              rng.Range(-0.9, 0.9));
    }
    for (int c = 0; c < 1500; ++c)
    {
        const double at = rng.Range(0.0, seconds - 0.05);
        MixIn(mix, Click(rng.Range(700, 1400), rng.Range(0.012, 0.03), rng.Range(900, 2600), rng), Frames(at),
              rng.Range(0.06, 0.16), rng.Range(-1.0, 1.0));
    }
    for (int w = 0; w < 14; ++w)
    {
        const Mono whistle = CrowdWhistle(rng);
        MixIn(mix, whistle, Frames(rng.Range(0.2, seconds - 1.0)), 0.1, rng.Range(-0.7, 0.7));
    }
    mix.Resize(Frames(seconds));
    FadeEnds(mix, 0.3, 0.8);
    return mix;
}

// Polite applause after a spin that worked: a warm murmur and steady clapping that swells and
// fades, without the shouts of an election win.
Stereo Applause(Rng& rng)
{
    const double seconds = 3.2;
    Stereo mix;
    MixIn(mix, Murmur(rng, seconds, 300, 1800), 0, 0.2, 0.0);
    for (int c = 0; c < 900; ++c)
    {
        const double at = seconds * std::sin(M_PI * 0.5 * rng.Uniform()) * 0.95;
        MixIn(mix, Click(rng.Range(600, 1300), rng.Range(0.015, 0.035), rng.Range(800, 2400), rng), Frames(at),
              rng.Range(0.08, 0.2), rng.Range(-1.0, 1.0));
    }
    ReverbWithTail(mix, 0.55, 0.5, 0.35);
    return mix;
}

bool Has(const std::string& name, const char* word)
{
    return name.find(word) != std::string::npos;
}
} // namespace

Stereo MakeEffect(const std::string& name)
{
    Rng rng(SeedOf(name));
    Stereo out;
    if (name == "qz_gui_click.ogg")
        out = Centre(Click(2200, 0.035, 3500, rng), 0.8);
    else if (name == "qz_mouseover.ogg")
        out = Centre(Click(3400, 0.02, 6000, rng), 0.4);
    else if (name == "qz_heavy_click.ogg")
    {
        out = Centre(Click(900, 0.05, 2000, rng), 0.7);
        MixIn(out, Kick(1.0), 0, 0.6, 0.0);
        out.Resize(Frames(0.18));
    }
    else if (name == "qz_gui_scroll.ogg")
        out = Centre(Click(2800, 0.012, 5000, rng), 0.5);
    else if (name == "qz_transition.ogg")
        out = Whoosh(rng);
    else if (name == "qz_screenshot.ogg")
        out = Shutter(rng);
    else if (name == "qz_firework_1.ogg")
        out = Firework(rng, 1, 1.0, true);
    else if (name == "qz_firework_3bangs.ogg")
        out = Firework(rng, 3, 0.9, false);
    else if (name == "qz_firework_loudbang.ogg")
        out = Firework(rng, 1, 1.6, false);
    else if (name == "qz_firework_firecracker.ogg")
        out = Firecracker(rng);
    else if (name == "qz_intel.ogg")
        out = IntelSting(rng);
    else if (name == "qz_votecount.ogg")
        out = VoteCount(rng);
    else if (name == "qz_crowd_angry_2.ogg")
        out = CrowdBoo(rng);
    else if (name == "qz_crowd_cheer.ogg")
        out = CrowdCheer(rng);
    else if (name == "speech_boo.ogg")
        out = SpeechBoo(rng);
    else if (name == "speech_applause.ogg")
        out = SpeechApplause(rng);
    else if (name == "speech_cheer.ogg")
        out = SpeechCheer(rng);
    else if (name == "qz_boo.ogg")
        out = CrowdBoo(rng);
    else if (name == "qz_crowd_applause.ogg")
        out = Applause(rng);
    else if (Has(name, "explosion") || Has(name, "bomb") || Has(name, "blast"))
        out = Explosion(rng);
    else if (Has(name, "gun") || Has(name, "shot"))
        out = Gunshot(rng);
    else if (Has(name, "fire") || Has(name, "arson"))
        out = Fire(rng);
    else if (Has(name, "alarm") || Has(name, "siren"))
        out = Alarm();
    else if (Has(name, "thunder") || Has(name, "storm"))
        out = Thunder(rng);
    else if (Has(name, "horn"))
        out = Horn();
    else
        out = Sting(rng);
    if (Has(name, "firework"))
        ReverbWithTail(out, 0.8, 0.4, 0.5);
    if (name != "qz_votecount.ogg") // a loop: a fade would be heard at every wrap
        FadeEdges(out, 0.001, 0.01);
    Normalise(out, Has(name, "mouseover") || Has(name, "scroll") ? 0.5 : 0.85);
    return out;
}
} // namespace soundgen
