#pragma once
// Writes uncompressed 32-bit BGRA DDS textures, optionally with a full mip chain, in the layout
// that the engine's DDS reader (and every common DDS tool) accepts, with the header's fields
// as the reader knows them (DDSFormat.h).

#include <cstdint>
#include <string>
#include <vector>

class Canvas;

class DDSWriter
{
  public:
    // One level: width × height texels, 4 bytes each in B, G, R, A order, rows top first.
    struct Level
    {
        int Width = 0;
        int Height = 0;
        std::vector<uint8_t> BGRA;
    };

    // The file's bytes for the given levels (level 0 first, each half the size of the one before).
    static std::string Encode(const std::vector<Level>& levels);

    // The file's bytes for a canvas, with every mip level down to 1 × 1 when asked.
    static std::string Encode(const Canvas& canvas, bool withMipMaps);
};
