/*
 * Checks a DDS file in memory and locates its mip levels, and separately expands S3TC blocks to
 * RGBA. Parse validates the header, maps the pixel format to one of the supported constants, then
 * walks the levels from largest to smallest, storing pointers into the caller's buffer instead of
 * copies. Failures there go through Fail, which leaves the reader without levels. DecodeS3TC needs
 * no parsed reader; it shares LevelSize with Parse, so both agree on how many bytes a level takes.
 */
#include "DDSReader.h"

#include "DDSFormat.h"

#include <cstring>

using namespace DDSFormat;

namespace
{
// Assembles the little-endian value byte by byte, so neither the alignment of the pointer nor the
// byte order of the machine matters.
uint32_t ReadU32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Puts the first character in the lowest byte, matching what ReadU32 returns for the same four
// bytes in a file.
constexpr uint32_t FourCC(char a, char b, char c, char d)
{
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 |
           uint32_t(uint8_t(d)) << 24;
}

// Expands a 5:6:5 colour to 8 bits a channel.
void Expand565(uint16_t c, uint8_t* rgb)
{
    uint8_t r = uint8_t((c >> 11) & 31), g = uint8_t((c >> 5) & 63), b = uint8_t(c & 31);
    // The top bits are repeated in the freed low bits so that the range is filled: 31 becomes 248
    // | 7 = 255, where a plain shift would stop at 248.
    rgb[0] = uint8_t((r << 3) | (r >> 2));
    rgb[1] = uint8_t((g << 2) | (g >> 4));
    rgb[2] = uint8_t((b << 3) | (b >> 2));
}

// Decodes the colour half of a block into 16 RGBA texels; alpha is set opaque, or 0 for the
// transparent index of a three-colour DXT1 block.
void DecodeColourBlock(const uint8_t* block, bool dxt1, uint8_t out[16][4])
{
    uint16_t c0 = uint16_t(block[0] | block[1] << 8);
    uint16_t c1 = uint16_t(block[2] | block[3] << 8);
    uint8_t palette[4][4];
    Expand565(c0, palette[0]);
    Expand565(c1, palette[1]);
    palette[0][3] = palette[1][3] = palette[2][3] = palette[3][3] = 255;
    for (int ch = 0; ch < 3; ++ch)
    {
        // In DXT1 the order of the two endpoints selects the mode: c0 > c1 gives two blends at
        // thirds, otherwise one half-way blend plus black. DXT3 and DXT5 use the thirds whatever
        // the order.
        if (!dxt1 || c0 > c1)
        {
            palette[2][ch] = uint8_t((2 * palette[0][ch] + palette[1][ch]) / 3);
            palette[3][ch] = uint8_t((palette[0][ch] + 2 * palette[1][ch]) / 3);
        }
        else
        {
            palette[2][ch] = uint8_t((palette[0][ch] + palette[1][ch]) / 2);
            palette[3][ch] = 0;
        }
    }
    if (dxt1 && c0 <= c1)
        palette[3][3] = 0;
    // Two bits per texel, lowest bits first, row by row from the top left.
    uint32_t bits = ReadU32(block + 4);
    for (int i = 0; i < 16; ++i)
        std::memcpy(out[i], palette[(bits >> (2 * i)) & 3], 4);
}

void DecodeExplicitAlpha(const uint8_t* block, uint8_t out[16][4])
{
    for (int i = 0; i < 16; ++i)
    {
        // The low half of each byte belongs to the left texel: 0x8F gives 15, then 8. Multiplying
        // by 17 spreads 0..15 over 0..255, so 8 becomes 136.
        uint8_t nibble = uint8_t((block[i / 2] >> ((i & 1) * 4)) & 15);
        out[i][3] = uint8_t(nibble * 17);
    }
}

void DecodeInterpolatedAlpha(const uint8_t* block, uint8_t out[16][4])
{
    uint8_t a[8];
    a[0] = block[0];
    a[1] = block[1];
    // The endpoint order selects the mode here too. With 200 and 100 there are six blends, the
    // first being (6 * 200 + 100) / 7 = 185; otherwise there are four blends, and the last two
    // places hold fixed 0 and 255.
    if (a[0] > a[1])
    {
        for (int i = 1; i < 7; ++i)
            a[i + 1] = uint8_t(((7 - i) * a[0] + i * a[1]) / 7);
    }
    else
    {
        for (int i = 1; i < 5; ++i)
            a[i + 1] = uint8_t(((5 - i) * a[0] + i * a[1]) / 5);
        a[6] = 0;
        a[7] = 255;
    }
    // The sixteen 3-bit indices cross byte borders, so the six bytes are joined into one 48-bit
    // number first.
    uint64_t bits = 0;
    for (int i = 0; i < 6; ++i)
        bits |= uint64_t(block[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i)
        out[i][3] = a[(bits >> (3 * i)) & 7];
}
} // namespace

// Also wipes what an earlier successful Parse left behind; returning false lets callers report and
// leave in one statement.
bool DDSReader::Fail(const char* why)
{
    Error = why;
    Levels.clear();
    Format = 0;
    Width = Height = 0;
    return false;
}

size_t DDSReader::LevelSize(unsigned format, unsigned width, unsigned height)
{
    // A side of 0 counts as 1, and block formats round up to whole 4 x 4 blocks: 5 x 5 in DXT5
    // takes 2 * 2 * 16 = 64 bytes.
    size_t w = width ? width : 1, h = height ? height : 1;
    switch (format)
    {
    case FORMAT_DXT1:
        return ((w + 3) / 4) * ((h + 3) / 4) * 8;
    case FORMAT_DXT3:
    case FORMAT_DXT5:
        return ((w + 3) / 4) * ((h + 3) / 4) * 16;
    case FORMAT_LUMINANCE_ALPHA:
        return w * h * 2;
    case FORMAT_BGR:
        return w * h * 3;
    case FORMAT_BGRA:
        return w * h * 4;
    default:
        return 0;
    }
}

bool DDSReader::Parse(const uint8_t* data, size_t size)
{
    Error.clear();
    Levels.clear();
    if (!data || size < FILE_HEADER_BYTES)
        return Fail("file shorter than a DDS header");
    if (std::memcmp(data, "DDS ", 4) != 0)
        return Fail("not a DDS file");
    // Offsets below count from after the magic, so the pixel format, with its own size field
    // first, starts at h + 72.
    const uint8_t* h = data + 4;
    if (ReadU32(h) != HEADER_SIZE || ReadU32(h + 72) != PIXEL_FORMAT_SIZE)
        return Fail("bad header size");
    uint32_t flags = ReadU32(h + 4);
    uint32_t height = ReadU32(h + 8);
    uint32_t width = ReadU32(h + 12);
    uint32_t mipCount = ReadU32(h + 24);
    uint32_t pfFlags = ReadU32(h + 76);
    uint32_t fourCC = ReadU32(h + 80);
    uint32_t bitCount = ReadU32(h + 84);
    uint32_t rMask = ReadU32(h + 88), gMask = ReadU32(h + 92), bMask = ReadU32(h + 96),
             aMask = ReadU32(h + 100);
    uint32_t caps2 = ReadU32(h + 108);

    // Must come before any level size is computed, since the limit keeps those products from
    // overflowing.
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE)
        return Fail("bad dimensions");
    if (caps2 & (DDSCAPS2_CUBEMAP | DDSCAPS2_VOLUME))
        return Fail("cube maps and volumes are not supported");

    unsigned format = 0;
    if (pfFlags & DDPF_FOURCC)
    {
        if (fourCC == FourCC('D', 'X', 'T', '1'))
            format = FORMAT_DXT1;
        else if (fourCC == FourCC('D', 'X', 'T', '3'))
            format = FORMAT_DXT3;
        else if (fourCC == FourCC('D', 'X', 'T', '5'))
            format = FORMAT_DXT5;
    }
    else if ((pfFlags & DDPF_RGB) && bitCount == 24 && rMask == 0xFF0000 && gMask == 0xFF00 && bMask == 0xFF)
        format = FORMAT_BGR;
    else if ((pfFlags & DDPF_RGB) && (pfFlags & DDPF_ALPHAPIXELS) && bitCount == 32 && rMask == MASK_RED &&
             gMask == MASK_GREEN && bMask == MASK_BLUE && aMask == MASK_ALPHA)
        format = FORMAT_BGRA;
    else if ((pfFlags & DDPF_LUMINANCE) && (pfFlags & DDPF_ALPHAPIXELS) && bitCount == 16 && rMask == 0xFF &&
             aMask == 0xFF00)
        format = FORMAT_LUMINANCE_ALPHA;
    if (!format)
        return Fail("unsupported pixel format");

    // A level count beyond the chain down to 1 x 1 is refused rather than trusted.
    unsigned maxLevels = 1;
    // The longer side sets the length of the chain: 16 x 4 allows 16, 8, 4, 2, 1, so five levels.
    for (unsigned side = width > height ? width : height; side > 1; side >>= 1)
        ++maxLevels;
    // The count is used only when its flag is set; a count of 0 or 1 means the top level alone.
    unsigned levels = (flags & DDSD_MIPMAPCOUNT) && mipCount > 1 ? mipCount : 1;
    if (levels > maxLevels)
        return Fail("too many mip levels");

    size_t offset = FILE_HEADER_BYTES;
    unsigned w = width, hgt = height;
    for (unsigned i = 0; i < levels; ++i)
    {
        size_t bytes = LevelSize(format, w, hgt);
        // Compared by subtraction because offset never exceeds size: the header check ensures it
        // at the start and this test keeps it so for each further level.
        if (bytes > size - offset)
            return Fail("file shorter than its mip levels");
        Level level;
        level.Data = data + offset;
        level.Size = bytes;
        level.Width = w;
        level.Height = hgt;
        Levels.push_back(level);
        offset += bytes;
        w = w > 1 ? w / 2 : 1;
        hgt = hgt > 1 ? hgt / 2 : 1;
    }
    Format = format;
    Width = width;
    Height = height;
    return true;
}

bool DDSReader::DecodeS3TC(unsigned format, const uint8_t* data, size_t size, unsigned width, unsigned height,
                           std::vector<uint8_t>& rgba)
{
    if (format != FORMAT_DXT1 && format != FORMAT_DXT3 && format != FORMAT_DXT5)
        return false;
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE || !data)
        return false;
    // This covers every read below, as the loops consume exactly one block for each block counted
    // by LevelSize. The output vector is still untouched on this and the earlier refusals.
    if (size < LevelSize(format, width, height))
        return false;
    rgba.assign(size_t(width) * height * 4, 0);
    size_t blockBytes = format == FORMAT_DXT1 ? 8 : 16;
    unsigned blocksWide = (width + 3) / 4, blocksHigh = (height + 3) / 4;
    const uint8_t* block = data;
    uint8_t texels[16][4];
    for (unsigned by = 0; by < blocksHigh; ++by)
    {
        for (unsigned bx = 0; bx < blocksWide; ++bx, block += blockBytes)
        {
            if (format == FORMAT_DXT1)
                DecodeColourBlock(block, true, texels);
            else
            {
                // In these formats the alpha half comes first and the colour half second. Colour
                // is decoded first because it sets alpha to 255, which the alpha decoder then
                // overwrites.
                DecodeColourBlock(block + 8, false, texels);
                if (format == FORMAT_DXT3)
                    DecodeExplicitAlpha(block, texels);
                else
                    DecodeInterpolatedAlpha(block, texels);
            }
            for (unsigned ty = 0; ty < 4; ++ty)
            {
                unsigned y = by * 4 + ty;
                // Blocks at the right and bottom edges can extend past the image; their surplus
                // texels are dropped. A 2 x 2 image keeps 4 of the 16.
                if (y >= height)
                    break;
                for (unsigned tx = 0; tx < 4; ++tx)
                {
                    unsigned x = bx * 4 + tx;
                    if (x >= width)
                        break;
                    std::memcpy(&rgba[(size_t(y) * width + x) * 4], texels[ty * 4 + tx], 4);
                }
            }
        }
    }
    return true;
}
