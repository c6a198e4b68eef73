#pragma once
// A fixed pool of particles of one effect at one screen position: an initial burst, then a
// steady stream while its lifetime lasts; finished once none of its particles is alive.

#include "GUI_BaseParticle.h"
#include "RenderTypes.h"
#include "Utilities.h"

#include <string>

class GUI_ParticleConfig;

class GUI_ParticleEmmiter
{
  public:
    static constexpr int MAX_PARTICLES = 256;

    // Joins the manager's live list. An effect name that no configuration has gives an
    // emitter that is never drawn (reported once here).
    GUI_ParticleEmmiter(const std::string& name, V2 position);
    // Leaves both of the manager's lists.
    virtual ~GUI_ParticleEmmiter();
    GUI_ParticleEmmiter(const GUI_ParticleEmmiter&) = delete;
    GUI_ParticleEmmiter& operator=(const GUI_ParticleEmmiter&) = delete;

    // Starts again at the position: the initial burst, the clock from now.
    void Restart(V2 position);
    void InitParticle(int index);
    // One drawn frame: every particle steps, the live ones are drawn in one batch, and new
    // ones are born for the milliseconds since the last emission.
    void Draw();

    GUI_ParticleConfig* Config = nullptr;
    // The effect this emitter was made for; the configuration's name when it has one.
    std::string EffectName;
    float X = 0, Y = 0;
    float StartTime = 0;
    bool Active = false;
    GUI_BaseParticle Particles[MAX_PARTICLES];
    _D3DTLVERTEX Vertices[MAX_PARTICLES * GUI_BaseParticle::CORNERS];
    float LastEmissionTime = 0;
    int LiveCount = 0;
    int BlendMode = 1; // 1: additive

  private:
    void Begin(V2 position);
    void BirthsSince(float now);
};
