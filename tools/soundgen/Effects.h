#pragma once
// The generator's sound effects: the interface sounds, the fireworks, election night's count
// and crowds, and the sounds that the content's events name, each shaped from noise and
// oscillators by a recipe of its own.

#include "Synth.h"

#include <string>

namespace soundgen
{
// The effect for a file name: the interface and firework names have their own recipes;
// other names (the content's) are matched by words they contain (explosion, gunshot, fire,
// alarm, thunder, horn), and any other name gets a short sting seeded by the name.
Stereo MakeEffect(const std::string& name);
} // namespace soundgen
