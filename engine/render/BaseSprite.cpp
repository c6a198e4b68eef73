/*
 * Holds a textured quad as four vertices, in the order top left, top right, bottom left, bottom
 * right, and draws it as a strip of two triangles. Placement, texture coordinates and colour fill
 * separate vertex fields, so they can be set in whatever order before drawing, but AdjustUVToAtlas
 * remaps the coordinates already there and so has to follow SetUV. Draw asks IsOnscreen first,
 * whereas DrawNoChecks and DrawToVB pass the vertices on untested. Clipping works on a copy and
 * leaves the sprite itself whole.
 */
#include "BaseSprite.h"

#include "GEngine.h"
#include "GVertexBuffer.h"

#include <algorithm>
#include <cmath>

namespace
{
// Cosine and sine of each whole degree.
struct TrigTables
{
    float Cos[360], Sin[360];
    TrigTables()
    {
        for (int i = 0; i < 360; ++i)
        {
            float r = float(i) * 3.1415927f / 180.0f;
            Cos[i] = std::cos(r);
            Sin[i] = std::sin(r);
        }
    }
};

// The tables are filled on the first call; C++ guarantees that this happens once even when several
// threads arrive together.
const TrigTables& Trig()
{
    static TrigTables tables;
    return tables;
}

// Moves one side of a quad, its corners a and b, to the clip's edge along one axis, and their
// texture coordinate along the other by the share of the quad that is cut off.
void MoveSide(_D3DTLVERTEX* corners, int a, int b, float _D3DTLVERTEX::*position, float _D3DTLVERTEX::*texture,
              float edge, float shift)
{
    corners[a].*position = corners[b].*position = edge;
    corners[a].*texture += shift, corners[b].*texture += shift;
}
} // namespace

// Starts with the whole texture on the quad. Positions are not set here, so one of the Place
// methods has to run before drawing.
BaseSprite::BaseSprite()
{
    vertices[0].u = 0, vertices[0].v = 0;
    vertices[1].u = 1, vertices[1].v = 0;
    vertices[2].u = 0, vertices[2].v = 1;
    vertices[3].u = 1, vertices[3].v = 1;
}

// Reads the sides from corners 0, 1 and 2, which describes the quad only while it is not rotated.
// Points exactly on an edge are outside.
bool BaseSprite::IsPointInside(float x, float y)
{
    return x > vertices[0].x && x < vertices[1].x && y > vertices[0].y && y < vertices[2].y;
}

// Turns the corner offsets about the centre, with s the sine and c the cosine of the angle. As y
// grows downwards, a positive angle turns clockwise: at 90 degrees (s = 1, c = 0) a 4 by 2 quad's
// top left offset (-2, -1) becomes (1, -2), the upper right.
void BaseSprite::Place(float cx, float cy, float s, float c)
{
    float w = width * 0.5f, h = height * 0.5f;
    const float offsets[4][2] = {{-w, -h}, {w, -h}, {-w, h}, {w, h}};
    for (int i = 0; i < 4; ++i)
    {
        float dx = offsets[i][0], dy = offsets[i][1];
        vertices[i].x = dx * c - dy * s + cx;
        vertices[i].y = dx * s + dy * c + cy;
    }
}

void BaseSprite::PlaceLocal(float x, float y)
{
    // Without rotation the corners come straight from the half sizes, free of sine and cosine
    // rounding.
    if (angle == 0)
    {
        float w = width * 0.5f, h = height * 0.5f;
        PlaceVerts(x - w, y - h, x + w, y + h);
        return;
    }
    float r = angle * 3.1415927f / 180.0f;
    Place(x, y, std::sin(r), std::cos(r));
}

void BaseSprite::PlaceLocalFast(float x, float y)
{
    // Fractions of a degree are dropped: 45.9 is placed as 45. The remainder keeps the sign in
    // C++, so -30 has to become 330 to be a valid table index.
    int degrees = int(angle) % 360;
    if (degrees < 0)
        degrees += 360;
    Place(x, y, Trig().Sin[degrees], Trig().Cos[degrees]);
}

void BaseSprite::PlaceVerts(float left, float top, float right, float bottom)
{
    vertices[0].x = left, vertices[0].y = top;
    vertices[1].x = right, vertices[1].y = top;
    vertices[2].x = left, vertices[2].y = bottom;
    vertices[3].x = right, vertices[3].y = bottom;
}

void BaseSprite::ClampTexelsToPixels()
{
    for (_D3DTLVERTEX& v : vertices)
    {
        // The cast drops the fraction and the half moves the corner to the middle of the pixel:
        // 10.8 becomes 10.5.
        v.x = float(int(v.x)) + 0.5f;
        v.y = float(int(v.y)) + 0.5f;
    }
}

float BaseSprite::GetCenterX() const
{
    // The mean of the corners is the centre at every rotation, since opposite offsets cancel out.
    return (vertices[0].x + vertices[1].x + vertices[2].x + vertices[3].x) * 0.25f;
}

float BaseSprite::GetCenterY() const
{
    return (vertices[0].y + vertices[1].y + vertices[2].y + vertices[3].y) * 0.25f;
}

bool BaseSprite::IsOnscreen() const
{
    const GEngine* engine = GEngine::GetEngine();
    float W = float(engine->CurrentMode.Width), H = float(engine->CurrentMode.Height);
    // A rotated quad is judged by the upright box around its corners, so one near a corner of the
    // screen can count as visible although no part of it shows.
    if (angle != 0)
    {
        float minX = vertices[0].x, maxX = vertices[0].x, minY = vertices[0].y, maxY = vertices[0].y;
        for (const _D3DTLVERTEX& v : vertices)
        {
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
        RECT box{}, screen{}, out{};
        box.left = int32_t(minX), box.top = int32_t(minY), box.right = int32_t(maxX),
        box.bottom = int32_t(maxY);
        screen.left = 0, screen.top = 0, screen.right = int32_t(W), screen.bottom = int32_t(H);
        return IntersectRect(&out, &box, &screen);
    }
    for (const _D3DTLVERTEX& v : vertices)
    {
        if (v.x > 0 && v.x < W && v.y > 0 && v.y < H)
            return true;
    }
    float x0 = vertices[0].x, x1 = vertices[1].x, y0 = vertices[0].y, y2 = vertices[2].y;
    bool spansWidth = x0 < 0 && x1 > W;
    if (y0 < 0 && y2 > H)
        return (x0 > 0 && x0 < W) || (x1 > 0 && x1 < W) || spansWidth;
    if (spansWidth)
        return (y0 > 0 && y0 < H) || (y2 > 0 && y2 < H);
    return false;
}

void BaseSprite::SetUV(float u0, float v0, float u1, float v1)
{
    vertices[0].u = u0, vertices[0].v = v0;
    vertices[1].u = u1, vertices[1].v = v0;
    vertices[2].u = u0, vertices[2].v = v1;
    vertices[3].u = u1, vertices[3].v = v1;
}

// Cells count from 0, left to right and then down. With 2 rows and 4 columns, cell 5 is column 1,
// row 1, giving u from 0.25 to 0.5 and v from 0.5 to 1. A row or column count of 0 or less leaves
// the coordinates as they were.
void BaseSprite::SetUV(int rows, int cols, int cell)
{
    if (rows <= 0 || cols <= 0)
        return;
    int column = cell % cols, row = cell / cols;
    float du = 1.0f / float(cols), dv = 1.0f / float(rows);
    SetUV(float(column) * du, float(row) * dv, float(column + 1) * du, float(row + 1) * dv);
}

// Takes the sheet as square: a count of 16 gives 4 by 4. A count of 0 gives side 0, which changes
// nothing.
void BaseSprite::SetUV(int count, int cell)
{
    int side = int(std::sqrt(float(count)));
    SetUV(side, side, cell);
}

// Treats the present coordinates as shares of the atlas rectangle: u from 0 to 0.5 within 0.5 to
// 0.75 becomes 0.5 to 0.625. Calling it twice would shrink the range again. A mirrored sprite
// stays mirrored.
void BaseSprite::AdjustUVToAtlas(float u0, float v0, float u1, float v1)
{
    float left = u0 + vertices[0].u * (u1 - u0);
    float right = u0 + vertices[1].u * (u1 - u0);
    float top = v0 + vertices[0].v * (v1 - v0);
    float bottom = v0 + vertices[2].v * (v1 - v0);
    SetUV(left, top, right, bottom);
}

// Swaps the two u values whatever range they cover, so a second call undoes the first.
void BaseSprite::MirrorLeftRight()
{
    float left = vertices[0].u, right = vertices[1].u;
    vertices[0].u = vertices[2].u = right;
    vertices[1].u = vertices[3].u = left;
}

void BaseSprite::ResetMirrorLeftRight()
{
    vertices[0].u = vertices[2].u = 0;
    vertices[1].u = vertices[3].u = 1;
}

void BaseSprite::SetVertexColor(int r, int g, int b, int a)
{
    SetVertexColor(LibColor(r, g, b, a).Packed());
}

// The other two overloads pack their colour and end here.
void BaseSprite::SetVertexColor(unsigned int colour)
{
    for (_D3DTLVERTEX& v : vertices)
        v.diffuse = colour;
}

void BaseSprite::SetVertexColor(LibColor colour)
{
    SetVertexColor(colour.Packed());
}

void BaseSprite::SetColorGradient(LibColor top, LibColor bottom)
{
    vertices[0].diffuse = vertices[1].diffuse = top.Packed();
    vertices[2].diffuse = vertices[3].diffuse = bottom.Packed();
}

void BaseSprite::Draw()
{
    if (IsOnscreen())
        DrawNoChecks();
}

void BaseSprite::DrawNoChecks()
{
    GEngine::GetEngine()->DrawPrimitiveUP(GEngine::PT_TRIANGLESTRIP, 2, vertices, sizeof(_D3DTLVERTEX));
}

void BaseSprite::DrawToVB()
{
    GVertexBuffer::GlobalVB.CopyIn(vertices, 4);
}

bool BaseSprite::ClipTo(const RECT& clip, BaseSprite& out) const
{
    // Copied before the size test, so out holds the unclipped sprite when that test fails.
    out = *this;
    if (width <= 0 || height <= 0)
        return false;
    // The shares cut off are divided by width and height, so these must match the placed,
    // unrotated corners. They are measured on this sprite, not on out, so one cut does not affect
    // the next.
    float du = vertices[1].u - vertices[0].u, dv = vertices[2].v - vertices[0].v;
    float left = float(clip.left), right = float(clip.right), top = float(clip.top),
          bottom = float(clip.bottom);
    // Corners 0 and 1 are the top, 0 and 2 the left side.
    using V = _D3DTLVERTEX;
    // A quad from 0 to 100 with u from 0 to 1, cut at left = 25, starts at u = 0.25.
    if (out.vertices[0].x < left)
        MoveSide(out.vertices, 0, 2, &V::x, &V::u, left, du * (left - vertices[0].x) / width);
    // On the right the shift is negative: the same quad cut at 80 ends at u = 1 - 0.2 = 0.8.
    if (out.vertices[1].x > right)
        MoveSide(out.vertices, 1, 3, &V::x, &V::u, right, -(du * (vertices[1].x - right) / width));
    if (out.vertices[0].y < top)
        MoveSide(out.vertices, 0, 1, &V::y, &V::v, top, dv * (top - vertices[0].y) / height);
    if (out.vertices[2].y > bottom)
        MoveSide(out.vertices, 2, 3, &V::y, &V::v, bottom, -(dv * (vertices[2].y - bottom) / height));
    return out.IsOnscreen();
}

void BaseSprite::DrawClipped(RECT clip)
{
    BaseSprite part;
    // ClipTo has already asked IsOnscreen about the clipped part, so it is drawn without a second
    // test.
    if (ClipTo(clip, part))
        part.DrawNoChecks();
}
