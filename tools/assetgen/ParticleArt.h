#pragma once
// The soft white dot that every particle effect draws: opaque white at the centre fading
// smoothly to clear black at the rim, so additive particles glow without hard edges.

#include "Canvas.h"

class ParticleArt
{
  public:
    static constexpr int SIZE = 64;
    static constexpr const char* FILE_NAME = "bitmaps/particles/particle_soft.dds";

    static Canvas SoftDot();
};
