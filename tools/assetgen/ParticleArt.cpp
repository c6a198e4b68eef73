#include "ParticleArt.h"

#include <algorithm>
#include <cmath>

Canvas ParticleArt::SoftDot()
{
    Canvas dot(SIZE, SIZE);
    float centre = SIZE * 0.5f;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
        {
            float dx = (float(x) + 0.5f - centre) / centre;
            float dy = (float(y) + 0.5f - centre) / centre;
            float d = std::min(std::sqrt(dx * dx + dy * dy), 1.0f);
            // A smooth bell: full at the centre, with a gentle shoulder and a zero slope at the rim.
            float fade = 1.0f - d * d;
            // The colour fades with the opacity, since additive blending may ignore the alpha.
            float level = fade * fade;
            dot.Set(x, y, Colour{level, level, level, level});
        }
    return dot;
}
