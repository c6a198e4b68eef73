#pragma once
// Encodes a picture as a baseline JPEG with libjpeg-turbo (4:4:4, no chroma subsampling).

#include <cstdint>
#include <string>
#include <vector>

class JpegWriter
{
  public:
    // The file's bytes for width × height RGB texels (rows top first), or empty with the
    // reason in error when the encoder fails.
    static std::string Encode(const std::vector<uint8_t>& rgb, int width, int height, int quality,
                              std::string& error);
};
