/*
 * Keeps vertices in memory sized once at construction, so a run can be copied to the global batch
 * repeatedly; drawing leaves the cache filled.
 */
#include "GVertexCache.h"

#include "GVertexBuffer.h"

#include <algorithm>
#include <cstring>

GVertexCache::GVertexCache(int capacity) : Capacity(capacity > 0 ? capacity : 0), Vertices(size_t(Capacity))
{
}

void GVertexCache::Add(const _D3DTLVERTEX* vertices, int count)
{
    if (!vertices || count < 1)
        return;
    // With capacity 100 and 96 held, adding 8 copies 4.
    int copied = std::min(count, Capacity - Count);
    if (copied < 1)
        return;
    std::memcpy(&Vertices[size_t(Count)], vertices, size_t(copied) * sizeof(_D3DTLVERTEX));
    Count += copied;
}

void GVertexCache::Draw()
{
    if (Count < 1)
        return;
    GVertexBuffer::GlobalVB.CopyIn(Vertices.data(), Count);
    GVertexBuffer::GlobalVB.DrawCopiedIn();
}
