/*
 * Ages one particle by a drawn frame, rebuilds its four corners around the new centre and copies
 * them into the shared vertex batch. It ends the particle once that frame leaves it too faint or
 * too small.
 */
#include "GUI_BaseParticle.h"

#include "GUI_ParticleConfig.h"
#include "GUI_ParticleEmmiter.h"
#include "GVertexBuffer.h"

bool GUI_BaseParticle::Draw()
{
    if (!Alive)
        return false;
    const GUI_ParticleConfig& config = *Emmiter->Config;
    Opacity *= 1.0f - config.AlphaFalloff;
    Size *= 1.0f - config.SizeFalloff;
    X += VelocityX;
    Y += VelocityY;
    if (config.SpeedFalloff != 0)
    {
        VelocityX *= 1.0f - config.SpeedFalloff;
        VelocityY *= 1.0f - config.SpeedFalloff;
    }
    Y += DRIFT;

    // A falloff above 1 turns the opacity negative; that is a dead particle, like 0.
    float byte = Opacity * 255.0f;
    // The cut to a whole number makes an opacity below 1/255 count as 0, which ends the particle
    // below.
    int alpha = byte >= 255.0f ? 255 : (byte > 0 ? int(byte) : 0);
    uint32_t colour = uint32_t(alpha) << 24 | 0x00FFFFFFu;
    // Unturned (sine 0, cosine 1) at Size 10, the corners lie 10 either side of the centre: top
    // left, top right, bottom left, bottom right.
    float c = Cosine * Size, s = Sine * Size;
    Vertices[0].x = X + s - c, Vertices[0].y = Y - c - s;
    Vertices[1].x = X + c + s, Vertices[1].y = Y + s - c;
    Vertices[2].x = X - c - s, Vertices[2].y = Y + c - s;
    Vertices[3].x = X + c - s, Vertices[3].y = Y + c + s;
    for (int i = 0; i < CORNERS; ++i)
        Vertices[i].diffuse = colour;

    if (alpha <= 0 || Size < MIN_SIZE)
    {
        Alive = false;
        return false;
    }
    GVertexBuffer::GlobalVB.CopyIn(Vertices, CORNERS);
    return true;
}
