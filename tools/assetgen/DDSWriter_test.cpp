/*
 * Encodes two small canvases and compares the bytes with the DDS layout at fixed offsets, so that
 * a shifted header field fails at once. The first test covers a lone level, the second the mip
 * chain and how it filters colour. Both rely on the 128 bytes (4 of magic, 124 of header) that
 * come before the texels.
 */
#include "Canvas.h"
#include "DDSFormat.h"
#include "DDSWriter.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using testsupport::U32;

namespace
{
Canvas Filled(int w, int h, const Colour& c)
{
    Canvas canvas(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            canvas.Set(x, y, c);
    return canvas;
}
} // namespace

TEST(DDSWriter, HeaderOfASingleLevelReadsBack)
{
    Canvas canvas = Filled(4, 2, Colour::Rgb(10, 20, 30, 1.0f));
    canvas.Set(1, 0, Colour::Rgb(255, 128, 0, 0.5f));
    const std::string dds = DDSWriter::Encode(canvas, false);

    // Asserted rather than expected, since the reads below index into the string: 128 + 32 = 160
    // bytes.
    ASSERT_EQ(dds.size(), 128u + 4 * 2 * 4);
    EXPECT_EQ(dds.substr(0, 4), "DDS ");
    EXPECT_EQ(U32(dds, 4), 124u);
    EXPECT_EQ(U32(dds, 8), DDSFormat::DDSD_CAPS | DDSFormat::DDSD_HEIGHT | DDSFormat::DDSD_WIDTH |
                               DDSFormat::DDSD_PITCH | DDSFormat::DDSD_PIXELFORMAT);
    EXPECT_EQ(U32(dds, 12), 2u);  // height
    EXPECT_EQ(U32(dds, 16), 4u);  // width
    EXPECT_EQ(U32(dds, 20), 16u); // pitch
    EXPECT_EQ(U32(dds, 28), 0u);  // no mip count
    EXPECT_EQ(U32(dds, 76), 32u);
    EXPECT_EQ(U32(dds, 80), DDSFormat::DDPF_RGB | DDSFormat::DDPF_ALPHAPIXELS);
    EXPECT_EQ(U32(dds, 84), 0u); // no FourCC
    EXPECT_EQ(U32(dds, 88), 32u);
    EXPECT_EQ(U32(dds, 92), 0x00FF0000u);
    EXPECT_EQ(U32(dds, 96), 0x0000FF00u);
    EXPECT_EQ(U32(dds, 100), 0x000000FFu);
    EXPECT_EQ(U32(dds, 104), 0xFF000000u);
    EXPECT_EQ(U32(dds, 108), DDSFormat::DDSCAPS_TEXTURE);

    // Texels in B, G, R, A order, rows top first.
    const unsigned char first[4] = {30, 20, 10, 255};
    // An alpha of 0.5 is 127.5 of 255 and has to round up to 128.
    const unsigned char second[4] = {0, 128, 255, 128};
    EXPECT_EQ(std::memcmp(dds.data() + 128, first, 4), 0);
    EXPECT_EQ(std::memcmp(dds.data() + 132, second, 4), 0);
}

TEST(DDSWriter, MipChainRunsDownToOneTexelAndKeepsColoursAtEdges)
{
    // One opaque red texel among transparent ones: the smaller levels stay red and only the
    // coverage shrinks, so filtering never darkens a shape's edge.
    Canvas canvas(8, 4, Colour{0, 0, 0, 0});
    canvas.Set(0, 0, Colour::Rgb(255, 0, 0, 1.0f));
    const std::string dds = DDSWriter::Encode(canvas, true);

    // Each side halves but stops at 1, so 8 × 4 is followed by 4 × 2, 2 × 1 and 1 × 1: 43 texels,
    // or 300 bytes with the header.
    const size_t levels[] = {8 * 4, 4 * 2, 2 * 1, 1 * 1};
    size_t expected = 128;
    for (size_t texels : levels)
        expected += texels * 4;
    ASSERT_EQ(dds.size(), expected);
    EXPECT_EQ(U32(dds, 8) & DDSFormat::DDSD_MIPMAPCOUNT, DDSFormat::DDSD_MIPMAPCOUNT);
    EXPECT_EQ(U32(dds, 28), 4u);
    EXPECT_EQ(U32(dds, 108), DDSFormat::DDSCAPS_TEXTURE | DDSFormat::DDSCAPS_COMPLEX | DDSFormat::DDSCAPS_MIPMAP);

    const size_t level1 = 128 + 8 * 4 * 4;
    // This texel blends one red texel with three clear black ones. A plain average would leave red
    // at 64; 255 needs colours weighted by alpha, while alpha itself averages to 63.75 and rounds
    // to 64.
    EXPECT_EQ(static_cast<unsigned char>(dds[level1 + 2]), 255); // red
    EXPECT_EQ(static_cast<unsigned char>(dds[level1 + 1]), 0);
    EXPECT_EQ(static_cast<unsigned char>(dds[level1 + 3]), 64); // a quarter covered
}
