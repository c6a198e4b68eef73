/*
 * Makes samples one at a time and then works on whole stereo buffers in place. The random stream,
 * sawtooth and filters carry state from call to call, so the order and number of calls shape the
 * result, while the envelope is a pure function of time. MixIn, AddReverb and FoldTail only add
 * samples and set no limit on the sum, so Normalise has to come after them to hold a peak.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen
{
size_t Frames(double seconds)
{
    return static_cast<size_t>(std::llround(seconds * RATE));
}

uint64_t Rng::Next()
{
    // Zero would stay zero through these shifts, which is why the constructor replaces a zero
    // seed.
    State ^= State >> 12;
    State ^= State << 25;
    State ^= State >> 27;
    return State * 0x2545F4914F6CDD1DULL;
}

double Rng::Uniform()
{
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
    // never rounds up to 1.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::Range(double low, double high)
{
    return low + (high - low) * Uniform();
}

int Rng::Int(int count)
{
    // A count of 1 or less returns without drawing, so the stream does not advance and later
    // numbers stay put.
    return count <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(count));
}

uint64_t SeedOf(const std::string& name)
{
    uint64_t hash = 1469598103934665603ULL;
    // Unsigned bytes keep characters above 127 from being sign-extended, which would make the hash
    // differ between compilers.
    for (unsigned char c : name)
    {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    return hash;
}

double NoteHz(double midiNote)
{
    // Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880, and fractions detune.
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

double Adsr::At(double t, double held) const
{
    auto level = [this](double time)
    {
        // The strict comparisons also guard the divisions: a zero Attack or Decay skips its
        // branch.
        if (time < Attack)
            return time / Attack;
        if (time < Attack + Decay)
            return 1.0 - (1.0 - Sustain) * (time - Attack) / Decay;
        return Sustain;
    };
    if (t < 0)
        return 0;
    if (t < held)
        return level(t);
    double released = t - held;
    if (released >= Release)
        return 0;
    // The release starts from the level reached when the note ends, even mid-attack. With the
    // defaults and held 0.005, that level is 0.5, and 0.1 s later it is 0.25.
    return level(held) * (1.0 - released / Release);
}

namespace
{
// Rounds off the saw's jump within one step dt on either side of the wrap and is zero elsewhere.
// At phase 0 it returns -1, so the saw gives 0, halfway through its jump, instead of -1.
double PolyBlep(double t, double dt)
{
    if (t < dt)
    {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt)
    {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
} // namespace

float Saw::Next(double hz)
{
    double dt = hz / RATE;
    double value = 2.0 * Phase - 1.0 - PolyBlep(Phase, dt);
    Phase += dt;
    // One subtraction is enough only while hz stays below RATE.
    if (Phase >= 1.0)
        Phase -= 1.0;
    return static_cast<float>(value);
}

void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2)
{
    // Dividing by a0 here spares Process a division per sample. The sample history is left alone,
    // so a filter can be retuned mid-sound.
    B0 = b0 / a0;
    B1 = b1 / a0;
    B2 = b2 / a0;
    A1 = a1 / a0;
    A2 = a2 / a0;
}

void Biquad::Lowpass(double hz, double q)
{
    // The cutoff is capped at 19845 Hz, below half the sample rate; q must not be zero.
    double w = 2 * M_PI * std::min(hz, RATE * 0.45) / RATE, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::Highpass(double hz, double q)
{
    double w = 2 * M_PI * std::min(hz, RATE * 0.45) / RATE, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::Bandpass(double hz, double q)
{
    double w = 2 * M_PI * std::min(hz, RATE * 0.45) / RATE, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::Process(float x)
{
    double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
    X2 = X1;
    X1 = x;
    Y2 = Y1;
    Y1 = y;
    return static_cast<float>(y);
}

namespace
{
struct Comb
{
    std::vector<float> Line;
    size_t At = 0;
    float Store = 0;
    float Process(float x, float feedback, float damp)
    {
        float out = Line[At];
        // A one-pole lowpass inside the feedback loop: a higher damp makes each echo duller than
        // the one before.
        Store = out * (1 - damp) + Store * damp;
        Line[At] = x + Store * feedback;
        At = (At + 1) % Line.size();
        return out;
    }
};

struct AllPass
{
    std::vector<float> Line;
    size_t At = 0;
    float Process(float x)
    {
        float delayed = Line[At];
        float out = delayed - x;
        Line[At] = x + delayed * 0.5f;
        At = (At + 1) % Line.size();
        return out;
    }
};

void ReverbSide(const std::vector<float>& in, std::vector<float>& out, int spread, double roomSize, double damping)
{
    static const int combs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int allpasses[] = {556, 441, 341, 225};
    std::vector<Comb> comb(8);
    // The spread lengthens every delay line, so the first comb has 1116 samples on the left and
    // 1139 on the right, and the sides decorrelate.
    for (size_t i = 0; i < 8; ++i)
        comb[i].Line.assign(static_cast<size_t>(combs[i] + spread), 0.0f);
    std::vector<AllPass> all(4);
    for (size_t i = 0; i < 4; ++i)
        all[i].Line.assign(static_cast<size_t>(allpasses[i] + spread), 0.0f);
    // Room sizes 0 to 1 give feedback 0.7 to 0.98; at 1 or more the echoes would no longer be sure
    // to die away.
    float feedback = static_cast<float>(0.7 + 0.28 * roomSize), damp = static_cast<float>(damping);
    // The output is as long as the input, so a tail rings out only into silence already at the end
    // of the buffer.
    out.assign(in.size(), 0.0f);
    for (size_t n = 0; n < in.size(); ++n)
    {
        float x = in[n] * 0.015f, sum = 0;
        for (Comb& c : comb)
            sum += c.Process(x, feedback, damp);
        for (AllPass& a : all)
            sum = a.Process(sum);
        out[n] = sum;
    }
}
} // namespace

void AddReverb(Stereo& sound, double roomSize, double damping, double wet)
{
    // Both sides hear a mix of both, as in a room.
    std::vector<float> mid(sound.Frames());
    for (size_t i = 0; i < mid.size(); ++i)
        mid[i] = sound.L[i] + sound.R[i];
    std::vector<float> left, right;
    ReverbSide(mid, left, 0, roomSize, damping);
    ReverbSide(mid, right, 23, roomSize, damping);
    for (size_t i = 0; i < mid.size(); ++i)
    {
        sound.L[i] += static_cast<float>(wet * left[i]);
        sound.R[i] += static_cast<float>(wet * right[i]);
    }
}

void MixIn(Stereo& out, const Mono& voice, size_t start, double gain, double pan)
{
    if (out.Frames() < start + voice.size())
        out.Resize(start + voice.size());
    // Maps pan to an angle from 0 to a quarter turn. The centre gives both sides about 0.707 of
    // the gain, so the squared gains always add up to the same power.
    double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * M_PI / 4.0;
    float left = static_cast<float>(gain * std::cos(angle)), right = static_cast<float>(gain * std::sin(angle));
    for (size_t i = 0; i < voice.size(); ++i)
    {
        out.L[start + i] += voice[i] * left;
        out.R[start + i] += voice[i] * right;
    }
}

void FoldTail(Stereo& sound, size_t loopFrames)
{
    for (size_t i = loopFrames; i < sound.Frames(); ++i)
    {
        // The modulo wraps tails longer than one loop: with 100 loop frames, frame 250 lands on
        // 50.
        sound.L[i % loopFrames] += sound.L[i];
        sound.R[i % loopFrames] += sound.R[i];
    }
    sound.Resize(loopFrames);
}

void Normalise(Stereo& sound, double peak)
{
    float largest = 0;
    for (size_t i = 0; i < sound.Frames(); ++i)
        largest = std::max({largest, std::fabs(sound.L[i]), std::fabs(sound.R[i])});
    if (largest <= 0)
        return;
    // One factor for both sides keeps the stereo balance, and it raises quiet sounds too.
    float scale = static_cast<float>(peak / largest);
    for (size_t i = 0; i < sound.Frames(); ++i)
    {
        sound.L[i] *= scale;
        sound.R[i] *= scale;
    }
}

void FadeEdges(Stereo& sound, double inSeconds, double outSeconds)
{
    size_t in = std::min(Frames(inSeconds), sound.Frames()), out = std::min(Frames(outSeconds), sound.Frames());
    for (size_t i = 0; i < in; ++i)
    {
        float g = static_cast<float>(i) / static_cast<float>(in);
        sound.L[i] *= g;
        sound.R[i] *= g;
    }
    for (size_t i = 0; i < out; ++i)
    {
        // Runs inwards from the last frame, which gets gain 0. Where the fades overlap in a short
        // sound, both gains apply.
        size_t at = sound.Frames() - 1 - i;
        float g = static_cast<float>(i) / static_cast<float>(out);
        sound.L[at] *= g;
        sound.R[at] *= g;
    }
}
} // namespace soundgen
