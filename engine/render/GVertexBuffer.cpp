/*
 * Collects vertices in Staging and sends them to the device in batches. CopyIn fills the staging
 * memory, and a full buffer or a change of texture forces a draw; whoever stages last must call
 * one of the draw methods. Both of those end in DrawStaged, which trims covered quads, copies the
 * rest into the ring and leaves Staged at zero. Initialise must come first, since CopyIn ignores
 * vertices while Staging is empty.
 */
#include "GVertexBuffer.h"

#include "GDebugEngine.h"
#include "SmartTexture.h"

#include <cstring>

// The registry is defined before the global buffer, so it outlives it at exit.
std::list<GVertexBuffer*> GVertexBuffer::AllVBs;
GVertexBuffer GVertexBuffer::GlobalVB;

namespace
{
constexpr unsigned VERTEX_BYTES = sizeof(_D3DTLVERTEX);
}

GVertexBuffer::~GVertexBuffer()
{
    Release();
}

void GVertexBuffer::Initialise(int capacity, bool quads)
{
    // The limit also keeps vertex numbers within the 16-bit indices: the highest is 7999.
    if (capacity > MAX_CAPACITY)
    {
        GAssert(false, __FILE__, __LINE__, "vertex buffer capacity %d above %d", capacity, MAX_CAPACITY);
        capacity = MAX_CAPACITY;
    }
    Capacity = capacity > 0 ? capacity : 0;
    BQuads = quads;
    Rebuild();
    AllVBs.push_back(this);
}

void GVertexBuffer::ReleaseDeviceBuffers()
{
    if (VB)
        VB->Release();
    if (IB)
        IB->Release();
    VB = nullptr;
    IB = nullptr;
}

// Staging is emptied first and sized again only in the last step, so a build that fails on the way
// leaves a buffer that accepts no vertices.
void GVertexBuffer::Rebuild()
{
    GEngine* engine = GEngine::GetEngine();
    ReleaseDeviceBuffers();
    Staging.clear();
    Staged = 0;
    WritePosition = 0;
    engine->CreateVertexBuffer(unsigned(Capacity) * VERTEX_BYTES, 0x208, 0, &VB);
    if (!VB)
    {
        engine->Error(0, "Vertex Buffer creation failure");
        return;
    }
    // Six 2-byte indices for each whole quad: a capacity of 10 holds two quads and takes 24 bytes.
    unsigned indexBytes = unsigned(Capacity / 4) * 12;
    engine->CreateIndexBuffer(indexBytes, 8, GEngine::FMT_INDEX16, &IB);
    if (!IB)
    {
        engine->Error(0, "Index buffer creation failure");
        return;
    }
    IndexPattern.assign(size_t(Capacity / 4) * 6, 0);
    if (BQuads && Capacity >= 4)
    {
        // The two triangles share the edge between the second and third vertex. Quad 1 starts at
        // vertex 4 and gets 4, 5, 6 and 6, 5, 7.
        for (int q = 0; q < Capacity / 4; ++q)
        {
            uint16_t* six = &IndexPattern[size_t(q) * 6];
            uint16_t first = uint16_t(q * 4);
            six[0] = first;
            six[1] = uint16_t(first + 1);
            six[2] = uint16_t(first + 2);
            six[3] = uint16_t(first + 2);
            six[4] = uint16_t(first + 1);
            six[5] = uint16_t(first + 3);
        }
    }
    void* pointer = nullptr;
    if (IB->Lock(0, 0, &pointer, 0) < 0 || !pointer)
    {
        engine->Error(0, "Locking IndexBuffer");
        IB->Release();
        IB = nullptr;
        return;
    }
    std::memcpy(pointer, IndexPattern.data(), indexBytes);
    if (IB->Unlock() < 0)
    {
        engine->Error(0, "Unlocking IndexBuffer");
        IB->Release();
        IB = nullptr;
        return;
    }
    Staging.assign(size_t(Capacity), _D3DTLVERTEX());
}

void GVertexBuffer::Release()
{
    ReleaseDeviceBuffers();
    AllVBs.remove(this);
    Staging.clear();
    Staging.shrink_to_fit();
    Staged = 0;
    LazyTexture = nullptr;
}

// The buffers stay registered and keep their staging memory. Vertices copied in afterwards are
// still staged, then dropped by DrawStaged.
void GVertexBuffer::ReleaseAllDeviceBuffers()
{
    for (GVertexBuffer* buffer : AllVBs)
    {
        buffer->ReleaseDeviceBuffers();
        buffer->Staged = 0;
    }
}

void GVertexBuffer::CopyIn(const _D3DTLVERTEX* vertices, int count)
{
    if (count < 1 || !vertices || Staging.empty())
        return;
    // Drawing first makes room: with capacity 100 and 96 staged, 8 more send out the 96 and then
    // start at 0. The clamp below therefore matters only for a run larger than the whole buffer.
    if (Staged + count > Capacity)
        DrawCopiedInLazy();
    if (count > Capacity)
    {
        GAssert(false, __FILE__, __LINE__, "CopyIn of %d vertices into a buffer of %d", count, Capacity);
        count = Capacity;
    }
    std::memcpy(&Staging[size_t(Staged)], vertices, size_t(count) * VERTEX_BYTES);
    Staged += count;
}

// Must be called before the CopyIn of the vertices it applies to. Device textures are compared,
// not wrappers, so two SmartTexture objects over one device texture share a batch. The pointer is
// kept without ownership and has to stay valid until the batch is drawn.
void GVertexBuffer::SetLazyTexture(SmartTexture* texture)
{
    if (Staged == 0)
    {
        LazyTexture = texture;
        return;
    }
    if (texture && LazyTexture && texture->GetTexture() == LazyTexture->GetTexture())
    {
        LazyTexture = texture;
        return;
    }
    if (!texture && !LazyTexture)
        return;
    DrawCopiedInLazy();
    LazyTexture = texture;
}

// Draws with whatever texture is bound on the device; LazyTexture is not set here, unlike in
// DrawCopiedInLazy.
void GVertexBuffer::DrawCopiedIn()
{
    if (Staged < 1)
        return;
    DrawStaged();
}

void GVertexBuffer::DrawCopiedInLazy()
{
    if (Staged < 1)
        return;
    GEngine* engine = GEngine::GetEngine();
    if (LazyTexture)
        LazyTexture->Set();
    if (PendingRenderMode != GEngine::RENDERMODE_NONE)
    {
        engine->SetRenderMode(PendingRenderMode);
        PendingRenderMode = GEngine::RENDERMODE_NONE;
    }
    DrawStaged();
}

void GVertexBuffer::DrawStaged()
{
    GEngine* engine = GEngine::GetEngine();
    if (!VB || !IB)
    {
        // Without device buffers (failed build, or after shut-down) the batch is dropped.
        Staged = 0;
        return;
    }
    // Quads wholly under the covered part of the window are dropped from the batch.
    if (BQuads && Staged % 4 == 0 && engine->CutsCovered())
    {
        // Kept quads slide down over dropped ones, in their old order. With 12 vertices staged and
        // the middle quad covered, the third moves to position 4, Staged becomes 8 and (12 - 8) /
        // 2 = 2 triangles are noted.
        int kept = 0;
        for (int quad = 0; quad + 4 <= Staged; quad += 4)
        {
            if (engine->IsCovered(&Staging[size_t(quad)], VERTEX_BYTES, 4))
                continue;
            if (kept != quad)
                std::memmove(&Staging[size_t(kept)], &Staging[size_t(quad)], 4 * VERTEX_BYTES);
            kept += 4;
        }
        if (kept < Staged)
        {
            engine->NoteCovered((Staged - kept) / 2);
            Staged = kept;
        }
        if (Staged < 1)
            return;
    }
    unsigned bytes = unsigned(Staged) * VERTEX_BYTES;
    // A batch wholly at alpha 0 (a faded panel) changes no pixel: written to the ring as ever,
    // but not drawn.
    const bool nothing = engine->DrawsNothing(Staging.data(), VERTEX_BYTES, unsigned(Staged));
    void* pointer = nullptr;
    int result;
    // LOCK_NOOVERWRITE promises to leave alone vertices the device may still be reading, so it is
    // used only for the unused space after WritePosition. Otherwise LOCK_DISCARD asks for fresh
    // contents and writing restarts at 0. With capacity 100 and position 90, 8 vertices go in at
    // 90, while 10 restart the ring because the comparison is strict.
    if (WritePosition + Staged < Capacity)
    {
        result = VB->Lock(unsigned(WritePosition) * VERTEX_BYTES, bytes, &pointer, GEngine::LOCK_NOOVERWRITE);
        BaseVertex = WritePosition;
        WritePosition += Staged;
    }
    else
    {
        result = VB->Lock(0, bytes, &pointer, GEngine::LOCK_DISCARD);
        BaseVertex = 0;
        WritePosition = Staged;
    }
    if (result < 0 || !pointer)
    {
        engine->Error(0, "Error locking VB");
        Staged = 0;
        return;
    }
    std::memcpy(pointer, Staging.data(), bytes);
    if (VB->Unlock() < 0)
        engine->Error(0, "Unlock VB");
    int primitives = Staged / 2;
    if (primitives >= 1 && nothing)
        engine->Digest().MixValues('Z', primitives); // the ring's place is left out, as a draw's is
    else if (primitives >= 1)
    {
        if (engine->SetStreamSource(0, VB, 0, VERTEX_BYTES) < 0)
            engine->Error(0, "SetStreamSource()");
        if (engine->SetIndices(IB) < 0)
            engine->Error(0, "SetIndices()");
        // BaseVertex is added to each index, so the one pattern starting at 0 serves a batch
        // anywhere in the ring. For 40 staged vertices this draws 20 triangles.
        if (engine->DrawIndexedPrimitive(GEngine::PT_TRIANGLELIST, BaseVertex, 0, unsigned(primitives) * 2, 0,
                                         unsigned(primitives)) < 0)
            engine->Error(0, "DrawIndexedPrimitive()");
    }
    Staged = 0;
}
