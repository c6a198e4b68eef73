#pragma once
// The generator's synthesis kit: a seeded random stream, oscillators, envelopes, filters, a
// simple reverb and stereo mixing, all at 44100 Hz in floats. Every result depends only on
// its arguments and seeds, so two builds write the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen
{
constexpr int RATE = 44100;

struct Stereo
{
    std::vector<float> L, R;
    Stereo() = default;
    explicit Stereo(size_t frames) : L(frames, 0.0f), R(frames, 0.0f) {}
    size_t Frames() const { return L.size(); }
    void Resize(size_t frames)
    {
        L.resize(frames, 0.0f);
        R.resize(frames, 0.0f);
    }
};

using Mono = std::vector<float>;

size_t Frames(double seconds);

// xorshift64*: the same numbers on every machine.
class Rng
{
  public:
    explicit Rng(uint64_t seed) : State(seed ? seed : 0x9e3779b97f4a7c15ULL) {}
    uint64_t Next();
    double Uniform();                   // [0, 1)
    double Range(double low, double high);
    int Int(int count);                 // [0, count)
    float Noise() { return static_cast<float>(Uniform() * 2.0 - 1.0); }

  private:
    uint64_t State;
};

// FNV-1a of a name, for a seed of its own.
uint64_t SeedOf(const std::string& name);
double NoteHz(double midiNote);

// Attack, decay, sustain level, release, in seconds; the note is held for `held` seconds.
struct Adsr
{
    double Attack = 0.01, Decay = 0.1, Sustain = 0.7, Release = 0.2;
    double At(double t, double held) const;
    double Length(double held) const { return held + Release; }
};

// A band-limited sawtooth (PolyBLEP), its phase kept between calls.
class Saw
{
  public:
    float Next(double hz);
    double Phase = 0;
};

// Robert Bristow-Johnson's biquads.
class Biquad
{
  public:
    void Lowpass(double hz, double q);
    void Highpass(double hz, double q);
    void Bandpass(double hz, double q);
    float Process(float x);

  private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);
    double B0 = 1, B1 = 0, B2 = 0, A1 = 0, A2 = 0;
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
};

// A Schroeder reverb of parallel combs and serial all-passes, different on each side;
// adds `wet` of the reverberated signal to the input.
void AddReverb(Stereo& sound, double roomSize, double damping, double wet);
// Mixes a mono voice in at a frame, equal-power panned (-1 left .. 1 right); grows the output.
void MixIn(Stereo& out, const Mono& voice, size_t start, double gain, double pan);
// Adds everything from `loopFrames` on back onto the start, so the sound loops without a seam,
// then cuts it to `loopFrames`.
void FoldTail(Stereo& sound, size_t loopFrames);
// Scales to the given peak; silence stays silence.
void Normalise(Stereo& sound, double peak);
// Short fades at both ends against clicks.
void FadeEdges(Stereo& sound, double inSeconds, double outSeconds);
} // namespace soundgen
