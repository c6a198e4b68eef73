#pragma once
// One particle of an emitter's pool: a turned, fading white square that flies along its angle.

#include "RenderTypes.h"

class GUI_ParticleEmmiter;

struct GUI_BaseParticle
{
    // Moves, fades and shrinks the particle by one drawn frame and stages its quad in the
    // global batch; false (nothing staged) when it is dead or dies in this step.
    bool Draw();

    GUI_ParticleEmmiter* Emmiter = nullptr;
    bool Alive = false;
    float VelocityX = 0, VelocityY = 0;
    // Recorded at birth for inspection; the motion never reads them again.
    float BirthSize = 0, BirthOpacity = 0;
    float BirthVelocityX = 0, BirthVelocityY = 0;
    float BirthX = 0, BirthY = 0;
    float Size = 0; // half the side of the square
    float Opacity = 0;
    float X = 0, Y = 0;
    static constexpr int CORNERS = 4;
    _D3DTLVERTEX* Vertices = nullptr; // CORNERS of them, in the emitter
    float Angle = 0; // degrees, 0 up, clockwise
    float Sine = 0, Cosine = 0;

    // Every particle sinks this far per drawn frame on top of its own velocity.
    static constexpr float DRIFT = 0.16f;
    // A particle smaller than this (half side, pixels) is gone.
    static constexpr float MIN_SIZE = 0.5f;
};
