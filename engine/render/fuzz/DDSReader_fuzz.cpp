// libFuzzer entry for the DDS reader: any input must be refused or read without touching
// memory outside it, and every level it hands out must decode.
#include "DDSReader.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DDSReader reader;
    if (!reader.Parse(data, size))
        return 0;
    std::vector<uint8_t> rgba;
    for (int i = 0; i < reader.GetLevelCount(); ++i)
    {
        const DDSReader::Level& level = reader.GetLevel(i);
        volatile uint8_t last = level.Data[level.Size - 1];
        (void)last;
        if (reader.IsCompressed() && level.Width <= 1024 && level.Height <= 1024)
            DDSReader::DecodeS3TC(reader.GetFormat(), level.Data, level.Size, level.Width, level.Height,
                                  rgba);
    }
    return 0;
}
