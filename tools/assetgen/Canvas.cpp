/*
 * Paints distance-function shapes into a float RGBA picture and turns the result into bytes. Draw
 * converts distance to coverage and blends each texel over what is there, so later shapes cover
 * earlier ones. Colours stay unmultiplied by alpha throughout, which is why blending and halving
 * weight them by alpha and divide it out again. BleedEdges belongs after the drawing and before
 * halving or encoding, since it works from the alpha present at that moment.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace
{
float Clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

uint8_t ToByte(float v)
{
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

// Straight-alpha "over": the source covering the destination.
Colour Over(const Colour& src, const Colour& dst)
{
    const float a = src.A + dst.A * (1.0f - src.A);
    if (a <= 0.0f)
        return {src.R, src.G, src.B, 0.0f};
    const float keep = dst.A * (1.0f - src.A);
    return {(src.R * src.A + dst.R * keep) / a, (src.G * src.A + dst.G * keep) / a,
            (src.B * src.A + dst.B * keep) / a, a};
}
} // namespace

Canvas::Canvas(int width, int height, Colour clear)
    : W(width), H(height), Pixels(static_cast<size_t>(width) * height, clear)
{
}

void Canvas::Draw(const Distance& shape, const Paint& paint, int x0, int y0, int x1, int y1)
{
    // At and Set do not check their coordinates, so the box is clipped here. A box wholly outside
    // the picture leaves the loops empty.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, W);
    y1 = std::min(y1, H);
    for (int y = y0; y < y1; ++y)
    {
        for (int x = x0; x < x1; ++x)
        {
            const float px = x + 0.5f;
            const float py = y + 0.5f;
            // Sampled at the texel's centre: a distance of -0.5 or less covers it fully, 0 covers
            // half, and 0.5 or more leaves it untouched.
            const float coverage = Clamp01(0.5f - shape(px, py));
            if (coverage <= 0.0f)
                continue;
            Colour c = paint(px, py);
            c.A *= coverage;
            Set(x, y, Over(c, At(x, y)));
        }
    }
}

void Canvas::Draw(const Distance& shape, const Colour& colour, int x0, int y0, int x1, int y1)
{
    Draw(
        shape, [&colour](float, float) { return colour; }, x0, y0, x1, y1);
}

void Canvas::BleedEdges(int passes)
{
    std::vector<uint8_t> known(Pixels.size());
    // Any alpha above zero counts as visible, so faint edge texels are sources of colour and are
    // never overwritten.
    for (size_t i = 0; i < Pixels.size(); ++i)
        known[i] = Pixels[i].A > 0.0f;
    struct Update
    {
        size_t Index;
        Colour Value;
    };
    std::vector<Update> updates;
    for (int pass = 0; pass < passes; ++pass)
    {
        // Each pass reads the texels known before it, so the colours spread one texel a pass.
        updates.clear();
        for (int y = 0; y < H; ++y)
        {
            for (int x = 0; x < W; ++x)
            {
                const size_t i = static_cast<size_t>(y) * W + x;
                if (known[i])
                    continue;
                float r = 0, g = 0, b = 0;
                int n = 0;
                for (int ny = std::max(0, y - 1); ny <= std::min(H - 1, y + 1); ++ny)
                {
                    for (int nx = std::max(0, x - 1); nx <= std::min(W - 1, x + 1); ++nx)
                    {
                        const size_t j = static_cast<size_t>(ny) * W + nx;
                        if (!known[j])
                            continue;
                        r += Pixels[j].R;
                        g += Pixels[j].G;
                        b += Pixels[j].B;
                        ++n;
                    }
                }
                // The texel takes the plain mean of its known neighbours, diagonals included, and
                // keeps its alpha, so the picture looks the same. Those without a known neighbour
                // wait for a later pass.
                if (n > 0)
                    updates.push_back({i, {r / n, g / n, b / n, Pixels[i].A}});
            }
        }
        for (const Update& u : updates)
        {
            Pixels[u.Index] = u.Value;
            known[u.Index] = 1;
        }
    }
}

// Averages blocks of two by two texels. With an odd size above 1 the last row or column is left
// out: a width of 5 becomes 2 and reads columns 0 to 3.
Canvas Canvas::HalfSize() const
{
    const int hw = std::max(1, W / 2);
    const int hh = std::max(1, H / 2);
    Canvas out(hw, hh);
    for (int y = 0; y < hh; ++y)
    {
        for (int x = 0; x < hw; ++x)
        {
            float r = 0, g = 0, b = 0, a = 0, plainR = 0, plainG = 0, plainB = 0;
            int n = 0;
            for (int dy = 0; dy < 2; ++dy)
            {
                for (int dx = 0; dx < 2; ++dx)
                {
                    // The limit matters when a side is already 1: the same texel is then read
                    // twice, and n still counts four samples.
                    const int sx = std::min(2 * x + dx, W - 1);
                    const int sy = std::min(2 * y + dy, H - 1);
                    const Colour& c = At(sx, sy);
                    r += c.R * c.A;
                    g += c.G * c.A;
                    b += c.B * c.A;
                    a += c.A;
                    plainR += c.R;
                    plainG += c.G;
                    plainB += c.B;
                    ++n;
                }
            }
            // One opaque red texel among three clear ones gives pure red at alpha 0.25, with no
            // tint from the clear ones. If all four are clear their plain mean is kept, so bled
            // colours carry on into the smaller picture.
            if (a > 0.0f)
                out.Set(x, y, {r / a, g / a, b / a, a / n});
            else
                out.Set(x, y, {plainR / n, plainG / n, plainB / n, 0.0f});
        }
    }
    return out;
}

std::vector<uint8_t> Canvas::ToBGRA() const
{
    std::vector<uint8_t> out(Pixels.size() * 4);
    uint8_t* p = out.data();
    for (const Colour& c : Pixels)
    {
        *p++ = ToByte(c.B);
        *p++ = ToByte(c.G);
        *p++ = ToByte(c.R);
        *p++ = ToByte(c.A);
    }
    return out;
}

std::vector<uint8_t> Canvas::ToRGB(const Colour& under) const
{
    std::vector<uint8_t> out(Pixels.size() * 3);
    uint8_t* p = out.data();
    for (const Colour& c : Pixels)
    {
        // The colour beneath is forced opaque, so the blend is opaque too and its alpha can be
        // dropped.
        const Colour m = Over(c, under.WithAlpha(1.0f));
        *p++ = ToByte(m.R);
        *p++ = ToByte(m.G);
        *p++ = ToByte(m.B);
    }
    return out;
}
