#pragma once
// The soft dots the particle effects draw: opaque at the centre fading smoothly to clear black
// at the rim, so additive particles glow without hard edges. The white one takes no colour of
// its own; the fireworks' sparks are white-hot at the centre and turn to their colour outwards.

#include "Canvas.h"

class ParticleArt
{
  public:
    static constexpr int SIZE = 64;
    static constexpr const char* FILE_NAME = "bitmaps/particles/particle_soft.dds";

    static Canvas SoftDot();

    struct Spark
    {
        const char* FileName;
        Colour Tint;
    };
    static const Spark SPARKS[3];
    static Canvas SparkDot(Colour tint);
};
