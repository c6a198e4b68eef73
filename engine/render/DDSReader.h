#pragma once
// Reader of DDS texture files held in memory: uncompressed BGR and BGRA, luminance-alpha and
// the S3TC formats DXT1, DXT3 and DXT5, each with its mip levels. Every size the header
// declares is checked against the bytes present, so a truncated or hostile file is refused
// before any level is handed out. Also decodes S3TC levels to RGBA for drivers without S3TC.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class DDSReader
{
  public:
    // The OpenGL format of the pixel data, as the uploader passes it on.
    static constexpr unsigned FORMAT_LUMINANCE_ALPHA = 0x190A;
    static constexpr unsigned FORMAT_BGR = 0x80E0;
    static constexpr unsigned FORMAT_BGRA = 0x80E1;
    static constexpr unsigned FORMAT_DXT1 = 0x83F1;
    static constexpr unsigned FORMAT_DXT3 = 0x83F2;
    static constexpr unsigned FORMAT_DXT5 = 0x83F3;
    // Larger sides are refused: no texture of the game comes near, and the level sizes
    // cannot overflow below it.
    static constexpr unsigned MAX_SIDE = 16384;

    struct Level
    {
        const uint8_t* Data = nullptr;
        size_t Size = 0;
        unsigned Width = 0, Height = 0;
    };

    // Reads and checks the header and every level; false (with GetError) when the file is not
    // a DDS file this reader takes or is shorter than its header says. The data must outlive
    // the reader.
    bool Parse(const uint8_t* data, size_t size);

    unsigned GetFormat() const { return Format; }
    unsigned GetWidth() const { return Width; }
    unsigned GetHeight() const { return Height; }
    int GetLevelCount() const { return int(Levels.size()); }
    const Level& GetLevel(int index) const { return Levels.at(size_t(index)); }
    bool IsCompressed() const
    {
        return Format == FORMAT_DXT1 || Format == FORMAT_DXT3 || Format == FORMAT_DXT5;
    }
    const std::string& GetError() const { return Error; }

    // Bytes of one level of the format; 0 for an unknown format.
    static size_t LevelSize(unsigned format, unsigned width, unsigned height);
    // Decodes one S3TC level to tightly packed RGBA; false when the data is too short.
    static bool DecodeS3TC(unsigned format, const uint8_t* data, size_t size, unsigned width, unsigned height,
                           std::vector<uint8_t>& rgba);

  private:
    bool Fail(const char* why);

    unsigned Format = 0;
    unsigned Width = 0, Height = 0;
    std::vector<Level> Levels;
    std::string Error;
};
