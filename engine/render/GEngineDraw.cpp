// The drawing side of the device: render, sampler and texture-stage states over OpenGL
// fixed-function state, the vertex format, the two draw calls, blend modes, filters, the
// simple drawing operations and viewport clipping.
#include "BaseSprite.h"
#include "GEngine.h"
#include "LibTextEngine.h"
#include "OGLBuffer.h"
#include "OGLRenderTarget.h"
#include "OGLTexture.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstdint>

namespace
{
// Translates a blend number of the interface into an OpenGL factor. An unknown number returns the
// factor passed as keep, so the caller's state stays as it was. The normal blend passes 5 and 6,
// giving GL_SRC_ALPHA and GL_ONE_MINUS_SRC_ALPHA.
unsigned BlendFactor(int value, unsigned keep)
{
    switch (value)
    {
    case 2:
        return GL_ONE;
    case 5:
        return GL_SRC_ALPHA;
    case 6:
        return GL_ONE_MINUS_SRC_ALPHA;
    case 9:
        return GL_DST_COLOR;
    default:
        return keep;
    }
}

// OpenGL has a single minification filter where the interface has two settings, so the pair picks
// one table entry. Minification 2 selects the linear row and anything else the nearest one; a mip
// value outside 0 to 2 counts as 0, without mipmaps. For example, 2 and 2 give
// GL_LINEAR_MIPMAP_LINEAR, 1 and 2 give GL_NEAREST_MIPMAP_LINEAR.
unsigned MinFilter(int minification, int mip)
{
    static const unsigned table[2][3] = {
        {GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST_MIPMAP_LINEAR},
        {GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR},
    };
    int row = minification == 2 ? 1 : 0;
    int column = mip < 0 || mip > 2 ? 0 : mip;
    return table[row][column];
}

// Drops the mipmap half of a filter, for textures that have no mip levels: under a mipmap filter
// OpenGL treats such a texture as incomplete and does not sample it.
unsigned BaseFilter(unsigned filter)
{
    if (filter == GL_NEAREST_MIPMAP_NEAREST || filter == GL_NEAREST_MIPMAP_LINEAR)
        return GL_NEAREST;
    if (filter == GL_LINEAR_MIPMAP_NEAREST || filter == GL_LINEAR_MIPMAP_LINEAR)
        return GL_LINEAR;
    return filter;
}

// Translates a combiner argument; as with BlendFactor, an unknown value keeps the present source.
unsigned CombinerSource(unsigned value, unsigned keep)
{
    switch (value)
    {
    case 0:
        return GL_PRIMARY_COLOR;
    case 1:
        return GL_PREVIOUS;
    case 2:
        return GL_TEXTURE;
    case 3:
        return GL_CONSTANT;
    default:
        return keep;
    }
}

// Turns a count of primitives into the count of vertices OpenGL wants. Two triangles take 6
// vertices as a list but 4 as a strip or a fan. An unlisted type is drawn as points, one vertex
// each.
GLenum PrimitiveMode(GEngine::PRIMITIVETYPE type, unsigned n, unsigned& vertices)
{
    switch (type)
    {
    case GEngine::PT_LINELIST:
        vertices = 2 * n;
        return GL_LINES;
    case GEngine::PT_LINESTRIP:
        vertices = n + 1;
        return GL_LINE_STRIP;
    case GEngine::PT_TRIANGLELIST:
        vertices = 3 * n;
        return GL_TRIANGLES;
    case GEngine::PT_TRIANGLESTRIP:
        vertices = n + 2;
        return GL_TRIANGLE_STRIP;
    case GEngine::PT_TRIANGLEFAN:
        vertices = n + 2;
        return GL_TRIANGLE_FAN;
    default:
        vertices = n;
        return GL_POINTS;
    }
}

// The base is either a real address or a byte offset into a bound buffer object. Adding as
// integers avoids pointer arithmetic on something that may not point to memory.
const void* Address(uintptr_t base, int offset)
{
    return reinterpret_cast<const void*>(base + uintptr_t(offset));
}
} // namespace

// These states reach OpenGL at once, unlike the sampler and texture-stage states, which are only
// recorded until a draw calls SyncTextureUnits.
int GEngine::SetRenderState(RENDERSTATE state, int value)
{
    if (!State)
        return 0;
    // Mixed in before the switch, so a state the switch ignores still counts in the digest.
    DrawDigest.MixValues('R', int(state), value);
    switch (int(state))
    {
    case RS_ZENABLE:
        value ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        break;
    case RS_ALPHATESTENABLE:
        value ? glEnable(GL_ALPHA_TEST) : glDisable(GL_ALPHA_TEST);
        break;
    case RS_SRCBLEND:
        State->BlendSrc = BlendFactor(value, State->BlendSrc);
        ApplyBlend();
        break;
    case RS_DESTBLEND:
        State->BlendDst = BlendFactor(value, State->BlendDst);
        ApplyBlend();
        break;
    case RS_ALPHAREF:
        // The interface gives the reference as 0 to 255 and OpenGL takes 0 to 1: 51 becomes 0.2.
        State->AlphaRef = float(value) / 255.0f;
        ApplyAlphaFunc();
        break;
    case RS_ALPHAFUNC:
        // Only 5 changes the comparison; for any other value the remembered one is sent again.
        if (value == 5)
            State->AlphaFunc = GL_GREATER;
        ApplyAlphaFunc();
        break;
    case RS_ALPHABLENDENABLE:
        value ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        break;
    case RS_LIGHTING:
        value ? glEnable(GL_LIGHTING) : glDisable(GL_LIGHTING);
        break;
    default:
        break;
    }
    return 0;
}

// OpenGL takes both factors in one call while the interface sets them one by one, so each is
// remembered in State and the pair is sent whenever either changes.
void GEngine::ApplyBlend()
{
    glBlendFunc(State->BlendSrc, State->BlendDst);
}

// Comparison and reference also go together in one call, hence the two remembered values.
void GEngine::ApplyAlphaFunc()
{
    glAlphaFunc(State->AlphaFunc, State->AlphaRef);
}

// Records what the unit wants without touching OpenGL. There these parameters belong to the
// texture object, not to the unit, so they can only be sent once the texture for the draw is
// known, in SyncTextureUnits. Units above 1 are ignored.
int GEngine::SetSamplerState(unsigned unit, SAMPLERSTATE state, unsigned value)
{
    if (!State || unit > 1)
        return 0;
    DrawDigest.MixValues('S', unit, int(state), value);
    TInternalState::TextureUnit& u = State->Units[unit];
    switch (int(state))
    {
    case SAMP_ADDRESSU:
    case SAMP_ADDRESSV:
    {
        // One branch serves both axes through this reference; values other than 1 and 3 leave the
        // wrap mode alone.
        unsigned& wrap = state == SAMP_ADDRESSU ? u.Params.WrapS : u.Params.WrapT;
        if (value == 1)
            wrap = GL_REPEAT;
        else if (value == 3)
            wrap = GL_CLAMP_TO_EDGE;
        break;
    }
    case SAMP_MAGFILTER:
        if (value == 2)
            u.Params.MagFilter = GL_LINEAR;
        else if (value == 0 || value == 1)
            u.Params.MagFilter = GL_NEAREST;
        break;
    case SAMP_MINFILTER:
        // The raw number is kept because the OpenGL filter depends on the minification and mip
        // settings together. Whichever is set last is combined with the other's stored value, so
        // their order does not matter.
        u.D3DMinFilter = int(value);
        u.Params.MinFilter = MinFilter(u.D3DMinFilter, u.D3DMipFilter);
        break;
    case SAMP_MIPFILTER:
        u.D3DMipFilter = int(value);
        u.Params.MinFilter = MinFilter(u.D3DMinFilter, u.D3DMipFilter);
        break;
    default:
        break;
    }
    return 0;
}

// Writes only RequestedEnv; ApplyTexEnv later compares it with AppliedEnv and sends the
// difference. Arguments are translated here, while operations are stored as given and interpreted
// by ApplyCombiner, DrawsOpaque and DrawsNothing.
int GEngine::SetTextureStageState(unsigned unit, TEXTURESTAGESTATE state, unsigned value)
{
    if (!State || unit > 1)
        return 0;
    DrawDigest.MixValues('E', unit, int(state), value);
    TInternalState::TexEnvState& env = State->Units[unit].RequestedEnv;
    switch (int(state))
    {
    case TSS_COLOROP:
        env.ColorOp = int(value);
        break;
    case TSS_COLORARG1:
        env.ColorArg1 = CombinerSource(value, env.ColorArg1);
        break;
    case TSS_COLORARG2:
        env.ColorArg2 = CombinerSource(value, env.ColorArg2);
        break;
    case TSS_ALPHAOP:
        env.AlphaOp = int(value);
        break;
    case TSS_ALPHAARG1:
        env.AlphaArg1 = CombinerSource(value, env.AlphaArg1);
        break;
    case TSS_ALPHAARG2:
        env.AlphaArg2 = CombinerSource(value, env.AlphaArg2);
        break;
    default:
        break;
    }
    return 0;
}

// Takes effect at the next draw. No AddRef is made here, unlike for the buffers below, so the
// caller must keep the texture alive for as long as the unit may still use it.
int GEngine::SetTexture(unsigned unit, const ITexture* texture)
{
    if (!State || unit > 1)
        return 0;
    // The serial and version go in beside the address, so the address alone does not decide
    // whether two frames match.
    DrawDigest.MixValues('T', unit, texture, texture ? texture->Serial : 0u, texture ? texture->Version : 0u);
    State->Units[unit].RequestedTexture = const_cast<OGLTexture*>(static_cast<const OGLTexture*>(texture));
    return 0;
}

// Derives the vertex layout from the format bits, counting in 4-byte units and storing bytes. With
// FVF_XYZRHW, diffuse, specular and one texture set, the position takes 4 units, so the colour
// starts at byte 16, the texture coordinates at 24, and the stride is 32. SetupArrays and the
// alpha checks depend on these offsets.
int GEngine::SetVertexFormat(int bits)
{
    if (!State)
        return 0;
    DrawDigest.MixValues('F', bits);
    State->VertexFormat = bits;
    // A format with neither position bit keeps the previous position size.
    if (bits & (FVF_XYZRHW | FVF_XYZ))
        State->PositionSize = (bits & FVF_XYZRHW) ? 4 : 3;
    int size = State->PositionSize;
    if (bits & FVF_NORMAL)
        size += 3;
    if (bits & FVF_DIFFUSE)
    {
        State->ColorOffset = size * 4;
        size += 1;
    }
    if (bits & FVF_SPECULAR)
        size += 1;
    // Bits 8 to 11 hold the number of texture coordinate sets, each two floats. With the sets
    // starting at byte 24, a second one lies at 32.
    int sets = (bits >> 8) & 0xF;
    if (sets >= 1)
    {
        State->TexCoord0Offset = size * 4;
        if (sets < 2)
            size += 2;
        else
        {
            State->TexCoord1Offset = (size + 2) * 4;
            size += 4;
        }
    }
    State->Stride = size * 4;
    return 0;
}

// The device holds one reference on the bound buffer. The stream number and the stride argument
// are ignored: draws use the stride worked out by SetVertexFormat.
int GEngine::SetStreamSource(unsigned, IVertexBuffer* buffer, unsigned offset, unsigned)
{
    if (!State)
        return 0;
    DrawDigest.MixValues('V', buffer, offset);
    State->StreamOffset = offset;
    // The new buffer is referenced before the old one is released. In the other order, binding the
    // same buffer again could destroy it when the device held its last reference.
    if (buffer)
        buffer->AddRef();
    if (State->BoundVertexBuffer)
        State->BoundVertexBuffer->Release();
    State->BoundVertexBuffer = buffer;
    return 0;
}

// Holds a reference in the same way and with the same order as SetStreamSource; null just releases
// the old buffer.
int GEngine::SetIndices(IIndexBuffer* buffer)
{
    if (!State)
        return 0;
    DrawDigest.MixValues('I', buffer);
    if (buffer)
        buffer->AddRef();
    if (State->BoundIndexBuffer)
        State->BoundIndexBuffer->Release();
    State->BoundIndexBuffer = buffer;
    return 0;
}

// Points OpenGL at the vertex fields using the offsets from SetVertexFormat. Whether basePointer
// is an address or a buffer offset depends on what is bound to GL_ARRAY_BUFFER at the time, so the
// caller must bind or unbind first. The enabled flags save repeated calls and stay true only if
// the arrays are switched nowhere else behind their back.
void GEngine::SetupArrays(const uint8_t* basePointer, unsigned stride)
{
    uintptr_t base = reinterpret_cast<uintptr_t>(basePointer);
    TInternalState::TextureUnit* units = State->Units;
    int sets = (State->VertexFormat >> 8) & 0xF;
    if (sets >= 1)
    {
        glClientActiveTexture(GL_TEXTURE0);
        if (!units[0].TexCoordArrayEnabled)
        {
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            units[0].TexCoordArrayEnabled = true;
        }
        glTexCoordPointer(2, GL_FLOAT, GLsizei(stride), Address(base, State->TexCoord0Offset));
        glClientActiveTexture(GL_TEXTURE1);
        if (sets >= 2)
        {
            if (!units[1].TexCoordArrayEnabled)
            {
                glEnableClientState(GL_TEXTURE_COORD_ARRAY);
                units[1].TexCoordArrayEnabled = true;
            }
            glTexCoordPointer(2, GL_FLOAT, GLsizei(stride), Address(base, State->TexCoord1Offset));
        }
        else if (units[1].TexCoordArrayEnabled)
        {
            // After a format with two sets, unit 1 would otherwise go on reading coordinates
            // through its old pointer.
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            units[1].TexCoordArrayEnabled = false;
        }
    }
    else
    {
        for (int u = 0; u < 2; ++u)
        {
            if (units[u].TexCoordArrayEnabled)
            {
                glClientActiveTexture(GL_TEXTURE0 + u);
                glDisableClientState(GL_TEXTURE_COORD_ARRAY);
                units[u].TexCoordArrayEnabled = false;
            }
        }
    }
    // Texture coordinate calls act on the selected client unit, so it is left at unit 0 on every
    // path.
    glClientActiveTexture(GL_TEXTURE0);
    glColorPointer(4, GL_UNSIGNED_BYTE, GLsizei(stride), Address(base, State->ColorOffset));
    glVertexPointer(State->PositionSize, GL_FLOAT, GLsizei(stride), Address(base, 0));
    // Bit 1 of ClientArrays records that the vertex array is on, bit 2 the colour array. Neither
    // is switched off again here.
    if (!(State->ClientArrays & 1))
    {
        glEnableClientState(GL_VERTEX_ARRAY);
        State->ClientArrays |= 1;
    }
    if (!(State->ClientArrays & 2))
    {
        glEnableClientState(GL_COLOR_ARRAY);
        State->ClientArrays |= 2;
    }
}

// Tells whether a draw comes out the same without blending. At alpha 1 the normal blend is source
// times 1 plus destination times 0, so it is enough to prove that every alpha is 1. Whatever
// cannot be proved answers false, which merely leaves blending on. State must exist and the
// vertices must be readable memory.
bool GEngine::DrawsOpaque(const uint8_t* vertices, unsigned stride, unsigned count) const
{
    const TInternalState::TextureUnit& unit = State->Units[0];
    if (!unit.RequestedTexture || !unit.RequestedTexture->BOpaque || State->Units[1].RequestedTexture)
        return false;
    if (State->BlendSrc != GL_SRC_ALPHA || State->BlendDst != GL_ONE_MINUS_SRC_ALPHA || !glIsEnabled(GL_BLEND))
        return false;
    // A shader program takes the place of the fixed-function combiner, so the recorded environment
    // would no longer say what alpha comes out.
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    if (program != 0)
        return false;
    // The combiner's alpha is the texture's, the vertices' or their product: never a constant.
    const TInternalState::TexEnvState& env = unit.RequestedEnv;
    auto full = [](unsigned source) { return source == GL_TEXTURE || source == GL_PRIMARY_COLOR || source == GL_PREVIOUS; };
    // Operation 2 passes on argument 1 alone and 3 argument 2 alone; the rest multiply, and a
    // product is surely 1 only when both factors are.
    const bool sources = env.AlphaOp == 2   ? full(env.AlphaArg1)
                         : env.AlphaOp == 3 ? full(env.AlphaArg2)
                                            : full(env.AlphaArg1) && full(env.AlphaArg2);
    if (!sources)
        return false;
    // Alpha is the last of the colour's four bytes. With a stride of 32 and the colour at 16,
    // vertex 1 has it at byte 51.
    for (unsigned i = 0; i < count; ++i)
        if (vertices[size_t(i) * stride + unsigned(State->ColorOffset) + 3] != 255)
            return false;
    return true;
}

// The counterpart of DrawsOpaque: at alpha 0 the normal blend leaves the destination as it is, so
// the draw can be skipped. The alpha test need not be looked at, since a pixel changes nothing
// whether it passes or fails. False again means only that the draw is made.
bool GEngine::DrawsNothing(const void* vertices, unsigned stride, unsigned count) const
{
    if (!State || !vertices || count == 0)
        return false;
    const uint8_t* bytes = static_cast<const uint8_t*>(vertices);
    for (unsigned i = 0; i < count; ++i)
        if (bytes[size_t(i) * stride + unsigned(State->ColorOffset) + 3] != 0)
            return false;
    // The vertices' alpha reaches the blend unchanged or as a factor: through the first unit
    // alone (without a texture it passes the vertex colour on), never from a constant.
    if (State->Units[1].RequestedTexture)
        return false;
    if (const OGLTexture* texture = State->Units[0].RequestedTexture; texture)
    {
        const TInternalState::TexEnvState& env = State->Units[0].RequestedEnv;
        // On unit 0 there is no earlier stage, so GL_PREVIOUS is the vertex colour too.
        auto vertex = [](unsigned source) { return source == GL_PRIMARY_COLOR || source == GL_PREVIOUS; };
        // A single zero factor makes the product zero, so one vertex argument is enough here,
        // where DrawsOpaque needs both arguments to be full.
        const bool scaled = env.AlphaOp == 2   ? vertex(env.AlphaArg1)
                            : env.AlphaOp == 3 ? vertex(env.AlphaArg2)
                                               : vertex(env.AlphaArg1) || vertex(env.AlphaArg2);
        if (!scaled)
            return false;
    }
    // Nor does it write depth.
    if (State->BlendSrc != GL_SRC_ALPHA || State->BlendDst != GL_ONE_MINUS_SRC_ALPHA || !glIsEnabled(GL_BLEND) ||
        glIsEnabled(GL_DEPTH_TEST))
        return false;
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    return program == 0;
}

// Copies the rectangle. Null, empty or inverted input turns the cover off and clears the stored
// copy, so IsCovered and the bands have meaning only while BCovered is set.
void GEngine::SetCoveredRect(const RECT* rect)
{
    BCovered = rect && rect->right > rect->left && rect->bottom > rect->top;
    CoveredRect = BCovered ? *rect : RECT{0, 0, 0, 0};
}

// The gate for both ways of using the cover, leaving a draw out and cutting it into bands. It
// holds only for drawing to the back buffer with no viewport clip active. The driver is asked for
// the program last, after the cheap tests.
bool GEngine::CutsCovered() const
{
    if (!BCovered || !BCutCovered || !State || !State->BackBuffer || CurrentTarget != State->BackBuffer ||
        BViewportClipped)
        return false;
    // A program may move the vertices; the fixed-function path only offsets them by half a pixel.
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    return program == 0;
}

// A line or triangle never leaves the rectangle that holds all its vertices, so checking the
// vertices is enough. The position must be the first field of each vertex. The caller checks
// CutsCovered first, since the rectangle is not validated here.
bool GEngine::IsCovered(const void* vertices, unsigned stride, unsigned count) const
{
    if (!vertices || count == 0)
        return false;
    // Two pixels inside the rectangle: the half-pixel offset, a line's width or a point's size
    // never reach past it.
    const float left = float(CoveredRect.left + 2), right = float(CoveredRect.right - 2);
    const float top = float(CoveredRect.top + 2), bottom = float(CoveredRect.bottom - 2);
    const uint8_t* bytes = static_cast<const uint8_t*>(vertices);
    for (unsigned i = 0; i < count; ++i)
    {
        const float* position = reinterpret_cast<const float*>(bytes + size_t(i) * stride);
        // A homogeneous weight other than 1 would scale the position.
        if (State->PositionSize == 4 && position[3] != 1.0f)
            return false;
        // Written as a negated test so that a coordinate that is not a number fails it and the
        // draw is made.
        if (!(position[0] >= left && position[0] <= right && position[1] >= top && position[1] <= bottom))
            return false;
    }
    return true;
}

// Splits a large draw that lies partly under the cover into up to four scissor rectangles around
// it. Here count is the number of vertices, not of primitives. A result of 0 tells the caller to
// draw normally, without a scissor.
int GEngine::BandsAroundCover(PRIMITIVETYPE type, const uint8_t* vertices, unsigned stride, unsigned count,
                              RECT bands[4]) const
{
    // Triangles: a line's pixels are few whatever the rectangle around it.
    if (type != PT_TRIANGLELIST && type != PT_TRIANGLESTRIP && type != PT_TRIANGLEFAN)
        return 0;
    // Only a few vertices, drawn into a window of the screen's own size (the scissor is the
    // window's own, set only while frames do not reach it): a batch of many small pieces has
    // those under the cover left out one by one.
    if (count == 0 || count > 8 || !CutsCovered() || State->BackBuffer->Width != CurrentMode.Width ||
        State->BackBuffer->Height != CurrentMode.Height)
        return 0;
    // The starting bounds are inside out, so the first vertex replaces them all; the result is the
    // bounding box of the draw.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (unsigned i = 0; i < count; ++i)
    {
        const float* position = reinterpret_cast<const float*>(vertices + size_t(i) * stride);
        x0 = std::min(x0, position[0]);
        x1 = std::max(x1, position[0]);
        y0 = std::min(y0, position[1]);
        y1 = std::max(y1, position[1]);
    }
    // A pixel inside the rectangle on every side, against the half-pixel offset.
    const RECT inner{CoveredRect.left + 1, CoveredRect.top + 1, CoveredRect.right - 1, CoveredRect.bottom - 1};
    // An overlap is negative when the box and the cover lie apart. Each axis must be tested by
    // itself, because two negative overlaps would multiply to a positive area. The area is that of
    // the bounding box, so for triangles it is an upper estimate.
    const float overlapX = std::min(x1, float(inner.right)) - std::max(x0, float(inner.left));
    const float overlapY = std::min(y1, float(inner.bottom)) - std::max(y0, float(inner.top));
    if (overlapX <= 0 || overlapY <= 0 || overlapX * overlapY < float(MIN_BANDED_PIXELS))
        return 0;
    const int width = CurrentMode.Width, height = CurrentMode.Height;
    // The bands must not overlap, or shared pixels would be blended twice. Top and bottom take the
    // full width, and the sides only the height between them. For an 800 by 600 screen and a cover
    // from 100,100 to 300,300, the inner edges are 101 and 299: the top band is rows 0 to 100 and
    // the left band columns 0 to 100 of rows 101 to 298.
    const RECT around[4] = {{0, 0, width, inner.top},
                            {0, inner.bottom, width, height},
                            {0, inner.top, inner.left, inner.bottom},
                            {inner.right, inner.top, width, inner.bottom}};
    int found = 0;
    for (const RECT& band : around)
    {
        // A cover may reach past the screen's edge; its bands are cut to the screen and the empty
        // ones dropped.
        const RECT clipped{std::max<int32_t>(band.left, 0), std::max<int32_t>(band.top, 0), std::min<int32_t>(band.right, width),
                           std::min<int32_t>(band.bottom, height)};
        if (clipped.right > clipped.left && clipped.bottom > clipped.top)
            bands[found++] = clipped;
    }
    return found;
}

// The rectangle goes into the digest, so a moved cover changes it. The sign tells the two cases
// apart: two triangles left out whole are noted as 2, drawn in bands as -2.
void GEngine::NoteCovered(int primitives)
{
    DrawDigest.MixValues('h', primitives, CoveredRect.left, CoveredRect.top, CoveredRect.right, CoveredRect.bottom);
    ++CoveredDraws;
}

// Draws straight from the caller's memory, which OpenGL has finished reading when glDrawArrays
// returns, so a local array will do. The vertices must be laid out as the last SetVertexFormat
// said, with stride as the distance between them.
int GEngine::DrawPrimitiveUP(PRIMITIVETYPE type, unsigned count, const void* vertices, unsigned stride)
{
    if (!State || !vertices)
        return 0;
    unsigned drawn = 0;
    GLenum mode = PrimitiveMode(type, count, drawn);
    // Noted also when the draw is not made: a frame at rest is compared by what it would draw.
    DrawDigest.MixValues('P', int(type), count, stride);
    // The vertex content itself is mixed in, since the caller's address says nothing about it: a
    // strip of two triangles at stride 32 adds 128 bytes.
    DrawDigest.Mix(vertices, size_t(drawn) * stride);
    // Left out under the covered part whether or not frames reach the window, so that a frame
    // worked out and one drawn have the same digest.
    if (CutsCovered() && IsCovered(vertices, stride, drawn))
    {
        NoteCovered(int(count));
        return 0;
    }
    RECT bands[4];
    const int around = BandsAroundCover(type, static_cast<const uint8_t*>(vertices), stride, drawn, bands);
    if (around > 0)
        NoteCovered(-int(count));
    // Must stay below the digest and cover notes, so that a skipped draw leaves the same record as
    // one that is made.
    if (SkipsWindowDraws() || DrawsNothing(vertices, stride, drawn))
        return 0;
    // Client arrays read the caller's memory only while no buffer object is bound.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const uint8_t* bytes = static_cast<const uint8_t*>(vertices);
    SetupArrays(bytes, stride);
    SyncTextureUnits();
    // An opaque picture at full alpha under the normal blend puts its own colour and an alpha of
    // 1 in every pixel it covers, blended or not; unblended, a software renderer no longer reads
    // back the whole area (a backdrop on every frame), and an alpha test that 1 always passes
    // is skipped as well. The pixels are the same.
    const bool plain = DrawsOpaque(bytes, stride, drawn);
    // Alpha is known to be 1 only when plain is true. GL_GREATER lets 1 pass only while the
    // reference is below 1, hence the extra comparison.
    const bool test = plain && glIsEnabled(GL_ALPHA_TEST) &&
                      (State->AlphaFunc == GL_ALWAYS || (State->AlphaFunc == GL_GREATER && State->AlphaRef < 1.0f));
    if (plain)
        glDisable(GL_BLEND);
    if (test)
        glDisable(GL_ALPHA_TEST);
    if (around > 0)
    {
        // Made a band at a time around the covered part: the scissor only drops covered
        // pixels, and every other comes out as the whole draw makes it.
        glEnable(GL_SCISSOR_TEST);
        const int height = State->BackBuffer->Height;
        for (int i = 0; i < around; ++i)
        {
            // The scissor counts rows from the bottom, the bands from the top. In a window 600
            // high, a band from 0 to 101 starts at row 499 and is 101 high.
            glScissor(bands[i].left, height - bands[i].bottom, bands[i].right - bands[i].left,
                      bands[i].bottom - bands[i].top);
            glDrawArrays(mode, 0, GLsizei(drawn));
        }
        // Left on, the scissor would confine later draws to the last band.
        glDisable(GL_SCISSOR_TEST);
    }
    else
        glDrawArrays(mode, 0, GLsizei(drawn));
    // Both can simply be switched back on, because plain and test are true only if they were on
    // before.
    if (plain)
        glEnable(GL_BLEND);
    if (test)
        glEnable(GL_ALPHA_TEST);
    return 0;
}

// Draws from the bound buffers with one of three calls, depending on the extensions present. If no
// buffer is bound, or it is not of the OpenGL kind, the casts give null and nothing is drawn or
// noted.
int GEngine::DrawIndexedPrimitive(PRIMITIVETYPE type, int baseVertex, unsigned minIndex, unsigned vertexCount,
                                  unsigned startIndex, unsigned count)
{
    if (!State)
        return 0;
    OGLVertexBuffer* vertices = dynamic_cast<OGLVertexBuffer*>(State->BoundVertexBuffer);
    OGLIndexBuffer* indices = dynamic_cast<OGLIndexBuffer*>(State->BoundIndexBuffer);
    if (!vertices || !indices)
        return 0;
    // The vertices' content went into the digest when they were written; the draw's start is
    // taken from where they were written, since the batches' ring buffer writes the same frame
    // at another place each time.
    const int64_t start = int64_t(baseVertex) * State->Stride + int64_t(State->StreamOffset) -
                          int64_t(vertices->LockedOffset);
    // With stride 32 and no stream offset, base vertex 100 in data written at byte 3200 gives a
    // start of 0, and so does base vertex 200 in data written at 6400. The difference can be
    // negative, hence the signed 64-bit arithmetic.
    DrawDigest.MixValues('D', int(type), start, minIndex, vertexCount, startIndex, count);
    if (SkipsWindowDraws())
        return 0;
    glBindBuffer(GL_ARRAY_BUFFER, vertices->GLName);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices->GLName);
    // With this extension OpenGL adds the base vertex to every index. Without it, the same shift
    // is made by moving the start of the arrays: base vertex 100 at stride 32 adds 3200 bytes.
    bool baseVertexDraw = GLEW_ARB_draw_elements_base_vertex;
    uintptr_t offset = State->StreamOffset;
    if (baseVertex != 0 && !baseVertexDraw)
        offset += uintptr_t(baseVertex) * uintptr_t(State->Stride);
    SetupArrays(reinterpret_cast<const uint8_t*>(offset), unsigned(State->Stride));
    SyncTextureUnits();
    GLenum indexType = indices->IndexSize == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    // With an index buffer bound, this pointer is a byte offset: index 6 of two-byte indices is at
    // 12.
    const void* first = reinterpret_cast<const void*>(uintptr_t(startIndex) * indices->IndexSize);
    unsigned drawn = 0;
    GLenum mode = PrimitiveMode(type, count, drawn);
    if (baseVertexDraw)
        glDrawRangeElementsBaseVertex(mode, minIndex, minIndex + vertexCount, GLsizei(drawn), indexType,
                                      first, baseVertex);
    else if (GLEW_EXT_draw_range_elements)
        glDrawRangeElements(mode, minIndex, minIndex + vertexCount, GLsizei(drawn), indexType, first);
    else
        glDrawElements(mode, GLsizei(drawn), indexType, first);
    // Left bound, the buffers would make OpenGL read later client memory pointers as offsets into
    // them.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    return 0;
}

// Brings both units in line with what the setters recorded, just before a draw. A unit is skipped
// only if its texture, that texture's parameters and the environment already match. Parameters are
// compared with those stored in the texture, because another unit or an earlier draw may have
// changed them there.
void GEngine::SyncTextureUnits()
{
    if (!State)
        return;
    for (unsigned u = 0; u < 2; ++u)
    {
        TInternalState::TextureUnit& unit = State->Units[u];
        OGLTexture* texture = unit.RequestedTexture;
        if (texture == unit.AppliedTexture)
        {
            // With no texture before or after there is nothing to send; a changed environment
            // waits until a texture is set.
            if (!texture)
                continue;
            const TInternalState::TexEnvState& a = unit.AppliedEnv;
            const TInternalState::TexEnvState& r = unit.RequestedEnv;
            bool sameEnv = a.ColorArg1 == r.ColorArg1 && a.ColorArg2 == r.ColorArg2 &&
                           a.AlphaArg1 == r.AlphaArg1 && a.AlphaArg2 == r.AlphaArg2 &&
                           a.ColorOp == r.ColorOp && a.AlphaOp == r.AlphaOp;
            if (texture->Params == unit.Params && sameEnv)
                continue;
        }
        unit.AppliedTexture = texture;
        glActiveTexture(GL_TEXTURE0 + u);
        glBindTexture(GL_TEXTURE_2D, texture ? texture->GLName : 0);
        if (texture)
        {
            OGLTexParams& have = texture->Params;
            const OGLTexParams& want = unit.Params;
            if (have.WrapS != want.WrapS)
            {
                have.WrapS = want.WrapS;
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(want.WrapS));
            }
            if (have.WrapT != want.WrapT)
            {
                have.WrapT = want.WrapT;
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(want.WrapT));
            }
            if (have.MagFilter != want.MagFilter)
            {
                have.MagFilter = want.MagFilter;
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(want.MagFilter));
            }
            if (have.MinFilter != want.MinFilter)
            {
                have.MinFilter = want.MinFilter;
                // The parameters above remember the wanted filter, not the reduced one sent here.
                // Otherwise a texture without mips would never match and would be sent again at
                // each draw.
                unsigned filter = texture->BHasMips ? want.MinFilter : BaseFilter(want.MinFilter);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(filter));
            }
            have.MipBias = want.MipBias;
            ApplyTexEnv(u, false);
        }
    }
    // Unit 0 is left active, so that texture calls made elsewhere act on it by default.
    glActiveTexture(GL_TEXTURE0);
}

namespace
{
// One channel (colour or alpha) of the texture combiner. Operations 2 and 3 (select
// argument 1 or 2) replace; every other operation modulates, the only one the interface
// asks for.
struct CombinerChannel
{
    // All are parameter names for glTexEnv except SourceOperand, the value given to the operands:
    // it makes the colour channel read colours and the alpha channel read alpha.
    GLenum Combine, Source0, Source1, Operand0, Operand1, Scale, SourceOperand;
};
const CombinerChannel COLOUR_CHANNEL = {GL_COMBINE_RGB,  GL_SOURCE0_RGB, GL_SOURCE1_RGB, GL_OPERAND0_RGB,
                                        GL_OPERAND1_RGB, GL_RGB_SCALE,   GL_SRC_COLOR};
const CombinerChannel ALPHA_CHANNEL = {GL_COMBINE_ALPHA,  GL_SOURCE0_ALPHA,  GL_SOURCE1_ALPHA,
                                       GL_OPERAND0_ALPHA, GL_OPERAND1_ALPHA, GL_ALPHA_SCALE,
                                       GL_SRC_ALPHA};

// Acts on the active texture unit, so the caller must select it first.
void ApplyCombiner(const CombinerChannel& channel, int op, unsigned arg1, unsigned arg2)
{
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    if (op == 2 || op == 3)
    {
        glTexEnvi(GL_TEXTURE_ENV, channel.Combine, GL_REPLACE);
        // GL_REPLACE reads only source 0, so selecting argument 2 means placing it there.
        glTexEnvi(GL_TEXTURE_ENV, channel.Source0, GLint(op == 2 ? arg1 : arg2));
    }
    else
    {
        glTexEnvi(GL_TEXTURE_ENV, channel.Combine, GL_MODULATE);
        glTexEnvi(GL_TEXTURE_ENV, channel.Source0, GLint(arg1));
        glTexEnvi(GL_TEXTURE_ENV, channel.Source1, GLint(arg2));
        glTexEnvi(GL_TEXTURE_ENV, channel.Operand1, GLint(channel.SourceOperand));
    }
    glTexEnvi(GL_TEXTURE_ENV, channel.Operand0, GLint(channel.SourceOperand));
    glTexEnvf(GL_TEXTURE_ENV, channel.Scale, 1.0f);
}
} // namespace

// Sends colour and alpha separately, each only if it changed, and records what was sent. The unit
// must already be active. With force everything is sent, for when AppliedEnv cannot be relied on
// to match OpenGL.
void GEngine::ApplyTexEnv(unsigned unit, bool force)
{
    TInternalState::TexEnvState& applied = State->Units[unit].AppliedEnv;
    const TInternalState::TexEnvState& requested = State->Units[unit].RequestedEnv;
    bool colour = force || applied.ColorOp != requested.ColorOp || applied.ColorArg1 != requested.ColorArg1 ||
                  applied.ColorArg2 != requested.ColorArg2;
    bool alpha = force || applied.AlphaOp != requested.AlphaOp || applied.AlphaArg1 != requested.AlphaArg1 ||
                 applied.AlphaArg2 != requested.AlphaArg2;
    if (colour)
    {
        applied.ColorOp = requested.ColorOp;
        applied.ColorArg1 = requested.ColorArg1;
        applied.ColorArg2 = requested.ColorArg2;
        ApplyCombiner(COLOUR_CHANNEL, applied.ColorOp, applied.ColorArg1, applied.ColorArg2);
    }
    if (alpha)
    {
        applied.AlphaOp = requested.AlphaOp;
        applied.AlphaArg1 = requested.AlphaArg1;
        applied.AlphaArg2 = requested.AlphaArg2;
        ApplyCombiner(ALPHA_CHANNEL, applied.AlphaOp, applied.AlphaArg1, applied.AlphaArg2);
    }
}

// Puts OpenGL into its base state and sets the remembered values to match, so that later changes
// start from a known point. State must exist.
void GEngine::RestoreDevice()
{
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_BLEND);
    // The viewport is in back-buffer pixels while the projection below uses CurrentMode. If the
    // two differ, the picture is stretched: 800 by 600 coordinates can fill a buffer of 1600 by
    // 1200.
    int width = State->BackBuffer ? State->BackBuffer->Width : CurrentMode.Width;
    int height = State->BackBuffer ? State->BackBuffer->Height : CurrentMode.Height;
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom and top are swapped, so y grows downwards from 0 at the top edge.
    glOrtho(0, CurrentMode.Width, CurrentMode.Height, 0, 0, 1);
    glShadeModel(GL_SMOOTH);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Whole coordinates then fall on pixel centres, which OpenGL has at halves: 10 becomes 10.5,
    // the middle of pixel 10.
    glTranslatef(0.5f, 0.5f, 0);
    State->BlendSrc = GL_SRC_ALPHA;
    State->BlendDst = GL_ONE_MINUS_SRC_ALPHA;
    ApplyBlend();
    State->AlphaFunc = GL_ALWAYS;
    State->AlphaRef = 0;
    for (unsigned u = 0; u < 2; ++u)
    {
        glActiveTexture(GL_TEXTURE0 + u);
        glEnable(GL_TEXTURE_2D);
        ApplyTexEnv(u, true);
    }
    glActiveTexture(GL_TEXTURE0);
}

// Sets the drawing defaults through the ordinary setters, so they enter the digest and the texture
// settings wait for the next draw. Blending and the alpha test end up on, with linear filters and
// clamped edges on both units.
void GEngine::SetGlobalDeviceState()
{
    SetRenderState(RS_ALPHAFUNC, 5);
    SetTexture(0, nullptr);
    SetRenderState(RS_LIGHTING, 0);
    for (unsigned u = 0; u < 2; ++u)
    {
        SetSamplerState(u, SAMP_MINFILTER, 2);
        SetSamplerState(u, SAMP_MAGFILTER, 2);
        SetSamplerState(u, SAMP_ADDRESSU, 3);
        SetSamplerState(u, SAMP_ADDRESSV, 3);
        SetSamplerState(u, SAMP_MIPFILTER, 2);
    }
    SetRenderState(RS_ALPHABLENDENABLE, 1);
    SetRenderState(RS_ALPHATESTENABLE, 1);
    SetRenderState(RS_SRCBLEND, 5);
    SetRenderState(RS_DESTBLEND, 6);
    // BlendMode must agree with the factors just set, or SetBurnBlendMode could return early and
    // leave the normal blend in force.
    if (BlendMode != 0)
    {
        BlendMode = 0;
        SetRenderState(RS_SRCBLEND, 5);
        SetRenderState(RS_DESTBLEND, 6);
    }
    // Operation 4 is neither of the selecting ones, so it multiplies: the texture's alpha times
    // the vertex's.
    SetTextureStageState(0, TSS_ALPHAOP, 4);
    SetTextureStageState(0, TSS_ALPHAARG1, 2);
    SetTextureStageState(0, TSS_ALPHAARG2, 0);
    SetVertexFormat(FVF_TLVERTEX);
}

// BlendMode remembers the current pair so that repeated calls cost nothing. Factors set directly
// through SetRenderState do not update it, and this would then return without restoring them.
void GEngine::SetNormalBlendMode()
{
    if (BlendMode == 0)
        return;
    BlendMode = 0;
    SetRenderState(RS_SRCBLEND, 5);
    SetRenderState(RS_DESTBLEND, 6);
}

// Adds the source, scaled by its alpha, to what is already there: 100 at half alpha over 80 gives
// 130.
void GEngine::SetBurnBlendMode()
{
    if (BlendMode == 1)
        return;
    BlendMode = 1;
    SetRenderState(RS_SRCBLEND, 5);
    SetRenderState(RS_DESTBLEND, 2);
}

// Any other mode leaves the blend unchanged.
void GEngine::SetRenderMode(RENDERMODE mode)
{
    if (mode == RENDERMODE_NORMAL)
        SetNormalBlendMode();
    else if (mode == RENDERMODE_BURN)
        SetBurnBlendMode();
}

// Changes unit 0 only; the mip setting keeps its value and is combined with the new one.
void GEngine::SetLinearFilter()
{
    SetSamplerState(0, SAMP_MINFILTER, 2);
    SetSamplerState(0, SAMP_MAGFILTER, 2);
}

// In MinFilter, 1 selects the nearest row; the mip setting stays here as well.
void GEngine::SetPointFilter()
{
    SetSamplerState(0, SAMP_MINFILTER, 1);
    SetSamplerState(0, SAMP_MAGFILTER, 1);
}

void GEngine::SetMipMapBias(float bias)
{
    if (!State)
        return;
    DrawDigest.MixValues('B', bias);
    State->Units[0].Params.MipBias = bias;
    State->Units[1].Params.MipBias = bias;
}

// The lowest byte is red and the highest alpha, so 0xFF0000FF is opaque red. The clear ignores the
// viewport, so an active ClipViewport does not limit it.
void GEngine::ClearScreen(unsigned colour)
{
    DrawDigest.MixValues('C', colour);
    glClearColor(float(colour & 0xFF) / 255.0f, float((colour >> 8) & 0xFF) / 255.0f,
                 float((colour >> 16) & 0xFF) / 255.0f, float((colour >> 24) & 0xFF) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The text engine is told only when the screen's own buffer was cleared, not another render
    // target.
    if (State && CurrentTarget == State->BackBuffer)
        GetTextEngine().ScreenCleared();
}

static _D3DTLVERTEX Vertex(float x, float y, unsigned colour)
{
    _D3DTLVERTEX v;
    v.x = x;
    v.y = y;
    v.diffuse = colour;
    return v;
}

// Half a pixel is taken off to cancel the model-view offset, so the edges fall between pixels. A
// rectangle from 10 to 20 fills pixels 10 to 19, leaving out the right and bottom edges. Unit 0 is
// left without a texture afterwards.
void GEngine::FillRect(const RECT* rect, unsigned colour)
{
    if (!rect)
        return;
    SetTexture(0, nullptr);
    float l = float(rect->left) - 0.5f, t = float(rect->top) - 0.5f;
    float r = float(rect->right) - 0.5f, b = float(rect->bottom) - 0.5f;
    _D3DTLVERTEX v[4] = {Vertex(l, t, colour), Vertex(r, t, colour), Vertex(l, b, colour),
                         Vertex(r, b, colour)};
    DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, v, sizeof(_D3DTLVERTEX));
}

// Unlike FillRect it keeps the half-pixel offset, so the lines run through pixel centres and the
// right and bottom edges lie on the given coordinates. The first corner is repeated, as four
// joined lines need five points to close.
void GEngine::FrameRect(const RECT* rect, unsigned colour)
{
    if (!rect)
        return;
    SetTexture(0, nullptr);
    float l = float(rect->left), t = float(rect->top), r = float(rect->right), b = float(rect->bottom);
    _D3DTLVERTEX v[5] = {Vertex(l, t, colour), Vertex(r, t, colour), Vertex(r, b, colour),
                         Vertex(l, b, colour), Vertex(l, t, colour)};
    DrawPrimitiveUP(PT_LINESTRIP, 4, v, sizeof(_D3DTLVERTEX));
}

// Takes corners 0 and 3 as top left and bottom right, so the frame fits only an unrotated sprite.
// The conversion cuts off fractions.
void GEngine::FrameRect(const BaseSprite* sprite, unsigned colour)
{
    if (!sprite)
        return;
    RECT rect{};
    rect.left = int32_t(sprite->vertices[0].x);
    rect.top = int32_t(sprite->vertices[0].y);
    rect.right = int32_t(sprite->vertices[3].x);
    rect.bottom = int32_t(sprite->vertices[3].y);
    FrameRect(&rect, colour);
}

void GEngine::RenderLine(float x1, float y1, float x2, float y2, unsigned colour)
{
    SetTexture(0, nullptr);
    _D3DTLVERTEX v[2] = {Vertex(x1, y1, colour), Vertex(x2, y2, colour)};
    DrawPrimitiveUP(PT_LINELIST, 1, v, sizeof(_D3DTLVERTEX));
}

// Draws the line as a sprite as wide as the thickness and as tall as the distance, turned towards
// the end point and placed at the midpoint between the two.
void GEngine::RenderThickLine(V2 from, V2 to, float thickness, unsigned colour)
{
    BaseSprite sprite;
    sprite.width = thickness;
    sprite.height = GetDist(from.x, from.y, to.x, to.y);
    sprite.angle = AngleToObject(from.x, from.y, to.x, to.y);
    sprite.SetVertexColor(colour);
    sprite.PlaceLocal((from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f);
    sprite.Draw();
}

// Limits drawing to a rectangle given in CurrentMode coordinates. The projection gets the same
// rectangle as the viewport, so the picture is cut but neither moved nor scaled. With an 800 by
// 600 mode and a 1600 by 1200 buffer, 100,50 to 300,150 becomes a viewport at 200,900 of 400 by
// 200, counted from the bottom.
void GEngine::ClipViewport(RECT rect)
{
    if (!State || !State->BackBuffer || CurrentMode.Width <= 0 || CurrentMode.Height <= 0)
        return;
    float W = float(State->BackBuffer->Width), H = float(State->BackBuffer->Height);
    float w = float(CurrentMode.Width), h = float(CurrentMode.Height);
    // Adding a half rounds to the nearest pixel instead of cutting off the fraction.
    int x0 = int(float(rect.left) / w * W + 0.5f);
    int x1 = int(float(rect.right) / w * W + 0.5f);
    int yt = int(float(rect.top) / h * H + 0.5f);
    int yb = int(float(rect.bottom) / h * H + 0.5f);
    ViewportClip = rect;
    // While this is set, CutsCovered answers false and draws are no longer cut by the cover.
    BViewportClipped = true;
    DrawDigest.MixValues('c', rect.left, rect.top, rect.right, rect.bottom);
    // An inverted rectangle clips everything away rather than passing OpenGL a negative size.
    glViewport(x0, int(H) - yb, std::max(x1 - x0, 0), std::max(yb - yt, 0));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(rect.left, rect.right, rect.bottom, rect.top, 0, 1);
    glMatrixMode(GL_MODELVIEW);
}

// Goes back to the full viewport and projection that RestoreDevice sets up. Clips do not nest: one
// call ends the clip, however many were set. The flag is cleared even without a back buffer.
void GEngine::RestoreViewport()
{
    BViewportClipped = false;
    if (!State || !State->BackBuffer)
        return;
    DrawDigest.MixValues('r');
    glViewport(0, 0, State->BackBuffer->Width, State->BackBuffer->Height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, CurrentMode.Width, CurrentMode.Height, 0, 0, 1);
    glMatrixMode(GL_MODELVIEW);
}

// Removes the half-pixel offset, so whole coordinates fall on pixel borders. It stays removed
// until RestoreModelViewOffset is called.
void GEngine::SetModelViewIdentity()
{
    if (!State)
        return;
    DrawDigest.MixValues('M');
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void GEngine::RestoreModelViewOffset()
{
    if (!State)
        return;
    DrawDigest.MixValues('O');
    glMatrixMode(GL_MODELVIEW);
    // Starting from the identity keeps repeated calls from adding up the offset.
    glLoadIdentity();
    glTranslatef(0.5f, 0.5f, 0);
}
