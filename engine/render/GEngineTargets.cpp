// Render targets (the back buffer and framebuffer objects over textures), copies between
// them, device buffers with lock and unlock, and effects.
#include "GDebugEngine.h"
#include "GEngine.h"
#include "OGLBuffer.h"
#include "OGLEffect.h"
#include "OGLRenderTarget.h"
#include "OGLTexture.h"

#include <GL/glew.h>

namespace
{
// Where drawing and reading have separate framebuffer bindings, only the draw binding is moved, so
// a read binding set elsewhere stays as it was. Without the split there is just the one binding.
GLenum DrawFramebufferTarget()
{
    return (GLEW_ARB_framebuffer_object || GLEW_EXT_framebuffer_blit) ? GL_DRAW_FRAMEBUFFER : GL_FRAMEBUFFER;
}
} // namespace

// Makes only an empty texture and files it under its name. The framebuffer that lets it be drawn
// into is made by OGLTexture::GetRenderTarget at the first request. A name already in the map is
// logged and the texture it has is kept.
void GEngine::CreateRenderTarget(int width, int height, const std::string& name, bool alpha)
{
    Debug("Initialising Render target of %d X %d %s", width, height, name.c_str());
    if (Textures.count(name))
    {
        GetDebug().Error("Error!, render target duplicate name [%s]", name.c_str());
        return;
    }
    OGLTexture* texture = NewLinearTexture(name);
    // Negative sizes become 0 before the cast, since -1 as unsigned would be 4294967295.
    texture->Width = unsigned(width > 0 ? width : 0);
    texture->Height = unsigned(height > 0 ? height : 0);
    GLenum format = alpha ? GL_RGBA : GL_RGB;
    // A null pointer reserves storage without filling it, so the contents are undefined until
    // something is drawn or copied in.
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), GLsizei(texture->Width), GLsizei(texture->Height), 0,
                 format, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // NewLinearTexture leaves the new texture bound on unit 0. The binding goes back to what State
    // records there, or later draws would sample the wrong texture.
    OGLTexture* applied = State ? State->Units[0].AppliedTexture : nullptr;
    glBindTexture(GL_TEXTURE_2D, applied ? applied->GLName : 0);
    Textures[name] = texture;
    DebugOut(name.c_str());
}

// Rounds up to the next of four sizes: 600 gives 1024 and 2048 stays 2048. Anything above 2048
// gives 4096, so a request for 5000 comes back smaller than asked.
int GEngine::GetRenderTargetDimension(int size)
{
    if (size <= 512)
        return 512;
    if (size <= 1024)
        return 1024;
    if (size <= 2048)
        return 2048;
    return 4096;
}

// The framebuffer is made once and kept in PRenderTarget until the texture is destroyed. Each call
// adds a reference for the caller, who has to Release it.
GEngine::IRenderTarget* OGLTexture::GetRenderTarget()
{
    if (!PRenderTarget)
    {
        OGLRenderTarget* target = new OGLRenderTarget();
        target->Name = Name;
        target->Width = int(Width);
        target->Height = int(Height);
        target->Texture = this;
        // Attaching the texture needs the new framebuffer bound, so the current binding is saved
        // and put back. Otherwise the caller's next draws would land in this texture.
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glGenFramebuffers(1, &target->Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target->Framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GLName, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
        PRenderTarget = target;
    }
    PRenderTarget->AddRef();
    return PRenderTarget;
}

OGLRenderTarget::~OGLRenderTarget()
{
    // Framebuffer 0 is the window's own and is not ours to delete. The GL call is also skipped
    // unless isActive reads 1.
    if (Framebuffer && SDL_AtomicGet(&isActive) == 1)
        glDeleteFramebuffers(1, &Framebuffer);
}

// The caller gets its own reference and must Release it, as StretchRect does at its end. The
// result is null when no target has been set.
GEngine::IRenderTarget* GEngine::GetCurrentRenderTarget(unsigned)
{
    if (CurrentTarget)
        CurrentTarget->AddRef();
    return CurrentTarget;
}

void GEngine::SetCurrentRenderTarget(int, IRenderTarget* target)
{
    DrawDigest.MixValues('G', target);
    // What is drawn from now on changes the target's texture.
    if (OGLRenderTarget* drawnInto = static_cast<OGLRenderTarget*>(target); drawnInto && drawnInto->Texture)
        ++drawnInto->Texture->Version;
    // The new target gains its reference before the old one loses its own. When both are the same
    // object, releasing first could destroy it while it is still being set.
    if (target)
        target->AddRef();
    if (CurrentTarget)
        CurrentTarget->Release();
    CurrentTarget = target;
    OGLRenderTarget* rt = static_cast<OGLRenderTarget*>(target);
    // A null target clears the record only: the GL framebuffer, viewport and projection stay as
    // they were.
    if (!rt)
        return;
    glBindFramebuffer(DrawFramebufferTarget(), rt->Framebuffer);
    ApplyWindowScissor(rt->Framebuffer == 0);
    // A framebuffer object draws to its colour attachment, while GL_BACK exists only for the
    // window's framebuffer 0.
    if (rt->Framebuffer)
        glDrawBuffer(GL_COLOR_ATTACHMENT0);
    else
        glDrawBuffer(GL_BACK);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (rt->Framebuffer)
    {
        glViewport(0, 0, rt->Width, rt->Height);
        // With BYUp, y = 0 is the bottom edge of the target; without it, y = 0 is the top edge.
        // For a height of 480, y = 480 is then the bottom.
        if (rt->BYUp)
            glOrtho(0, rt->Width, 0, rt->Height, 0, 1);
        else
            glOrtho(0, rt->Width, rt->Height, 0, 0, 1);
    }
    else
    {
        // Drawing to the window covers the current display mode, whatever size the target object
        // records.
        glViewport(0, 0, CurrentMode.Width, CurrentMode.Height);
        if (State && rt == State->BackBuffer)
            glOrtho(0, CurrentMode.Width, CurrentMode.Height, 0, 0, 1);
        else if (rt->BYUp)
            glOrtho(0, rt->Width, 0, rt->Height, 0, 1);
        else
            glOrtho(0, rt->Width, rt->Height, 0, 0, 1);
    }
    // Matrix calls that follow would otherwise change the projection just set.
    glMatrixMode(GL_MODELVIEW);
}

// Picks one of three ways: a framebuffer blit where the driver has it, a texture copy when both
// rectangles are equal, and otherwise a textured quad. The result is 0 in every case, also when a
// target or State is missing and nothing is copied.
int GEngine::StretchRect(IRenderTarget* source, const RECT* sourceRect, IRenderTarget* destination,
                         const RECT* destinationRect, TEXTUREFILTER filter)
{
    OGLRenderTarget* src = static_cast<OGLRenderTarget*>(source);
    OGLRenderTarget* dst = static_cast<OGLRenderTarget*>(destination);
    // The copy is mixed into the digest before the null checks, with whichever rectangles were
    // given, so a different copy gives a different input to the frame's digest.
    DrawDigest.MixValues('X', source, destination, int(filter));
    for (const RECT* rect : {sourceRect, destinationRect})
        if (rect)
            DrawDigest.MixValues(rect->left, rect->top, rect->right, rect->bottom);
    if (!src || !dst || !State)
        return 0;
    // Stands in for a rectangle that was not given. Framebuffer 0 takes the display mode's size,
    // other targets their own.
    auto whole = [this](OGLRenderTarget* t)
    {
        RECT r{};
        r.left = 0;
        r.top = 0;
        r.right = t->Framebuffer ? t->Width : CurrentMode.Width;
        r.bottom = t->Framebuffer ? t->Height : CurrentMode.Height;
        return r;
    };
    RECT s = sourceRect ? *sourceRect : whole(src);
    RECT d = destinationRect ? *destinationRect : whole(dst);
    // This takes a reference that is released at the end. The framebuffer number is remembered so
    // that each path can bind it again after the copy.
    OGLRenderTarget* current = static_cast<OGLRenderTarget*>(GetCurrentRenderTarget(0));
    GLuint currentFramebuffer = current ? current->Framebuffer : 0;

    if (GLEW_ARB_framebuffer_object || GLEW_EXT_framebuffer_blit)
    {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, src->Framebuffer);
        glReadBuffer(src->Framebuffer ? GL_COLOR_ATTACHMENT0 : GL_BACK);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, dst->Framebuffer);
        // The scissor test cuts blits too, so it must suit the destination before the blit and the
        // current target again after it.
        ApplyWindowScissor(dst->Framebuffer == 0);
        glDrawBuffer(dst->Framebuffer ? GL_COLOR_ATTACHMENT0 : GL_BACK);
        // Exchanging top and bottom makes the blit mirror the picture vertically. For a height of
        // 480 the destination runs from 480 to 0, so source row 0 lands in row 479.
        if (dst->Framebuffer)
            std::swap(d.top, d.bottom);
        glBlitFramebuffer(s.left, s.top, s.right, s.bottom, d.left, d.top, d.right, d.bottom,
                          GL_COLOR_BUFFER_BIT, filter == TEXF_LINEAR ? GL_LINEAR : GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, currentFramebuffer);
        ApplyWindowScissor(currentFramebuffer == 0);
        glDrawBuffer(currentFramebuffer ? GL_COLOR_ATTACHMENT0 : GL_BACK);
    }
    else if (s.left == d.left && s.top == d.top && s.right == d.right && s.bottom == d.bottom)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, src->Framebuffer);
        // glCopyTexSubImage2D writes into the texture bound on the active unit, so the request has
        // to be carried through to GL before the copy starts.
        SetTexture(0, dst->Texture);
        SyncTextureUnits();
        int width = d.right - d.left, height = d.bottom - d.top;
        // Window rows are counted from the bottom, so they are copied one at a time in reverse.
        // With a height of 480, k = 0 reads window row 479 into texture row 0. A framebuffer
        // source needs no turning and goes in one call.
        if (!src->Framebuffer)
        {
            for (int k = 0; k < height; ++k)
                glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, k, 0, height - 1 - k, width, 1);
        }
        else
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, currentFramebuffer);
    }
    else
    {
        glBindFramebuffer(GL_FRAMEBUFFER, dst->Framebuffer);
        ApplyWindowScissor(dst->Framebuffer == 0);
        glViewport(d.left, d.top, d.right, d.bottom);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(d.left, d.right, d.bottom, d.top, 0, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        SetTexture(0, src->Texture);
        float w = float(dst->Width), h = float(dst->Height);
        // The corners go top left, top right, bottom left, bottom right, the order in which a
        // strip of two triangles fills the rectangle. Texture coordinates 0 to 1 stretch the whole
        // source over it.
        _D3DTLVERTEX v[4];
        v[0].x = 0, v[0].y = 0, v[0].u = 0, v[0].v = 0;
        v[1].x = w, v[1].y = 0, v[1].u = 1, v[1].v = 0;
        v[2].x = 0, v[2].y = h, v[2].u = 0, v[2].v = 1;
        v[3].x = w, v[3].y = h, v[3].u = 1, v[3].v = 1;
        DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, v, sizeof(_D3DTLVERTEX));
        glBindFramebuffer(GL_FRAMEBUFFER, currentFramebuffer);
        ApplyWindowScissor(currentFramebuffer == 0);
        int bw = State->BackBuffer ? State->BackBuffer->Width : CurrentMode.Width;
        int bh = State->BackBuffer ? State->BackBuffer->Height : CurrentMode.Height;
        glViewport(0, 0, bw, bh);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, CurrentMode.Width, CurrentMode.Height, 0, 0, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0.5f, 0.5f, 0);
    }
    if (current)
        current->Release();
    return 0;
}

namespace
{
// The back buffer's whole picture and the same pixels of the texture's target, for a copy
// made by blitting, where no row is flipped (the texture holds the picture as OpenGL holds it).
bool WholeWindowCopy(GEngine::ITexture* texture, const OGLRenderTarget* backBuffer, RECT& area)
{
    if (!texture || !backBuffer || !(GLEW_ARB_framebuffer_object || GLEW_EXT_framebuffer_blit))
        return false;
    // The copy is made pixel for pixel, so an 800 x 600 back buffer needs a texture at least that
    // large. A larger texture is accepted and keeps its remaining texels.
    if (texture->Width < unsigned(backBuffer->Width) || texture->Height < unsigned(backBuffer->Height))
        return false;
    area = RECT{0, 0, backBuffer->Width, backBuffer->Height};
    return true;
}
} // namespace

// Returns false, with nothing copied, when window drawing is off, State is missing, blits are not
// supported or the texture is too small, so the caller can take another way.
bool GEngine::CopyWindowToTexture(ITexture* texture)
{
    RECT area{};
    if (!BWindowDrawing || !State || !WholeWindowCopy(texture, State->BackBuffer, area))
        return false;
    IRenderTarget* target = texture->GetRenderTarget();
    if (!target)
        return false;
    // StretchRect turns a copy into a texture upside down; the rectangle given upside down
    // undoes that, so the copy back needs no turn either.
    RECT unturned{area.left, area.bottom, area.right, area.top};
    // For a height of 600 the rectangle goes in with top 600 and bottom 0. StretchRect exchanges
    // them for a framebuffer destination, which gives 0 to 600, and row 0 lands in row 0.
    StretchRect(State->BackBuffer, &area, target, &unturned, TEXF_POINT);
    target->Release();
    return true;
}

bool GEngine::CopyTextureToWindow(ITexture* texture)
{
    RECT area{};
    if (!BWindowDrawing || !State || !WholeWindowCopy(texture, State->BackBuffer, area))
        return false;
    IRenderTarget* source = texture->GetRenderTarget();
    if (!source)
        return false;
    // StretchRect exchanges rows only when the destination has a framebuffer object, so a plain
    // rectangle is enough for the window.
    StretchRect(source, &area, State->BackBuffer, &area, TEXF_POINT);
    source->Release();
    return true;
}

// Only the size is used. With a null out no buffer is made, and the result is still 0.
int GEngine::CreateVertexBuffer(unsigned size, unsigned, unsigned, IVertexBuffer** out)
{
    if (out)
        *out = new OGLVertexBuffer(size);
    return 0;
}

int GEngine::CreateIndexBuffer(unsigned size, unsigned, unsigned format, IIndexBuffer** out)
{
    // An index takes 2 bytes in FMT_INDEX16 and 4 in any other format.
    if (out)
        *out = new OGLIndexBuffer(size, format == FMT_INDEX16 ? 2 : 4);
    return 0;
}

// A non-zero Program is the sign that the effect loaded. On failure the object is released, out is
// set to null and -1 is returned, so a caller never receives a half-made effect.
int GEngine::LoadEffect(const std::string& name, IEffect** out)
{
    OGLEffect* effect = new OGLEffect(name);
    if (effect->Program)
    {
        // With a null out the call only tests whether the effect loads, and the object is let go
        // at once.
        if (out)
            *out = effect;
        else
            effect->Release();
        return 0;
    }
    effect->Release();
    if (out)
        *out = nullptr;
    return -1;
}

OGLBuffer::OGLBuffer(unsigned kind, unsigned size) : Kind(kind), Usage(GL_STREAM_DRAW), Size(size)
{
    glGenBuffers(1, &GLName);
    glBindBuffer(Kind, GLName);
    glBufferData(Kind, GLsizeiptr(Size), nullptr, Usage);
    // With flushing on unmap turned off, only ranges flushed by hand reach the buffer.
    // UnlockBuffer does that flush under the same condition, and the two conditions must stay
    // alike.
    if (GLEW_APPLE_flush_buffer_range && !GLEW_ARB_map_buffer_range)
        glBufferParameteriAPPLE(Kind, GL_BUFFER_FLUSHING_UNMAP_APPLE, GL_FALSE);
    glBindBuffer(Kind, 0);
}

OGLBuffer::~OGLBuffer()
{
    if (GLName && SDL_AtomicGet(&isActive) == 1)
        glDeleteBuffers(1, &GLName);
}

// The result is 0 even on failure: callers must look at out, which is null when nothing was
// mapped. A successful lock has to be followed by UnlockBuffer before draws use the buffer.
int OGLBuffer::LockBuffer(unsigned offset, unsigned size, void** out, unsigned flags)
{
    if (!out)
        return 0;
    *out = nullptr;
    // A size of 0 means the rest of the buffer: with Size 1000 and offset 200 it becomes 800. An
    // offset at or past the end gives 0 and is refused below. Comparing offset with Size first
    // keeps the unsigned subtraction from wrapping.
    if (size == 0)
        size = Size - (offset < Size ? offset : Size);
    // A range outside the buffer is a failed mapping, not a write past its end.
    if (offset > Size || size > Size - offset || size == 0)
        return 0;
    LockedOffset = offset;
    LockedSize = size;
    glBindBuffer(Kind, GLName);
    void* pointer = nullptr;
    if (GLEW_ARB_map_buffer_range)
    {
        GLbitfield access = (flags & GEngine::LOCK_READONLY) ? GL_MAP_READ_BIT : GL_MAP_WRITE_BIT;
        if (!(flags & GEngine::LOCK_READONLY))
        {
            // Both flags let the driver drop old contents, of the locked range or of the whole
            // buffer, so the caller must write everything that later draws read from there.
            if (flags & GEngine::LOCK_NOOVERWRITE)
                access |= GL_MAP_INVALIDATE_RANGE_BIT;
            if (flags & GEngine::LOCK_DISCARD)
                access |= GL_MAP_INVALIDATE_BUFFER_BIT;
        }
        pointer = glMapBufferRange(Kind, GLintptr(offset), GLsizeiptr(size), access);
    }
    else
    {
        // glMapBuffer maps the whole buffer, so the offset is added by hand. glMapBufferRange
        // already returns a pointer to the start of the range.
        pointer = glMapBuffer(Kind, (flags & GEngine::LOCK_READONLY) ? GL_READ_ONLY : GL_READ_WRITE);
        if (pointer)
            pointer = static_cast<uint8_t*>(pointer) + offset;
    }
    BMapped = pointer != nullptr;
    // Kept only for locks that write, so that a read-only lock adds nothing to the digest when it
    // ends.
    MappedPointer = (flags & GEngine::LOCK_READONLY) ? nullptr : pointer;
    *out = pointer;
    return 0;
}

int OGLBuffer::UnlockBuffer()
{
    // Unlocking without a successful lock does nothing and counts as success.
    if (!BMapped)
        return 0;
    // What was written is what later draws read: it belongs to the frame's digest.
    if (MappedPointer)
        GEngine::GetEngine()->Digest().Mix(MappedPointer, LockedSize);
    // The digest has to read the bytes before glUnmapBuffer, because the pointer is invalid after
    // it.
    MappedPointer = nullptr;
    glBindBuffer(Kind, GLName);
    if (GLEW_APPLE_flush_buffer_range && !GLEW_ARB_map_buffer_range && LockedSize)
        glFlushMappedBufferRangeAPPLE(Kind, GLintptr(LockedOffset), GLsizeiptr(LockedSize));
    BMapped = false;
    // GL reports false when the buffer's contents were lost while mapped. The caller sees -1 and
    // has to fill the buffer again.
    return glUnmapBuffer(Kind) == GL_TRUE ? 0 : -1;
}

OGLVertexBuffer::OGLVertexBuffer(unsigned size) : OGLBuffer(GL_ARRAY_BUFFER, size) {}

int OGLVertexBuffer::Lock(unsigned offset, unsigned size, void** out, unsigned flags)
{
    return LockBuffer(offset, size, out, flags);
}

int OGLVertexBuffer::Unlock()
{
    return UnlockBuffer();
}

OGLIndexBuffer::OGLIndexBuffer(unsigned size, unsigned indexSize)
    : OGLBuffer(GL_ELEMENT_ARRAY_BUFFER, size), IndexSize(indexSize)
{
}

int OGLIndexBuffer::Lock(unsigned offset, unsigned size, void** out, unsigned flags)
{
    return LockBuffer(offset, size, out, flags);
}

int OGLIndexBuffer::Unlock()
{
    return UnlockBuffer();
}
