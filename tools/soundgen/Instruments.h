#pragma once
// The generator's instruments: each renders one note or hit as a mono voice.

#include "Synth.h"

namespace soundgen
{
Mono PadNote(double hz, double held, double brightness);   // two detuned saws, softly filtered
Mono KeysNote(double hz, double held);                     // a bell-like FM piano
Mono LeadNote(double hz, double held);                     // a soft triangle with vibrato
Mono BassNote(double hz, double held);
Mono BrassNote(double hz, double held);                    // a saw whose filter opens on attack
Mono Kick(double weight);
Mono Snare(Rng& rng);
Mono Hat(Rng& rng, bool open);
Mono Drum(double hz, double decay, Rng& rng);             // a low tuned drum
Mono Swell(Rng& rng, double seconds);                      // a cymbal swell of filtered noise
} // namespace soundgen
