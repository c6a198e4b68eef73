// The DDS reader on files written by ImageMagick and on truncated and hostile files.
#include "DDSReader.h"
#include "RenderTestWindow.h"

#include <gtest/gtest.h>

#include <cstring>

using rendertest::Convert;
using testsupport::ReadFile;

namespace
{
std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// A header for the given pixel format fields; data is appended by the caller.
std::string Header(uint32_t width, uint32_t height, uint32_t mips, uint32_t pfFlags, uint32_t fourCC,
                   uint32_t bits, uint32_t r, uint32_t g, uint32_t b, uint32_t a, uint32_t caps2 = 0)
{
    std::string dds = "DDS ";
    // Appends the value lowest byte first, as the file format stores it, whatever the byte order
    // of the machine.
    auto u32 = [&dds](uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            dds += char((v >> (8 * i)) & 0xFF);
    };
    // Height precedes width in the file. The flag 0x20000 is added only for more than one level,
    // because Parse ignores the count without it.
    u32(124), u32(0x1007 | (mips > 1 ? 0x20000 : 0)), u32(height), u32(width), u32(0), u32(0), u32(mips);
    for (int i = 0; i < 11; ++i)
        u32(0);
    // The pixel format begins with its own size, 32, which Parse checks. With the five fields
    // after it the header comes to 124 bytes, 128 with the magic.
    u32(32), u32(pfFlags), u32(fourCC), u32(bits), u32(r), u32(g), u32(b), u32(a);
    u32(0x1000), u32(caps2), u32(0), u32(0), u32(0);
    return dds;
}

// The four characters as a little-endian number: 'D' is 0x44 in the lowest byte and the digit is
// in the highest.
constexpr uint32_t DXT1 = 0x31545844, DXT3 = 0x33545844, DXT5 = 0x35545844;

// Supplies a 16 x 16 image of four plain quadrants and converts it to DDS on request. The quadrant
// borders fall on multiples of 4, so each S3TC block of the top level has a single colour, and
// these colours survive 5:6:5 storage exactly.
class DDSFiles : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        source = folder / "source.png";
        ASSERT_TRUE(testsupport::Run(Convert() +
                                     " -size 16x16 xc:red -fill lime -draw 'rectangle 8,0 15,7' -fill "
                                     "blue -draw 'rectangle 0,8 7,15' -fill white -draw 'rectangle "
                                     "8,8 15,15' -type TrueColor '" +
                                     source + "'"));
    }
    std::vector<uint8_t> Make(const std::string& options)
    {
        std::string out = folder / "out.dds";
        // A non-fatal check, since the fatal ones cannot be used in a function that returns a
        // value. Calls within a test overwrite the same file, which is fine as the bytes are
        // returned in memory.
        EXPECT_TRUE(testsupport::Run(Convert() + " '" + source + "' " + options + " '" + out + "'"));
        return Bytes(ReadFile(out));
    }
    testsupport::TempFolder folder;
    std::string source;
};

void ExpectQuadrants(const std::vector<uint8_t>& rgba)
{
    // The row length of 16 is fixed here, so the helper suits only images of that width.
    auto at = [&rgba](int x, int y) { return &rgba[size_t(y * 16 + x) * 4]; };
    const struct
    {
        int x, y, r, g, b;
    } probes[] = {{2, 2, 255, 0, 0}, {12, 2, 0, 255, 0}, {2, 12, 0, 0, 255}, {12, 12, 255, 255, 255}};
    for (const auto& p : probes)
    {
        const uint8_t* texel = at(p.x, p.y);
        EXPECT_EQ(texel[0], p.r) << p.x << "," << p.y;
        EXPECT_EQ(texel[1], p.g) << p.x << "," << p.y;
        EXPECT_EQ(texel[2], p.b) << p.x << "," << p.y;
        EXPECT_EQ(texel[3], 255) << p.x << "," << p.y;
    }
}

TEST_F(DDSFiles, ReadsWhatImageMagickWrites)
{
    struct Case
    {
        const char* options;
        unsigned format;
    } cases[] = {
        {"-define dds:compression=dxt1", DDSReader::FORMAT_DXT1},
        {"-alpha on -define dds:compression=dxt5", DDSReader::FORMAT_DXT5},
        {"-alpha on -define dds:compression=none", DDSReader::FORMAT_BGRA},
    };
    for (const Case& c : cases)
    {
        // Kept in a variable for as long as the reader is used, because its levels point into
        // these bytes.
        std::vector<uint8_t> file = Make(c.options);
        DDSReader reader;
        ASSERT_TRUE(reader.Parse(file.data(), file.size())) << c.options << ": " << reader.GetError();
        EXPECT_EQ(reader.GetFormat(), c.format) << c.options;
        EXPECT_EQ(reader.GetWidth(), 16u);
        EXPECT_EQ(reader.GetLevelCount(), 5) << "16, 8, 4, 2, 1";
        EXPECT_EQ(reader.GetLevel(4).Width, 1u);
        // The uncompressed case stops at the header checks, as DecodeS3TC refuses formats other
        // than the three DXT ones.
        if (reader.IsCompressed())
        {
            std::vector<uint8_t> rgba;
            const DDSReader::Level& top = reader.GetLevel(0);
            ASSERT_TRUE(DDSReader::DecodeS3TC(c.format, top.Data, top.Size, 16, 16, rgba));
            ExpectQuadrants(rgba);
        }
    }
    // Without mip levels the count must come out as 1. Both uncompressed layouts are accepted,
    // since the choice between them is up to ImageMagick.
    std::vector<uint8_t> flat = Make("-alpha off -define dds:compression=none -define dds:mipmaps=0");
    DDSReader reader;
    ASSERT_TRUE(reader.Parse(flat.data(), flat.size())) << reader.GetError();
    EXPECT_EQ(reader.GetLevelCount(), 1);
    EXPECT_TRUE(reader.GetFormat() == DDSReader::FORMAT_BGR || reader.GetFormat() == DDSReader::FORMAT_BGRA);
}

TEST_F(DDSFiles, EveryTruncationIsRefusedCleanly)
{
    for (const char* options :
         {"-alpha on -define dds:compression=dxt5", "-alpha on -define dds:compression=none"})
    {
        std::vector<uint8_t> file = Make(options);
        // Tries every length from empty to one byte short. The last lengths cut only into the
        // smallest level, so they show that the whole chain is checked and not just the top image.
        for (size_t size = 0; size < file.size(); ++size)
        {
            // A copy of exactly that size, so the sanitizer sees any read past its end.
            std::vector<uint8_t> cut(file.begin(), file.begin() + long(size));
            DDSReader reader;
            EXPECT_FALSE(reader.Parse(cut.data(), cut.size())) << options << " at " << size;
            EXPECT_FALSE(reader.GetError().empty());
            // A refused file must expose no levels, even when the larger ones were complete and
            // already recorded before the failure.
            EXPECT_EQ(reader.GetLevelCount(), 0);
        }
    }
}

TEST(DDSReader, HostileHeadersAreRefused)
{
    // Plenty for the 4 x 4 and 16 x 16 cases, so those are refused for their header and not for
    // missing data. The short level case needs 64 * 64 * 4 = 16384 bytes and fails on length.
    const std::string pixels(4096, '\x7F');
    struct Case
    {
        const char* what;
        std::string file;
    } cases[] = {
        {"bad magic", "XDS " + Header(4, 4, 1, 4, DXT1, 0, 0, 0, 0, 0).substr(4) + pixels},
        {"zero width", Header(0, 4, 1, 4, DXT1, 0, 0, 0, 0, 0) + pixels},
        {"huge sides", Header(0x7FFFFFFF, 0x7FFFFFFF, 1, 4, DXT1, 0, 0, 0, 0, 0) + pixels},
        {"side above the limit", Header(32768, 4, 1, 4, DXT1, 0, 0, 0, 0, 0) + pixels},
        {"more mips than the chain", Header(16, 16, 6, 4, DXT1, 0, 0, 0, 0, 0) + pixels},
        {"absurd mip count", Header(4, 4, 0xFFFFFFFF, 4, DXT1, 0, 0, 0, 0, 0) + pixels},
        {"cube map", Header(4, 4, 1, 4, DXT1, 0, 0, 0, 0, 0, 0x200) + pixels},
        {"unknown four-cc", Header(4, 4, 1, 4, 0x32545844, 0, 0, 0, 0, 0) + pixels},
        {"odd RGB masks", Header(4, 4, 1, 0x40, 0, 24, 0xFF, 0xFF00, 0xFF0000, 0) + pixels},
        {"32 bits without alpha", Header(4, 4, 1, 0x40, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0) + pixels},
        {"short level", Header(64, 64, 1, 0x41, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000u) + pixels},
    };
    for (const Case& c : cases)
    {
        std::vector<uint8_t> bytes = Bytes(c.file);
        DDSReader reader;
        EXPECT_FALSE(reader.Parse(bytes.data(), bytes.size())) << c.what;
    }
    std::string badSize = Header(4, 4, 1, 4, DXT1, 0, 0, 0, 0, 0) + pixels;
    // Byte 4 is the lowest byte of the declared header size, directly after the magic, so 124
    // turns into 100.
    badSize[4] = 100;
    DDSReader reader;
    EXPECT_FALSE(reader.Parse(reinterpret_cast<const uint8_t*>(badSize.data()), badSize.size()));
    // A null pointer is refused even with a plausible size, before anything is read.
    EXPECT_FALSE(reader.Parse(nullptr, 1000));
}

TEST(DDSReader, LevelSizesAndAFullChain)
{
    // A single texel still takes a whole 8-byte block, and 5 x 5 takes four blocks of 16 bytes.
    // The uncompressed formats have no row padding: 3 x 2 BGR is exactly 18 bytes.
    EXPECT_EQ(DDSReader::LevelSize(DDSReader::FORMAT_DXT1, 1, 1), 8u);
    EXPECT_EQ(DDSReader::LevelSize(DDSReader::FORMAT_DXT5, 5, 5), 64u);
    EXPECT_EQ(DDSReader::LevelSize(DDSReader::FORMAT_BGR, 3, 2), 18u);
    EXPECT_EQ(DDSReader::LevelSize(DDSReader::FORMAT_LUMINANCE_ALPHA, 3, 3), 18u);
    EXPECT_EQ(DDSReader::LevelSize(0x1234, 4, 4), 0u);

    // 8 x 4 DXT5 with 4 levels: 8x4 (32 bytes), 4x2 (16), 2x1 (16), 1x1 (16).
    std::string file = Header(8, 4, 4, 4, DXT5, 0, 0, 0, 0, 0) + std::string(80, '\0');
    DDSReader reader;
    ASSERT_TRUE(reader.Parse(reinterpret_cast<const uint8_t*>(file.data()), file.size()))
        << reader.GetError();
    ASSERT_EQ(reader.GetLevelCount(), 4);
    EXPECT_EQ(reader.GetLevel(1).Width, 4u);
    EXPECT_EQ(reader.GetLevel(1).Height, 2u);
    // The height reaches 1 before the width does and stays there while the width goes on halving.
    EXPECT_EQ(reader.GetLevel(2).Height, 1u);
    EXPECT_EQ(reader.GetLevel(3).Size, 16u);
    // The last level must end exactly where the file does, which confirms the sum of all offsets:
    // 128 + 32 + 16 + 16 + 16 = 208.
    EXPECT_EQ(reader.GetLevel(3).Data + 16, reinterpret_cast<const uint8_t*>(file.data()) + file.size());
}

TEST(DDSReader, SoftwareDecoderModes)
{
    std::vector<uint8_t> rgba;
    // DXT1 with c0 <= c1: three colours and index 3 transparent black.
    const uint8_t threeColour[8] = {0x00, 0x00, 0xFF, 0xFF,
                                    0xE4, 0xE4, 0xE4, 0xE4}; // indices 0,1,2,3 per row
    // 0xE4 is 11 10 01 00 in binary; read from the low end, it selects indices 0, 1, 2, 3 from
    // left to right. The half-way colour is (0 + 255) / 2 = 127, rounded down.
    ASSERT_TRUE(DDSReader::DecodeS3TC(DDSReader::FORMAT_DXT1, threeColour, 8, 4, 4, rgba));
    EXPECT_EQ(rgba[0 * 4 + 3], 255); // index 0: black, opaque
    EXPECT_EQ(rgba[1 * 4 + 0], 255); // index 1: white
    EXPECT_EQ(rgba[2 * 4 + 0], 127); // index 2: half way
    EXPECT_EQ(rgba[3 * 4 + 3], 0);   // index 3: transparent
    // DXT3: explicit 4-bit alpha, 0xF -> 255, 0x8 -> 136.
    uint8_t dxt3[16] = {0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    // Both colour endpoints are 0xFFFF, an order that would select the three-colour mode in DXT1;
    // here it must not affect alpha, which comes from the first eight bytes.
    ASSERT_TRUE(DDSReader::DecodeS3TC(DDSReader::FORMAT_DXT3, dxt3, 16, 4, 4, rgba));
    EXPECT_EQ(rgba[0 * 4 + 3], 255);
    EXPECT_EQ(rgba[1 * 4 + 3], 136);
    EXPECT_EQ(rgba[0], 255) << "colour endpoint 0 is white";
    // DXT5: alpha endpoints 200 and 100, every index 1 -> 100; a 2 x 2 image uses part of the block.
    uint8_t dxt5[16] = {200, 100, 0x49, 0x92, 0x24, 0x49, 0x92, 0x24, 0, 0, 0, 0, 0, 0, 0, 0};
    // The bytes 0x49, 0x92, 0x24 form 0x249249, which is eight 3-bit groups of value 1; the second
    // three bytes repeat this for the remaining texels.
    ASSERT_TRUE(DDSReader::DecodeS3TC(DDSReader::FORMAT_DXT5, dxt5, 16, 2, 2, rgba));
    // Four texels of 4 bytes: the output has the size of the image, not of the block.
    ASSERT_EQ(rgba.size(), 16u);
    EXPECT_EQ(rgba[3], 100);
    // Even a 2 x 2 image needs its full 16-byte block, so 15 bytes are refused.
    EXPECT_FALSE(DDSReader::DecodeS3TC(DDSReader::FORMAT_DXT5, dxt5, 15, 2, 2, rgba)) << "data too short";
    EXPECT_FALSE(DDSReader::DecodeS3TC(DDSReader::FORMAT_BGRA, dxt5, 16, 2, 2, rgba));
}
} // namespace
