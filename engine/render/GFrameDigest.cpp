#include "GFrameDigest.h"

#include <cstring>

namespace
{
constexpr uint64_t MULTIPLIER = 0x9e3779b97f4a7c15ull;

uint64_t Step(uint64_t hash, uint64_t word)
{
    hash = (hash ^ word) * MULTIPLIER;
    return hash ^ (hash >> 29);
}
} // namespace

// Word by word: a frame's vertex data passes through here, and a frame at rest costs little
// more than this.
void GFrameDigest::Mix(const void* data, size_t size)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    uint64_t hash = Step(Hash, size);
    for (; size >= 8; size -= 8, bytes += 8)
    {
        uint64_t word;
        std::memcpy(&word, bytes, 8);
        hash = Step(hash, word);
    }
    if (size > 0)
    {
        uint64_t tail = 0;
        std::memcpy(&tail, bytes, size);
        hash = Step(hash, tail);
    }
    Hash = hash;
}
