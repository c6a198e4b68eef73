#pragma once
// Batches pre-transformed quads: vertices are staged in memory and drawn many quads at a
// time from a dynamic device buffer used as a ring, with a fixed index buffer that turns
// every four vertices into two triangles.

#include "GEngine.h"
#include "RenderTypes.h"

#include <cstdint>
#include <list>
#include <vector>

class SmartTexture;

class GVertexBuffer
{
  public:
    GVertexBuffer() = default;
    virtual ~GVertexBuffer();
    GVertexBuffer(const GVertexBuffer&) = delete;
    GVertexBuffer& operator=(const GVertexBuffer&) = delete;

    void Initialise(int capacity, bool quads);
    void Rebuild();
    void Release();
    void CopyIn(const _D3DTLVERTEX* vertices, int count);
    void SetLazyTexture(SmartTexture* texture);
    void DrawCopiedIn();
    void DrawCopiedInLazy();
    void ClearCopiedIn() { Staged = 0; }

    int GetCapacity() const { return Capacity; }
    int GetStagedCount() const { return Staged; }
    int GetWritePosition() const { return WritePosition; }
    int GetBaseVertex() const { return BaseVertex; }
    bool HasDeviceBuffers() const { return VB != nullptr && IB != nullptr; }

    // At shut-down, while the context exists: every buffer drops its device objects.
    static void ReleaseAllDeviceBuffers();

    static constexpr int MAX_CAPACITY = 8000;
    static std::list<GVertexBuffer*> AllVBs;
    static GVertexBuffer GlobalVB;

  private:
    void ReleaseDeviceBuffers();
    void DrawStaged();

    GEngine::IVertexBuffer* VB = nullptr;
    GEngine::IIndexBuffer* IB = nullptr;
    std::vector<uint16_t> IndexPattern;
    std::vector<_D3DTLVERTEX> Staging;
    int Capacity = 0;
    bool BQuads = false;
    int Staged = 0;
    int WritePosition = 0;
    int BaseVertex = 0;
    SmartTexture* LazyTexture = nullptr;
    GEngine::RENDERMODE PendingRenderMode = GEngine::RENDERMODE_NONE;
};
