#pragma once
// A picture in floating-point RGBA (straight alpha, rows top first) on which the generator
// paints anti-aliased shapes given as signed distance functions, then encodes as texels.

#include <cstdint>
#include <functional>
#include <vector>

struct Colour
{
    float R = 0, G = 0, B = 0, A = 0;

    // A colour from 0..255 channel values and an opacity 0..1.
    static Colour Rgb(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
    Colour WithAlpha(float a) const { return {R, G, B, a}; }
    // Linear mix: t = 0 gives this colour, t = 1 the other.
    Colour Mix(const Colour& other, float t) const
    {
        return {R + (other.R - R) * t, G + (other.G - G) * t, B + (other.B - B) * t, A + (other.A - A) * t};
    }
};

class Canvas
{
  public:
    // Signed distance in texels from a point to a shape's edge: negative inside.
    using Distance = std::function<float(float x, float y)>;
    // The colour a shape is painted with at a point.
    using Paint = std::function<Colour(float x, float y)>;

    // A fully transparent picture whose invisible texels carry the given colour, so that
    // filtering at shape edges does not darken them.
    Canvas(int width, int height, Colour clear = {1, 1, 1, 0});

    int Width() const { return W; }
    int Height() const { return H; }
    Colour At(int x, int y) const { return Pixels[static_cast<size_t>(y) * W + x]; }
    void Set(int x, int y, const Colour& c) { Pixels[static_cast<size_t>(y) * W + x] = c; }

    // Paints over the picture wherever the shape covers a texel centre, only inside the box
    // [x0, x1) × [y0, y1) (clipped to the picture). Coverage falls off over one texel at the edge.
    void Draw(const Distance& shape, const Paint& paint, int x0, int y0, int x1, int y1);
    void Draw(const Distance& shape, const Colour& colour, int x0, int y0, int x1, int y1);

    // Gives fully transparent texels next to visible ones the colour of their neighbours, a few
    // texels deep, so that linear filtering and mip levels keep the shapes' own colours.
    void BleedEdges(int passes);

    // The picture at half its width and height (at least 1), averaged with alpha weighting.
    Canvas HalfSize() const;

    // Texels as bytes B, G, R, A (for DDS) or R, G, B composited over an opaque colour (for JPEG).
    std::vector<uint8_t> ToBGRA() const;
    std::vector<uint8_t> ToRGB(const Colour& under) const;

  private:
    int W;
    int H;
    std::vector<Colour> Pixels;
};
