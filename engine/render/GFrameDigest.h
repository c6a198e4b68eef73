#pragma once
// A running digest of the calls that decide what frames put into the window and the render
// targets. Two frames that made the same calls with the same arguments, over the same vertex
// data and with no texture made in between, leave the same digest: the loop takes that as a
// frame identical to the one shown.

#include <cstddef>
#include <cstdint>

class GFrameDigest
{
  public:
    void Mix(const void* data, size_t size);
    // Each value's own bytes; only for scalars and pointers, which have no padding.
    template <class... T> void MixValues(const T&... values) { (Mix(&values, sizeof values), ...); }
    uint64_t Value() const { return Hash; }
    void Reset() { Hash = SEED; }

  private:
    static constexpr uint64_t SEED = 0x6a09e667f3bcc908ull;
    uint64_t Hash = SEED;
};
