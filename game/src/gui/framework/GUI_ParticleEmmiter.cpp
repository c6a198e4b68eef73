/*
 * Runs the particles of one effect from the first burst to the last death, inside two fixed
 * arrays. The constructor ties particles to vertices and looks up the configuration, then Begin
 * resets the clock and makes the burst. Each Draw steps the particles, submits the batch and lets
 * BirthsSince refill dead slots. Once a draw finds none alive, the emitter stays idle until
 * Restart.
 */
#include "GUI_ParticleEmmiter.h"

#include "GDebugEngine.h"
#include "GEngine.h"
#include "GInterfaceRandom.h"
#include "GUI_ParticleConfig.h"
#include "GUI_ParticleManager.h"
#include "GVertexBuffer.h"
#include "PlatformUtils.h"

#include <algorithm>
#include <cmath>

namespace
{
// A particle's angle is in degrees.
constexpr float PI = 3.1415927f, HALF_TURN = 180.0f, FULL_TURN = 360.0f;
} // namespace

GUI_ParticleEmmiter::GUI_ParticleEmmiter(const std::string& name, V2 position) : EffectName(name)
{
    for (int i = 0; i < MAX_PARTICLES; ++i)
    {
        Particles[i].Emmiter = this;
        // Both pointers lead into this same object, so the emitter must stay at its address.
        Particles[i].Vertices = &Vertices[i * GUI_BaseParticle::CORNERS];
    }
    Config = GUI_ParticleConfig::Find(name);
    if (!Config)
    {
        GError("Particle config not found", "GUI_Particles", 42);
        GAssert(false, "GUI_Particles", 269, "%s", "PConfig");
    }
    GUI_ParticleManager::Emmiters.push_back(this);
    Begin(position);
}

GUI_ParticleEmmiter::~GUI_ParticleEmmiter()
{
    // Removing from a list that does not hold the emitter does nothing, so its state need not be
    // known here.
    GUI_ParticleManager::Emmiters.remove(this);
    GUI_ParticleManager::CachedEmmiters.remove(this);
}

void GUI_ParticleEmmiter::Restart(V2 position)
{
    Begin(position);
}

void GUI_ParticleEmmiter::Begin(V2 position)
{
    float now = float(PlatformUtils::GetTicks());
    StartTime = now;
    X = position.x;
    Y = position.y;
    LiveCount = 0;
    for (GUI_BaseParticle& particle : Particles)
        particle.Alive = false;
    // Without a configuration there is nothing to draw: finished from the start.
    Active = Config != nullptr;
    if (Config)
    {
        int burst = std::min(Config->InitialParticles, MAX_PARTICLES);
        for (int i = 0; i < burst; ++i)
            InitParticle(i);
    }
    // Without this reset, a reused emitter would count its idle time as births due.
    LastEmissionTime = now;
    BlendMode = 1;
}

void GUI_ParticleEmmiter::InitParticle(int index)
{
    const GUI_ParticleConfig& config = *Config;
    GUI_BaseParticle& p = Particles[index];
    p.X = X + GInterfaceRandom::Real(-config.XScatter, config.XScatter);
    p.Y = Y + GInterfaceRandom::Real(-config.YScatter, config.YScatter);
    p.Size = GInterfaceRandom::Real(config.MinSize, config.MaxSize);
    p.Opacity = 1.0f;
    p.Alive = true;
    static const float corners[GUI_BaseParticle::CORNERS][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < GUI_BaseParticle::CORNERS; ++i)
    {
        _D3DTLVERTEX& v = p.Vertices[i];
        v.x = v.y = v.z = 0;
        v.rhw = 1;
        v.diffuse = 0x00FFFFFF;
        v.u = corners[i][0];
        v.v = corners[i][1];
    }
    p.Angle = GInterfaceRandom::Real(0, FULL_TURN);
    float radians = p.Angle * PI / HALF_TURN;
    p.Sine = std::sin(radians);
    p.Cosine = std::cos(radians);
    float speed = GInterfaceRandom::Real(config.MinXVelocity, config.MaxXVelocity);
    p.VelocityX = p.Sine * speed;
    // Angle 0 gives (0, -speed), straight up the screen, and 90 gives (speed, 0), to the right.
    p.VelocityY = -(p.Cosine * speed);
    p.BirthSize = p.Size;
    p.BirthOpacity = p.Opacity;
    p.BirthVelocityX = p.VelocityX;
    p.BirthVelocityY = p.VelocityY;
    p.BirthX = p.X;
    p.BirthY = p.Y;
}

void GUI_ParticleEmmiter::Draw()
{
    if (!Active)
        return;
    LiveCount = 0;
    for (GUI_BaseParticle& particle : Particles)
        if (particle.Draw())
            ++LiveCount;
    GEngine* engine = GEngine::GetEngine();
    // Decided before the births below, so a particle born in this same call does not revive the
    // emitter.
    if (LiveCount == 0)
        Active = false;
    else
    {
        Config->Texture.Set();
        if (BlendMode == 1)
            engine->SetBurnBlendMode();
        GVertexBuffer::GlobalVB.DrawCopiedIn();
        if (BlendMode == 1)
            engine->SetNormalBlendMode();
    }
    BirthsSince(float(PlatformUtils::GetTicks()));
}

void GUI_ParticleEmmiter::BirthsSince(float now)
{
    // A lifetime of 0 or less never ends the stream. Reaching it stops births only; particles
    // already alive carry on.
    if (Config->Lifetime > 0 && now - StartTime >= Config->Lifetime)
        return;
    // Whole particles only: the fraction left over is dropped, the time below one particle kept.
    float due = (now - LastEmissionTime) / 1000.0f * Config->ParticlesPerSecond;
    // The cap is tested on the float, because converting one too large for an int is undefined.
    int births = due >= float(MAX_PARTICLES) ? MAX_PARTICLES : (due > 0 ? int(due) : 0);
    // Leaving before the time is stored lets short frames add up: at 30 per second, 20 ms gives
    // 0.6 and the next 20 ms makes it 1.2.
    if (births <= 0)
        return;
    LastEmissionTime = now;
    for (int n = 0; n < births; ++n)
    {
        // Takes the first dead slot; when the pool is full the birth is lost.
        for (int i = 0; i < MAX_PARTICLES; ++i)
            if (!Particles[i].Alive)
            {
                InitParticle(i);
                break;
            }
    }
}
