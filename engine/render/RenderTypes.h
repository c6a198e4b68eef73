#pragma once
// Plain records shared by every drawing class: the pre-transformed vertex and the colour of
// four channels (rectangles and points come from the core).

#include <cstdint>

#include "Utilities.h"

// One pre-transformed vertex, 28 bytes: position with rhw, one packed colour 0xAABBGGRR,
// one texture-coordinate pair.
struct _D3DTLVERTEX
{
    float x = 0, y = 0, z = 0, rhw = 1.0f;
    uint32_t diffuse = 0xFFFFFFFF;
    float u = 0, v = 0;
};
static_assert(sizeof(_D3DTLVERTEX) == 28, "the device is given a stride of 28 bytes");

// A colour as four channels 0..255.
struct LibColor
{
    int32_t r = 0, g = 0, b = 0, a = 255;
    LibColor() = default;
    LibColor(int red, int green, int blue, int alpha) : r(red), g(green), b(blue), a(alpha) {}
    uint32_t Packed() const
    {
        return uint32_t(r & 0xFF) | uint32_t(g & 0xFF) << 8 | uint32_t(b & 0xFF) << 16 |
               uint32_t(a & 0xFF) << 24;
    }
};
