#pragma once
// A colour as four integers, each 0 to 255. Kept in the core because the game model reads
// colours from its data files and links nothing above the core; the renderer uses the same.

#include <cstdint>

struct LibColor
{
    int32_t r = 0;
    int32_t g = 0;
    int32_t b = 0;
    int32_t a = 255;
    LibColor() = default;
    LibColor(int red, int green, int blue, int alpha) : r(red), g(green), b(blue), a(alpha) {}
    // 0xAABBGGRR, as sprites take it.
    uint32_t Packed() const
    {
        return uint32_t(r & 0xFF) | uint32_t(g & 0xFF) << 8 | uint32_t(b & 0xFF) << 16 | uint32_t(a & 0xFF) << 24;
    }
};
