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

// The same with a second texture-coordinate pair, 36 bytes: vertex format 580, for drawing
// through two texture stages at once.
struct _D3DTLVERTEX2
{
    float x = 0, y = 0, z = 0, rhw = 1.0f;
    uint32_t diffuse = 0xFFFFFFFF;
    float u = 0, v = 0;
    float u2 = 0, v2 = 0;
};
static_assert(sizeof(_D3DTLVERTEX2) == 36, "the device is given a stride of 36 bytes");

// The colour of four channels is the core's, which the model shares.
#include "LibColor.h"
