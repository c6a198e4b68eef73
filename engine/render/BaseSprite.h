#pragma once
// One quad of four pre-transformed vertices with a width, a height and an angle, placed by
// its centre; drawn untextured or with whatever texture is bound.

#include "RenderTypes.h"

class BaseSprite
{
  public:
    BaseSprite();
    virtual ~BaseSprite() = default;

    virtual bool IsPointInside(float x, float y);
    virtual void PlaceLocal(float x, float y);
    virtual void PlaceLocalFast(float x, float y);
    virtual void Draw();
    virtual void DrawClipped(RECT clip);

    void PlaceVerts(float left, float top, float right, float bottom);
    void ClampTexelsToPixels();
    float GetCenterX() const;
    float GetCenterY() const;
    bool IsOnscreen() const;

    void SetUV(float u0, float v0, float u1, float v1);
    void SetUV(int rows, int cols, int cell);
    void SetUV(int count, int cell);
    void AdjustUVToAtlas(float u0, float v0, float u1, float v1);
    void MirrorLeftRight();
    void ResetMirrorLeftRight();

    void SetVertexColor(int r, int g, int b, int a);
    void SetVertexColor(unsigned int colour);
    void SetVertexColor(LibColor colour);
    void SetColorGradient(LibColor top, LibColor bottom);

    void DrawNoChecks();
    void DrawToVB();

    float angle = 0;
    float width = 0;
    float height = 0;
    _D3DTLVERTEX vertices[4]; // top-left, top-right, bottom-left, bottom-right

  protected:
    void Place(float x, float y, float s, float c);
    // The part of the quad inside the rectangle, on a copy; false when nothing is left.
    bool ClipTo(const RECT& clip, BaseSprite& out) const;
};
