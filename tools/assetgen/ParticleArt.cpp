#include "ParticleArt.h"

#include <algorithm>
#include <cmath>

namespace
{
// A smooth bell: full at the centre, with a gentle shoulder and a zero slope at the rim; the
// colour fades with the opacity, since additive blending may ignore the alpha.
float Bell(float d)
{
    float fade = 1.0f - d * d;
    return fade * fade;
}

// A dot of the particles' size: each texel coloured by shade from its distance to the centre
// (0 there, 1 at the rim and beyond) and the bell's level at that distance.
template <class Shade> Canvas Dot(Shade shade)
{
    const int size = ParticleArt::SIZE;
    Canvas dot(size, size);
    float centre = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            float dx = (float(x) + 0.5f - centre) / centre;
            float dy = (float(y) + 0.5f - centre) / centre;
            float d = std::min(std::sqrt(dx * dx + dy * dy), 1.0f);
            dot.Set(x, y, shade(d, Bell(d)));
        }
    return dot;
}
} // namespace

const ParticleArt::Spark ParticleArt::SPARKS[3] = {
    {"bitmaps/particles/spark_gold.dds", Colour{1.0f, 0.72f, 0.18f, 1.0f}},
    {"bitmaps/particles/spark_red.dds", Colour{1.0f, 0.22f, 0.16f, 1.0f}},
    {"bitmaps/particles/spark_blue.dds", Colour{0.25f, 0.55f, 1.0f, 1.0f}},
};

Canvas ParticleArt::SparkDot(Colour tint)
{
    return Dot(
        [&tint](float d, float level)
        {
            // White-hot within a fifth of the radius, its own colour from half way out.
            float hot = std::clamp(1.0f - (d - 0.2f) / 0.3f, 0.0f, 1.0f);
            auto channel = [&](float c) { return level * (hot + (1.0f - hot) * c); };
            return Colour{channel(tint.R), channel(tint.G), channel(tint.B), level};
        });
}

Canvas ParticleArt::SoftDot()
{
    return Dot([](float, float level) { return Colour{level, level, level, level}; });
}
