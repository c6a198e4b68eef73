#pragma once
// A colour as four integers, each 0 to 255. Kept in the core because the game model reads
// colours from its data files and links nothing above the core.

#include <cstdint>

struct LibColor
{
    int32_t r = 0;
    int32_t g = 0;
    int32_t b = 0;
    int32_t a = 255;
};
