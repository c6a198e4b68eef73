#pragma once
// A prepared run of vertices (for example the glyph quads of a string that does not change),
// handed to the global batch in one draw.

#include "RenderTypes.h"

#include <vector>

class GVertexCache
{
  public:
    explicit GVertexCache(int capacity);
    virtual ~GVertexCache() = default;

    // Appends as many of the vertices as still fit; the rest is dropped.
    void Add(const _D3DTLVERTEX* vertices, int count);
    void Clear() { Count = 0; }
    bool IsEmpty() const { return Count == 0; }
    // Copies the vertices into the global batch and draws them; the caller binds the texture.
    void Draw();

    int GetCount() const { return Count; }
    int GetCapacity() const { return Capacity; }
    const _D3DTLVERTEX* GetVertices() const { return Vertices.data(); }

  private:
    int Capacity;
    int Count = 0;
    std::vector<_D3DTLVERTEX> Vertices;
};
