#include "Music.h"

#include "Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace soundgen
{
namespace
{
using Scale = std::array<int, 7>;
constexpr Scale MAJOR = {0, 2, 4, 5, 7, 9, 11};
constexpr Scale DORIAN = {0, 2, 3, 5, 7, 9, 10};
constexpr Scale MINOR = {0, 2, 3, 5, 7, 8, 10};
constexpr Scale MIXOLYDIAN = {0, 2, 4, 5, 7, 9, 10};

// Sixteenth-note grids of one bar: 'x' a hit, 'o' an accent, '.' nothing.
struct DrumGrid
{
    const char* Kick;
    const char* Snare;
    const char* Hat;
};

struct Style
{
    int Bpm;
    int Bars;   // a whole number of four-bar phrases
    int Root;   // MIDI note of the key's tonic in the bass octave
    Scale Mode;
    // The chords that may follow each degree (0 = the tonic chord).
    std::array<std::vector<int>, 7> Moves;
    int HalfCadence;  // the chord ending an inner phrase
    int FinalCadence; // the chord ending the loop, leading back to its first bar
    bool Sevenths;
    // Melody rhythms of a bar, in eighths; a negative length is a rest.
    std::vector<std::vector<int>> Rhythms;
    // Bass: (eighth, length in eighths, chord tone 0 root / 1 fifth / 2 octave) per bar.
    std::vector<std::array<int, 3>> Bass;
    DrumGrid Drums;
    bool Arpeggio;
    bool SlowDrum;     // a low drum in place of the kit
    double PadBright;  // 0 dark .. 1 bright
    int MelodyOctave;  // semitones above Root
    bool LeadMelody;   // a sustained lead instead of keys
    double HatLevel;
    uint64_t Seed;
};

const std::vector<std::array<int, 3>> WALKING_BASS = {{0, 2, 0}, {2, 2, 1}, {4, 2, 2}, {6, 2, 1}};
const std::vector<std::array<int, 3>> DRIVING_BASS = {{0, 1, 0}, {1, 1, 0}, {2, 1, 2}, {3, 1, 0},
                                                      {4, 1, 0}, {5, 1, 1}, {6, 1, 2}, {7, 1, 1}};
const std::vector<std::array<int, 3>> HELD_BASS = {{0, 6, 0}, {6, 2, 1}};

// Functional harmony: what commonly follows each chord of a major and of a minor key.
const std::array<std::vector<int>, 7> MAJOR_MOVES = {{{3, 4, 5, 1}, {4, 6}, {5, 3}, {4, 0, 1}, {0, 5}, {3, 1}, {0}}};
const std::array<std::vector<int>, 7> MINOR_MOVES = {{{3, 5, 6, 4}, {4, 6}, {5, 3}, {4, 0, 6}, {0, 5}, {3, 6, 2}, {2, 0}}};

Style StyleOf(Piece piece)
{
    switch (piece)
    {
    case Piece::LoopGood:
        return Style{120, 12, 41 /* F */, MAJOR, MAJOR_MOVES, 4, 4, false,
                     {{1, 1, 2, 1, 1, 2}, {2, 1, 1, 2, 2}, {1, 1, 1, 1, 4}, {3, 1, 2, 2}},
                     DRIVING_BASS, {"x...x...x...x...", "....o.......o...", "x.x.x.x.x.x.x.xx"},
                     true, false, 0.9, 24, false, 1.5, 0x600D};
    case Piece::LoopBad:
        return Style{70, 8, 38 /* D */, MINOR, MINOR_MOVES, 4, 6, false,
                     {{4, 4}, {6, 2}, {-2, 2, 4}, {8}},
                     HELD_BASS, {"", "", ""}, false, true, 0.15, 24, true, 0.0, 0xBAD};
    case Piece::Theme:
        return Style{84, 12, 43 /* G */, MIXOLYDIAN, MAJOR_MOVES, 4, 6, false,
                     {{3, 1, 2, 2}, {2, 2, 4}, {1, 1, 2, 4}, {6, 2}},
                     WALKING_BASS, {"x.......x.......", "....x.......x..x", "x...x...x...x..."},
                     false, false, 0.6, 24, true, 0.8, 0x7E3E};
    default:
        return Style{100, 12, 45 /* A */, DORIAN, MINOR_MOVES, 4, 4, true,
                     {{2, 1, 1, 2, 2}, {3, 1, 4}, {1, 1, 2, -2, 2}, {2, 2, 2, 2}},
                     WALKING_BASS, {"x.....x...x.....", "....x.......x...", "x...x...x...x..."},
                     false, false, 0.45, 24, false, 1.0, 0x40A1};
    }
}

// A scale step (may be negative or above 6) as a MIDI note above the root.
int StepNote(const Style& style, int step)
{
    int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
    int degree = step - octave * 7;
    return style.Root + style.MelodyOctave + octave * 12 + style.Mode[static_cast<size_t>(degree)];
}

bool IsChordTone(int step, int degree, bool sevenths)
{
    int d = ((step - degree) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4 || (sevenths && d == 6);
}

int NearestChordTone(int step, int degree, bool sevenths)
{
    for (int distance = 0; distance < 7; ++distance)
    {
        if (IsChordTone(step - distance, degree, sevenths))
            return step - distance;
        if (IsChordTone(step + distance, degree, sevenths))
            return step + distance;
    }
    return step;
}

// The chords, one per bar: each phrase starts where harmony leads and ends on a cadence.
std::vector<int> Progression(const Style& style, Rng& rng)
{
    std::vector<int> chords;
    int phrases = style.Bars / 4;
    std::vector<int> first;
    for (int p = 0; p < phrases; ++p)
    {
        int cadence = p == phrases - 1 ? style.FinalCadence : style.HalfCadence;
        if (p == 1 && phrases > 2)
        {
            // The second phrase answers the first: the same chords, a different ending.
            for (int b = 0; b < 3; ++b)
                chords.push_back(first[static_cast<size_t>(b)]);
            chords.push_back(0);
            continue;
        }
        int chord = 0;
        if (p > 0)
        {
            const std::vector<int>& moves = style.Moves[static_cast<size_t>(chords.back())];
            chord = moves[static_cast<size_t>(rng.Int(static_cast<int>(moves.size())))];
        }
        for (int b = 0; b < 4; ++b)
        {
            if (b == 3)
                chord = cadence;
            else if (b > 0)
            {
                const std::vector<int>& moves = style.Moves[static_cast<size_t>(chord)];
                int next = moves[static_cast<size_t>(rng.Int(static_cast<int>(moves.size())))];
                // The cadence chord keeps its weight for the phrase's end.
                chord = next == cadence && moves.size() > 1 ? moves[static_cast<size_t>((rng.Int(2) + 1) % moves.size())] : next;
            }
            chords.push_back(chord);
            if (p == 0)
                first.push_back(chord);
        }
    }
    return chords;
}

struct Note
{
    double Beat;   // from the start of the piece
    double Length; // beats
    int Midi;
};

// A melody of motif and answer: the first phrase's rhythm comes back in the second, its notes
// moved onto the new chords; strong beats land on chord tones, weak ones move by step.
std::vector<Note> Melody(const Style& style, const std::vector<int>& chords, Rng& rng)
{
    std::vector<Note> notes;
    std::vector<int> motifRhythm;
    std::vector<int> motifSteps;
    int step = 7;
    int lastMove = 0;
    for (size_t bar = 0; bar < chords.size(); ++bar)
    {
        int phraseBar = static_cast<int>(bar % 4);
        int phrase = static_cast<int>(bar / 4);
        bool answer = phrase == 1 && chords.size() > 8;
        std::vector<int> rhythm = answer ? std::vector<int>()
                                         : style.Rhythms[static_cast<size_t>(rng.Int(static_cast<int>(style.Rhythms.size())))];
        if (answer)
        {
            // The motif's bar at this place in the phrase.
            size_t begin = 0;
            int seen = 0;
            for (size_t i = 0; i < motifRhythm.size() && seen < phraseBar; ++i)
            {
                if (motifRhythm[i] == 0)
                    ++seen;
                begin = i + 1;
            }
            for (size_t i = begin; i < motifRhythm.size() && motifRhythm[i] != 0; ++i)
                rhythm.push_back(motifRhythm[i]);
        }
        if (phraseBar == 3)
            rhythm = {2, 6}; // phrase ends rest on a long note
        int eighth = 0;
        size_t motifIndex = 0;
        for (int length : rhythm)
        {
            bool rest = length < 0;
            length = std::abs(length);
            if (!rest)
            {
                bool strong = eighth % 4 == 0;
                int degree = chords[bar];
                if (answer && motifIndex < motifSteps.size())
                {
                    // The motif's shape, a step higher or lower, onto this chord.
                    step = motifSteps[motifIndex++] + (phraseBar % 2 == 0 ? 1 : -1);
                    if (strong)
                        step = NearestChordTone(step, degree, style.Sevenths);
                }
                else
                {
                    int move = rng.Int(5) - 2;
                    if (std::abs(lastMove) >= 2)
                        move = lastMove > 0 ? -1 : 1; // a leap is followed by a step back
                    step += move;
                    lastMove = move;
                    if (strong)
                        step = NearestChordTone(step, degree, style.Sevenths);
                }
                step = std::clamp(step, 3, 13);
                if (phraseBar == 3 && eighth >= 2 && bar + 1 == chords.size())
                    step = NearestChordTone(4, degree, style.Sevenths); // the loop's last note leads home
                notes.push_back({static_cast<double>(bar * 4) + eighth * 0.5, length * 0.5, StepNote(style, step)});
                if (phrase == 0)
                    motifSteps.push_back(step);
            }
            eighth += length;
        }
        if (phrase == 0)
        {
            motifRhythm.insert(motifRhythm.end(), rhythm.begin(), rhythm.end());
            motifRhythm.push_back(0); // end of bar
        }
    }
    return notes;
}

// The chord's notes in the middle register, each tone moved into one octave around `centre`.
std::vector<int> Voicing(const Style& style, int degree, int centre)
{
    std::vector<int> notes;
    int tones = style.Sevenths ? 4 : 3;
    for (int t = 0; t < tones; ++t)
    {
        int step = degree + 2 * t;
        int note = style.Root + 12 * (step / 7) + style.Mode[static_cast<size_t>(step % 7)];
        while (note < centre - 6)
            note += 12;
        while (note >= centre + 6)
            note -= 12;
        notes.push_back(note);
    }
    return notes;
}

int ChordRoot(const Style& style, int degree)
{
    return style.Root + style.Mode[static_cast<size_t>(degree)];
}

Stereo ComposeLoop(const Style& style)
{
    Rng rng(style.Seed);
    double beat = 60.0 / style.Bpm;
    auto at = [beat](double beats) { return Frames(beats * beat); };
    std::vector<int> chords = Progression(style, rng);
    size_t loopFrames = at(style.Bars * 4.0);
    Stereo mix(loopFrames);

    for (size_t bar = 0; bar < chords.size(); ++bar)
    {
        double start = static_cast<double>(bar) * 4.0;
        int degree = chords[bar];
        // Pads, a little apart across the stereo field.
        std::vector<int> voicing = Voicing(style, degree, style.Root + 19);
        for (size_t v = 0; v < voicing.size(); ++v)
            MixIn(mix, PadNote(NoteHz(voicing[v]), 4.0 * beat, style.PadBright), at(start), 0.11,
                  -0.5 + static_cast<double>(v) / static_cast<double>(voicing.size()));
        // Bass.
        int root = ChordRoot(style, degree) - 12;
        if (root < style.Root - 14)
            root += 12;
        for (const auto& [eighth, length, tone] : style.Bass)
        {
            int note = root + (tone == 1 ? 7 : tone == 2 ? 12 : 0);
            MixIn(mix, BassNote(NoteHz(note), length * 0.5 * beat * 0.9), at(start + eighth * 0.5), 0.32, 0.0);
        }
        // Arpeggio of the chord in sixteenths, up and down.
        if (style.Arpeggio)
        {
            std::vector<int> arp = Voicing(style, degree, style.Root + 31);
            std::sort(arp.begin(), arp.end());
            static const int ORDER[] = {0, 1, 2, 1};
            for (int s = 0; s < 16; ++s)
                MixIn(mix, KeysNote(NoteHz(arp[static_cast<size_t>(ORDER[s % 4]) % arp.size()]), 0.2 * beat),
                      at(start + s * 0.25), s % 4 == 0 ? 0.12 : 0.08, 0.35);
        }
        // Drums.
        if (style.SlowDrum)
        {
            MixIn(mix, Drum(55, 3.5, rng), at(start), 0.45, -0.1);
            MixIn(mix, Drum(49, 4.5, rng), at(start + 2.5), 0.3, 0.1);
        }
        else
        {
            for (int s = 0; s < 16; ++s)
            {
                double when = start + s * 0.25;
                if (style.Drums.Kick[s] != '.')
                    MixIn(mix, Kick(0.5), at(when), 0.5, 0.0);
                if (style.Drums.Snare[s] != '.')
                    MixIn(mix, Snare(rng), at(when), style.Drums.Snare[s] == 'o' ? 0.22 : 0.12, 0.1);
                if (style.Drums.Hat[s] != '.')
                    MixIn(mix, Hat(rng, false), at(when), (s % 4 == 0 ? 0.12 : 0.07) * style.HatLevel, 0.3);
            }
        }
    }
    for (const Note& note : Melody(style, chords, rng))
    {
        Mono voice = style.LeadMelody ? LeadNote(NoteHz(note.Midi), note.Length * beat * 0.95)
                                      : KeysNote(NoteHz(note.Midi), note.Length * beat * 0.9);
        MixIn(mix, voice, at(note.Beat), style.LeadMelody ? 0.2 : 0.24, -0.15);
    }
    AddReverb(mix, style.SlowDrum ? 0.85 : 0.6, 0.4, 0.35);
    FoldTail(mix, loopFrames);
    Normalise(mix, 0.8);
    return mix;
}

// The win fanfare: the tonic triad rising to the octave, a neighbour figure, then the octave
// held over I - IV - V - I in brass, with a drum roll and a cymbal swell into the last chord.
Stereo ComposeWin()
{
    Style style = StyleOf(Piece::Theme);
    style.Mode = MAJOR;
    style.MelodyOctave = 24;
    Rng rng(0x1A77);
    double beat = 60.0 / 126;
    auto at = [beat](double beats) { return Frames(beats * beat); };
    Stereo mix;
    const Note line[] = {{0, 0.5, 0}, {0.5, 0.5, 2}, {1, 0.5, 4}, {1.5, 1.5, 7}, {3, 0.5, 5}, {3.5, 0.5, 6}, {4, 4, 7}};
    for (const Note& n : line)
    {
        int note = StepNote(style, n.Midi);
        MixIn(mix, BrassNote(NoteHz(note), n.Length * beat), at(n.Beat), 0.3, -0.2);
        MixIn(mix, BrassNote(NoteHz(note - 12), n.Length * beat), at(n.Beat), 0.18, 0.2);
    }
    const int chords[] = {0, 3, 4, 0};
    const double chordBeats[] = {0, 1.5, 3, 4};
    for (int c = 0; c < 4; ++c)
    {
        double length = (c == 3 ? 4.0 : chordBeats[c + 1] - chordBeats[c]) * beat;
        for (int note : Voicing(style, chords[c], style.Root + 19))
            MixIn(mix, BrassNote(NoteHz(note), length), at(chordBeats[c]), 0.12, 0.0);
        MixIn(mix, BassNote(NoteHz(ChordRoot(style, chords[c]) - 12), length), at(chordBeats[c]), 0.35, 0.0);
    }
    for (int r = 0; r < 12; ++r) // a roll of quickening strokes into the last chord
        MixIn(mix, Drum(70, 9, rng), at(2.0 + r * (2.0 / 12)), 0.12 + 0.02 * r, 0.0);
    MixIn(mix, Drum(60, 3, rng), at(4), 0.5, 0.0);
    MixIn(mix, Swell(rng, 4 * beat), 0, 0.12, 0.3);
    AddReverb(mix, 0.7, 0.3, 0.4);
    mix.Resize(mix.Frames() + Frames(0.2));
    FadeEdges(mix, 0.002, 0.4);
    Normalise(mix, 0.85);
    return mix;
}

// The failure lament: the minor tetrachord falling from the fifth to the tonic in half
// notes over i - iv - V - i, a low drum at each chord, ending on a dark held tonic.
Stereo ComposeFailure()
{
    Style style = StyleOf(Piece::LoopBad);
    style.MelodyOctave = 12;
    Rng rng(0xFA11);
    double beat = 60.0 / 66;
    auto at = [beat](double beats) { return Frames(beats * beat); };
    Stereo mix;
    const int steps[] = {4, 3, 2, 1, 0};
    for (int i = 0; i < 5; ++i)
    {
        double length = i == 4 ? 4.0 : 1.6;
        MixIn(mix, LeadNote(NoteHz(StepNote(style, steps[i])), length * beat), at(i * 2.0), 0.3, -0.1);
    }
    const int chords[] = {0, 3, 4, 0};
    const double starts[] = {0, 2, 4, 8};
    for (int c = 0; c < 4; ++c)
    {
        double length = (c == 3 ? 4.5 : starts[c + 1] - starts[c]) * beat;
        std::vector<int> voicing = Voicing(style, chords[c], style.Root + 17);
        if (chords[c] == 4) // the dominant of a minor key is major
            voicing = {ChordRoot(style, 4) + 12, ChordRoot(style, 4) + 16, ChordRoot(style, 4) + 19};
        for (int note : voicing)
            MixIn(mix, PadNote(NoteHz(note), length, 0.1), at(starts[c]), 0.14, 0.1);
        MixIn(mix, BassNote(NoteHz(ChordRoot(style, chords[c]) - 12), length), at(starts[c]), 0.3, 0.0);
        MixIn(mix, Drum(45, 2.5, rng), at(starts[c]), 0.4, 0.0);
    }
    AddReverb(mix, 0.9, 0.5, 0.45);
    FadeEdges(mix, 0.002, 1.0);
    Normalise(mix, 0.8);
    return mix;
}
} // namespace

double LoopSeconds(Piece piece)
{
    Style style = StyleOf(piece);
    return static_cast<double>(Frames(style.Bars * 4.0 * 60.0 / style.Bpm)) / RATE;
}

Stereo ComposeMusic(Piece piece)
{
    if (piece == Piece::ElectionWin)
        return ComposeWin();
    if (piece == Piece::Failure)
        return ComposeFailure();
    return ComposeLoop(StyleOf(piece));
}
} // namespace soundgen
