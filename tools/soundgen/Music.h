#pragma once
// The generator's composer: mood loops, the theme and two jingles, written by rules of
// harmony and rhythm from a seed of their own.

#include "Synth.h"

namespace soundgen
{
enum class Piece
{
    LoopNormal,
    LoopGood,
    LoopBad,
    Theme,
    ElectionWin,
    Failure,
};

// Loops come back exactly cut to their length, their tails folded onto their starts.
Stereo ComposeMusic(Piece piece);
// A loop's length in seconds: a whole number of bars at its tempo.
double LoopSeconds(Piece piece);
} // namespace soundgen
