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
} // namespace

const ParticleArt::Spark ParticleArt::SPARKS[3] = {
    {"bitmaps/particles/spark_gold.dds", Colour{1.0f, 0.72f, 0.18f, 1.0f}},
    {"bitmaps/particles/spark_red.dds", Colour{1.0f, 0.22f, 0.16f, 1.0f}},
    {"bitmaps/particles/spark_blue.dds", Colour{0.25f, 0.55f, 1.0f, 1.0f}},
};

Canvas ParticleArt::SparkDot(Colour tint)
{
    Canvas dot(SIZE, SIZE);
    float centre = SIZE * 0.5f;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
        {
            float dx = (float(x) + 0.5f - centre) / centre;
            float dy = (float(y) + 0.5f - centre) / centre;
            float d = std::min(std::sqrt(dx * dx + dy * dy), 1.0f);
            float level = Bell(d);
            // White-hot within a fifth of the radius, its own colour from half way out.
            float hot = std::clamp(1.0f - (d - 0.2f) / 0.3f, 0.0f, 1.0f);
            auto channel = [&](float c) { return level * (hot + (1.0f - hot) * c); };
            dot.Set(x, y, Colour{channel(tint.R), channel(tint.G), channel(tint.B), level});
        }
    return dot;
}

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
            float level = Bell(d);
            dot.Set(x, y, Colour{level, level, level, level});
        }
    return dot;
}
