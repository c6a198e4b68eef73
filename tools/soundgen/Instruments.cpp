/*
 * Renders single notes and drum hits sample by sample, each into a new mono buffer that the caller
 * places in a mix. The pitched notes take the buffer's length from their envelope, so a note
 * outlasts or fills it as the envelope decides; the drums and the swell set their own length and
 * decay. Filters and phases are local, so notes share no state except the caller's Rng.
 * ComposeLoop draws its melody from the same Rng after the drums, so changing how many noise
 * samples a drum takes also changes the tune.
 */
#include "Instruments.h"

#include <cmath>

namespace soundgen
{
namespace
{
// Phase counts cycles, not radians, and only its fraction matters: 2.25 gives p = 0.25 and an
// output of 0.
float Triangle(double phase)
{
    double p = phase - std::floor(phase);
    return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
}
} // namespace

Mono PadNote(double hz, double held, double brightness)
{
    Adsr env{0.35, 0.6, 0.75, 1.2};
    Mono out(Frames(env.Length(held)));
    Saw a, b;
    b.Phase = 0.37;
    Biquad filter;
    filter.Lowpass(hz * (2.0 + 4.0 * brightness), 0.7);
    for (size_t i = 0; i < out.size(); ++i)
    {
        double t = static_cast<double>(i) / RATE;
        // The detuning makes the saws beat at 0.006 of the pitch, about 1.3 times a second at 220
        // Hz.
        float raw = 0.5f * (a.Next(hz * 1.003) + b.Next(hz * 0.997));
        out[i] = static_cast<float>(filter.Process(raw) * env.At(t, held));
    }
    return out;
}

Mono KeysNote(double hz, double held)
{
    Adsr env{0.004, 0.9, 0.25, 0.5};
    Mono out(Frames(env.Length(held)));
    for (size_t i = 0; i < out.size(); ++i)
    {
        double t = static_cast<double>(i) / RATE;
        // The index falls from 1.6 to about 0.59 after 0.2 seconds, so the strike is bright and
        // the ring nears a plain sine.
        double index = 1.6 * std::exp(-t * 5.0);
        double modulator = std::sin(2 * M_PI * hz * 2.0 * t);
        double value = std::sin(2 * M_PI * hz * t + index * modulator);
        out[i] = static_cast<float>(value * env.At(t, held));
    }
    return out;
}

Mono LeadNote(double hz, double held)
{
    Adsr env{0.08, 0.3, 0.8, 0.4};
    Mono out(Frames(env.Length(held)));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i)
    {
        double t = static_cast<double>(i) / RATE;
        // Vibrato grows in after the attack.
        double vibrato = 1.0 + 0.004 * std::min(1.0, t / 0.4) * std::sin(2 * M_PI * 5.2 * t);
        // The pitch moves, so phase is summed step by step; multiplying the current pitch by t
        // would make the vibrato deepen as the note goes on.
        phase += hz * vibrato / RATE;
        out[i] = static_cast<float>((0.8 * Triangle(phase) + 0.2 * std::sin(2 * M_PI * phase)) * env.At(t, held));
    }
    return out;
}

Mono BassNote(double hz, double held)
{
    Adsr env{0.008, 0.25, 0.6, 0.12};
    Mono out(Frames(env.Length(held)));
    Saw saw;
    Biquad filter;
    filter.Lowpass(hz * 3.0, 0.8);
    for (size_t i = 0; i < out.size(); ++i)
    {
        double t = static_cast<double>(i) / RATE;
        // The sine carries the fundamental, and the filtered saw adds a few overtones.
        double value = 0.75 * std::sin(2 * M_PI * hz * t) + 0.35 * filter.Process(saw.Next(hz));
        out[i] = static_cast<float>(value * env.At(t, held));
    }
    return out;
}

Mono BrassNote(double hz, double held)
{
    Adsr env{0.04, 0.2, 0.8, 0.35};
    Mono out(Frames(env.Length(held)));
    Saw a, b;
    b.Phase = 0.5;
    Biquad filter;
    for (size_t i = 0; i < out.size(); ++i)
    {
        double t = static_cast<double>(i) / RATE;
        // Runs at sample 0 too, so the filter is set before its first use. The cutoff starts at 3
        // times the pitch, peaks near 7.1 times at 0.05 seconds and sinks back to 3.
        if (i % 32 == 0) // the filter opens with the attack, then settles
            filter.Lowpass(hz * (1.5 + 5.0 * std::exp(-t * 4.0) * std::min(1.0, t / 0.05) + 1.5), 1.2);
        float raw = 0.5f * (a.Next(hz) + b.Next(hz * 1.002));
        out[i] = static_cast<float>(filter.Process(raw) * env.At(t, held));
    }
    return out;
}

Mono Kick(double weight)
{
    Mono out(Frames(0.35));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i)
    {
        double t = static_cast<double>(i) / RATE;
        double hz = 45 + 90 * std::exp(-t * 30);
        phase += hz / RATE;
        // More weight rings longer: 0.5 decays at rate 10, 1.0 at 8. Weight must stay below 3, or
        // the hit no longer dies away.
        out[i] = static_cast<float>(std::sin(2 * M_PI * phase) * std::exp(-t * (12 - 4 * weight)));
    }
    return out;
}

Mono Snare(Rng& rng)
{
    Mono out(Frames(0.25));
    Biquad filter;
    filter.Bandpass(1900, 0.8);
    for (size_t i = 0; i < out.size(); ++i)
    {
        double t = static_cast<double>(i) / RATE;
        double noise = filter.Process(rng.Noise()) * std::exp(-t * 18);
        double tone = std::sin(2 * M_PI * 185 * t) * std::exp(-t * 30);
        out[i] = static_cast<float>(1.6 * noise + 0.5 * tone);
    }
    return out;
}

Mono Hat(Rng& rng, bool open)
{
    Mono out(Frames(open ? 0.3 : 0.06));
    Biquad filter;
    filter.Highpass(7500, 0.7);
    double decay = open ? 12 : 70;
    for (size_t i = 0; i < out.size(); ++i)
    {
        double t = static_cast<double>(i) / RATE;
        out[i] = static_cast<float>(filter.Process(rng.Noise()) * std::exp(-t * decay));
    }
    return out;
}

Mono Drum(double hz, double decay, Rng& rng)
{
    // Six decay times bring the body down to about 0.25%: a decay of 9 gives 0.67 seconds. The cap
    // applies below a decay of 2.
    Mono out(Frames(std::min(3.0, 6.0 / decay)));
    Biquad thump;
    thump.Lowpass(400, 0.7);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i)
    {
        double t = static_cast<double>(i) / RATE;
        phase += hz * (1.0 + 0.3 * std::exp(-t * 20)) / RATE;
        double body = std::sin(2 * M_PI * phase) * std::exp(-t * decay);
        double hit = thump.Process(rng.Noise()) * std::exp(-t * 40);
        out[i] = static_cast<float>(body + 0.6 * hit);
    }
    return out;
}

Mono Swell(Rng& rng, double seconds)
{
    Mono out(Frames(seconds + 1.5));
    Biquad filter;
    filter.Highpass(5000, 0.6);
    for (size_t i = 0; i < out.size(); ++i)
    {
        double t = static_cast<double>(i) / RATE;
        // Peaks exactly at `seconds`, which lets ComposeWin time the crest to its last chord. With
        // zero seconds the division is never reached.
        double env = t < seconds ? std::pow(t / seconds, 2.0) : std::exp(-(t - seconds) * 3);
        out[i] = static_cast<float>(filter.Process(rng.Noise()) * env);
    }
    return out;
}
} // namespace soundgen
