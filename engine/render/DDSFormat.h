#pragma once
// The DDS container's header, described once for the engine's reader and the asset generator's
// writer, so that what one writes is what the other checks: the magic and the two declared
// sizes, the header's flags, the pixel format's flags and the 32-bit BGRA masks, and the caps.
// Names as in the container's own description.

#include <cstddef>
#include <cstdint>

namespace DDSFormat
{
constexpr uint32_t MAGIC = 0x20534444; // "DDS "
constexpr uint32_t HEADER_SIZE = 124, PIXEL_FORMAT_SIZE = 32;
// The magic and the header: where the first level starts.
constexpr size_t FILE_HEADER_BYTES = 4 + HEADER_SIZE;

constexpr uint32_t DDSD_CAPS = 0x1, DDSD_HEIGHT = 0x2, DDSD_WIDTH = 0x4, DDSD_PITCH = 0x8;
constexpr uint32_t DDSD_PIXELFORMAT = 0x1000, DDSD_MIPMAPCOUNT = 0x20000;

constexpr uint32_t DDPF_ALPHAPIXELS = 0x1, DDPF_FOURCC = 0x4, DDPF_RGB = 0x40, DDPF_LUMINANCE = 0x20000;
constexpr uint32_t MASK_RED = 0x00FF0000, MASK_GREEN = 0x0000FF00, MASK_BLUE = 0x000000FF,
                   MASK_ALPHA = 0xFF000000;

constexpr uint32_t DDSCAPS_COMPLEX = 0x8, DDSCAPS_TEXTURE = 0x1000, DDSCAPS_MIPMAP = 0x400000;
constexpr uint32_t DDSCAPS2_CUBEMAP = 0x200, DDSCAPS2_VOLUME = 0x200000;
} // namespace DDSFormat
