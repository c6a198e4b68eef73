#pragma once
// Writes uncompressed 32-bit BGRA DDS textures, optionally with a full mip chain, in the layout
// that the engine's DDS reader (and every common DDS tool) accepts.

#include <cstdint>
#include <string>
#include <vector>

class Canvas;

class DDSWriter
{
  public:
    // Header flags and masks, named as in the DDS container description.
    static constexpr uint32_t Magic = 0x20534444; // "DDS "
    static constexpr uint32_t HeaderSize = 124;
    static constexpr uint32_t PixelFormatSize = 32;
    static constexpr uint32_t FlagCaps = 0x1;
    static constexpr uint32_t FlagHeight = 0x2;
    static constexpr uint32_t FlagWidth = 0x4;
    static constexpr uint32_t FlagPitch = 0x8;
    static constexpr uint32_t FlagPixelFormat = 0x1000;
    static constexpr uint32_t FlagMipMapCount = 0x20000;
    static constexpr uint32_t PixelAlpha = 0x1;
    static constexpr uint32_t PixelRGB = 0x40;
    static constexpr uint32_t CapsComplex = 0x8;
    static constexpr uint32_t CapsTexture = 0x1000;
    static constexpr uint32_t CapsMipMap = 0x400000;
    static constexpr uint32_t MaskRed = 0x00FF0000;
    static constexpr uint32_t MaskGreen = 0x0000FF00;
    static constexpr uint32_t MaskBlue = 0x000000FF;
    static constexpr uint32_t MaskAlpha = 0xFF000000;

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
