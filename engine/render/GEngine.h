#pragma once
// The program's one rendering device: the window, the OpenGL context, the frame, the render
// lock, screenshots, the device state with a Direct3D 9-shaped interface carried out on
// OpenGL 2 fixed-function state, textures by name, render targets and device buffers.

#include "GFrameDigest.h"
#include "Mutex.h"
#include "RenderTypes.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class BaseSprite;
class OGLTexture;
class OGLRenderTarget;

// 1 from the moment a context exists until the device is released; device objects delete
// their OpenGL names only while it is 1.
extern SDL_atomic_t isActive;

// Sampler settings as OpenGL enums, requested per texture unit and copied into each texture.
struct OGLTexParams
{
    unsigned WrapS, WrapT, MagFilter, MinFilter;
    float MipBias;
    bool operator==(const OGLTexParams& o) const
    {
        return WrapS == o.WrapS && WrapT == o.WrapT && MagFilter == o.MagFilter && MinFilter == o.MinFilter &&
               MipBias == o.MipBias;
    }
};

class GEngine
{
  public:
    enum RENDERSTATE
    {
        RS_ZENABLE = 7,
        RS_ALPHATESTENABLE = 15,
        RS_SRCBLEND = 19,
        RS_DESTBLEND = 20,
        RS_ALPHAREF = 24,
        RS_ALPHAFUNC = 25,
        RS_ALPHABLENDENABLE = 27,
        RS_LIGHTING = 137,
    };
    enum SAMPLERSTATE
    {
        SAMP_ADDRESSU = 1,
        SAMP_ADDRESSV = 2,
        SAMP_MAGFILTER = 5,
        SAMP_MINFILTER = 6,
        SAMP_MIPFILTER = 7,
    };
    enum TEXTURESTAGESTATE
    {
        TSS_COLOROP = 1,
        TSS_COLORARG1 = 2,
        TSS_COLORARG2 = 3,
        TSS_ALPHAOP = 4,
        TSS_ALPHAARG1 = 5,
        TSS_ALPHAARG2 = 6,
    };
    enum PRIMITIVETYPE
    {
        PT_POINTLIST = 1,
        PT_LINELIST = 2,
        PT_LINESTRIP = 3,
        PT_TRIANGLELIST = 4,
        PT_TRIANGLESTRIP = 5,
        PT_TRIANGLEFAN = 6,
    };
    enum RENDERMODE
    {
        RENDERMODE_NORMAL = 0,
        RENDERMODE_BURN = 1,
        RENDERMODE_NONE = 2,
    };
    enum IMAGEFORMAT
    {
        IMAGEFORMAT_BMP = 0,
        IMAGEFORMAT_JPG = 1,
        IMAGEFORMAT_TGA = 2,
        IMAGEFORMAT_PNG = 3,
    };
    enum TEXTUREFILTER
    {
        TEXF_NONE = 0,
        TEXF_POINT = 1,
        TEXF_LINEAR = 2,
    };
    // Flexible vertex format bits.
    static constexpr int FVF_XYZ = 0x002;
    static constexpr int FVF_XYZRHW = 0x004;
    static constexpr int FVF_NORMAL = 0x010;
    static constexpr int FVF_DIFFUSE = 0x040;
    static constexpr int FVF_SPECULAR = 0x080;
    static constexpr int FVF_TLVERTEX = 324;
    static constexpr int FVF_TLVERTEX2 = 580;
    // Buffer lock flags and the 16-bit index format.
    static constexpr unsigned LOCK_READONLY = 0x10;
    static constexpr unsigned LOCK_NOOVERWRITE = 0x1000;
    static constexpr unsigned LOCK_DISCARD = 0x2000;
    static constexpr unsigned FMT_INDEX16 = 101;

    struct VideoMode
    {
        int Width = 0;
        int Height = 0;
        unsigned Display = 0;
        std::string Name;
        VideoMode() = default;
        // An empty name becomes "<width> x <height>".
        VideoMode(int width, int height, unsigned display = 0, const std::string& name = "");
        bool operator<(const VideoMode& o) const;
        bool operator==(const VideoMode& o) const;
    };

    // Reference-counted base of every device object: one reference at construction.
    class IManaged
    {
      public:
        IManaged() = default;
        IManaged(const IManaged&) = delete;
        IManaged& operator=(const IManaged&) = delete;
        virtual ~IManaged() = default;
        IManaged* AddRef()
        {
            ++RefCount;
            return this;
        }
        // Drops one reference; the object is destroyed when it was the last. Returns what is left.
        int Release()
        {
            int left = --RefCount;
            if (left == 0)
                delete this;
            return left;
        }
        int GetRefCount() const { return RefCount; }

      private:
        int RefCount = 1;
    };

    class IRenderTarget : public IManaged
    {
    };

    class ITexture : public IManaged
    {
      public:
        ~ITexture() override;
        // The render target drawn over this texture, made on first call; with a new reference.
        virtual IRenderTarget* GetRenderTarget() = 0;
        // Every texel has full alpha: drawn at full colour, it hides whatever lies beneath.
        virtual bool IsOpaque() const { return false; }
        std::string Name;
        unsigned Width = 0, Height = 0;
        // Distinct for every texture made in the run, so that a drawing cached from a texture can
        // tell the texture from a later one of the same name (reloaded, or made again after a
        // resize) at the same address.
        const unsigned Serial = ++Made;
        // Counts the times it was made a render target, drawn into: with the serial, a
        // drawing of it tells its pixels from those it had before.
        unsigned Version = 0;

      protected:
        IRenderTarget* PRenderTarget = nullptr;

      private:
        static inline unsigned Made = 0;
    };

    class IEffect : public IManaged
    {
      public:
        virtual int FindNextValidTechnique(void* previous, void** technique) = 0;
        virtual int SetTechnique(void* technique) = 0;
        virtual int Begin(unsigned int* passes, unsigned int flags) = 0;
        virtual int BeginPass(unsigned int pass) = 0;
        virtual int CommitChanges() = 0;
        virtual int EndPass() = 0;
        virtual int End() = 0;
        virtual int SetFloatValue(const std::string& name, float value) = 0;
        virtual int SetFloat2Value(const std::string& name, float a, float b) = 0;
    };

    class IVertexBuffer : public IManaged
    {
      public:
        virtual int Lock(unsigned offset, unsigned size, void** out, unsigned flags) = 0;
        virtual int Unlock() = 0;
    };

    class IIndexBuffer : public IManaged
    {
      public:
        virtual int Lock(unsigned offset, unsigned size, void** out, unsigned flags) = 0;
        virtual int Unlock() = 0;
    };

    // The device record: the OpenGL state as last set, and what is requested for the next draw.
    struct TInternalState
    {
        struct TexEnvState
        {
            unsigned ColorArg1, ColorArg2, AlphaArg1, AlphaArg2;
            int ColorOp, AlphaOp;
        };
        struct TextureUnit
        {
            OGLTexParams Params;
            int D3DMinFilter = 0;
            int D3DMipFilter = 2;
            OGLTexture* AppliedTexture = nullptr;
            OGLTexture* RequestedTexture = nullptr;
            TexEnvState AppliedEnv, RequestedEnv;
            bool TexCoordArrayEnabled = false;
        };
        TInternalState();

        SDL_Window* Window = nullptr;
        SDL_GLContext Context = nullptr;
        int VertexFormat = 0;
        int PositionSize = 4;
        int Stride = 28;
        int ColorOffset = 16;
        int TexCoord0Offset = 20;
        int TexCoord1Offset = 28;
        IVertexBuffer* BoundVertexBuffer = nullptr;
        IIndexBuffer* BoundIndexBuffer = nullptr;
        unsigned StreamOffset = 0;
        OGLRenderTarget* BackBuffer = nullptr;
        unsigned BlendSrc, BlendDst;
        unsigned AlphaFunc;
        float AlphaRef = 0;
        TextureUnit Units[2];
        unsigned ClientArrays = 0; // bit 0 vertex array, bit 1 colour array
    };

    static GEngine* GetEngine();

    // Window, device and frame
    bool Initialise(const std::string& title, VideoMode mode, bool windowed, void* handle);
    bool Init3D();
    void NotifyResized();
    void GetDesktopSize(int display, int& width, int& height);
    void GetBackbufferSize(int& width, int& height);
    // The back buffer's size in pixels (larger than the window's on a high-density display).
    void GetBackbufferPixels(int& width, int& height) const;
    void RaiseWindow();
    bool ToggleFullscreen();
    // The desktop mode and every smaller mode of each display, sorted, without duplicates;
    // built at the first call and kept.
    std::vector<VideoMode>& GetDisplayModes();
    void BeginRender();
    void EndRender();
    void Flip();
    // Whether frames reach the window. Off, every frame is worked out as usual (its text
    // laid out, its textures and render targets drawn) but nothing is drawn into the back
    // buffer and the buffers are not swapped: a frame that nobody will look at costs the
    // renderer almost nothing. A screenshot asked for waits for a frame that is drawn.
    void SetWindowDrawing(bool on);
    bool DrawsToWindow() const { return BWindowDrawing; }
    // What the last frame drew: the digest of every drawing call, buffer fill and texture
    // made from the end of the frame before to the end of this one (EndRender). Equal digests
    // mean equal frames, which the loop need not draw again.
    uint64_t LastFrameDigest() const { return FrameDigestValue; }
    // Where the device's buffers and effects note what they are given.
    GFrameDigest& Digest() { return DrawDigest; }
    void SaveScreenshot(const std::string& path, IMAGEFORMAT format);
    // Reads the window's back buffer (rows from the bottom) in that OpenGL format, type and row
    // alignment, whatever framebuffer is bound for reading, which is kept.
    static void ReadBackBuffer(int width, int height, unsigned format, unsigned type, int alignment,
                               void* pixels);
    void LockRenderer(const char* file, int line);
    void UnlockRenderer();
    void Release();
    bool HasDevice() const { return State != nullptr && State->Context != nullptr; }
    SDL_Window* GetWindow() const { return State ? State->Window : nullptr; }

    // Device log
    void DebugOut(const char* text);
    void Debug(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Error(int code, const char* text);

    // Device state and drawing
    int SetRenderState(RENDERSTATE state, int value);
    int SetSamplerState(unsigned unit, SAMPLERSTATE state, unsigned value);
    int SetTextureStageState(unsigned unit, TEXTURESTAGESTATE state, unsigned value);
    int SetTexture(unsigned unit, const ITexture* texture);
    int SetTexture(const ITexture* texture) { return SetTexture(0, texture); }
    int SetVertexFormat(int bits);
    int SetStreamSource(unsigned stream, IVertexBuffer* buffer, unsigned offset, unsigned stride);
    int SetIndices(IIndexBuffer* buffer);
    int DrawPrimitiveUP(PRIMITIVETYPE type, unsigned count, const void* vertices, unsigned stride);
    int DrawIndexedPrimitive(PRIMITIVETYPE type, int baseVertex, unsigned minIndex, unsigned vertexCount,
                             unsigned startIndex, unsigned count);
    void SetGlobalDeviceState();
    void SetNormalBlendMode();
    void SetBurnBlendMode();
    void SetRenderMode(RENDERMODE mode);
    void SetLinearFilter();
    void SetPointFilter();
    void SetMipMapBias(float bias);
    void ClearScreen(unsigned colour);
    void FillRect(const RECT* rect, unsigned colour);
    void FrameRect(const RECT* rect, unsigned colour);
    void FrameRect(const BaseSprite* sprite, unsigned colour);
    void RenderLine(float x1, float y1, float x2, float y2, unsigned colour);
    void RenderThickLine(V2 from, V2 to, float thickness, unsigned colour);
    void ClipViewport(RECT rect);
    void RestoreViewport();
    // The rectangle drawing is clipped to since ClipViewport, until RestoreViewport; false when
    // nothing clips.
    bool GetViewportClip(RECT& rect) const
    {
        rect = ViewportClip;
        return BViewportClipped;
    }
    // Drawing without the half-pixel offset that everything else is drawn with (a picture
    // mapped texel for pixel), and back to that offset.
    void SetModelViewIdentity();
    void RestoreModelViewOffset();
    // Binds the requested texture, sampler and combiner state of both units before a draw.
    void SyncTextureUnits();
    // Whether these vertices, with the textures and states requested, leave every pixel as it
    // is: all at alpha 0 under the normal blend, the alpha drawn being theirs or scaled by theirs
    // (a fade's last step, a faded panel). The software renderer would still shade every pixel
    // they cover, so such a draw is noted in the digest but not made.
    bool DrawsNothing(const void* vertices, unsigned stride, unsigned count) const;
    // The part of the window that a drawing later in this frame paints over with opaque colour
    // (a dialog's panel on top of the screen beneath): a draw into the window whose vertices lie
    // wholly inside it would change no pixel anyone sees, so it is left out, its vertices noted
    // in the digest with the rectangle as ever. Null ends it; a frame's start ends it too.
    void SetCoveredRect(const RECT* rect);
    // Whether these vertices, drawn now, lie wholly in the covered part and are left out.
    bool IsCovered(const void* vertices, unsigned stride, unsigned count) const;
    // Whether draws into the window are left out where covered now (a rectangle is set, the
    // window is the target, nothing moves the vertices); IsCovered asks this first.
    bool CutsCovered() const;
    // Notes in the digest that a draw was left out under the covered part.
    void NoteCovered(int primitives);
    // The bands of the window around the covered part, in which a large draw reaching into it
    // is made instead of whole; 0 where it is made whole.
    int BandsAroundCover(PRIMITIVETYPE type, const uint8_t* vertices, unsigned stride, unsigned count,
                         RECT bands[4]) const;
    // The covered pixels a draw must reach before it is made in bands (each band sets up its
    // triangles again).
    static constexpr int MIN_BANDED_PIXELS = 16384;
    // Off, covered draws are made as ever: the tests compare the frames of the two.
    bool BCutCovered = true;
    // The draws (or batched quads) left out so far.
    uint64_t CoveredDraws = 0;
    // Every texel of the texture within that texel rectangle (inclusive, clamped to the
    // texture) has full alpha; read back from the device once per texture and version.
    bool TexelsOpaque(ITexture* texture, int x0, int y0, int x1, int y1);

    // Textures by name
    void AddBitmapDirectories(const std::string& directory);
    ITexture* GetTexture(const std::string& name);
    void SetTextureByName(const std::string& name);
    bool HasTexture(const std::string& name) const;
    void ReleaseTexture(const std::string& name);
    bool CreateTexture(const std::string& name, const std::string& directory, const std::string& file);
    void AddTexturePointer(ITexture* texture);
    const std::vector<std::string>& GetBitmapDirectories() const { return BitmapDirectories; }

    // Render targets, buffers and effects
    void CreateRenderTarget(int width, int height, const std::string& name, bool alpha);
    static int GetRenderTargetDimension(int size);
    IRenderTarget* GetCurrentRenderTarget(unsigned index);
    void SetCurrentRenderTarget(int index, IRenderTarget* target);
    int StretchRect(IRenderTarget* source, const RECT* sourceRect, IRenderTarget* destination,
                    const RECT* destinationRect, TEXTUREFILTER filter);
    // The whole window's picture, pixel for pixel, into a render-target texture at least as large
    // as the back buffer (its top-left corner), and back from it. Nothing is copied, and false is
    // returned, while frames do not reach the window or when the texture is too small.
    bool CopyWindowToTexture(ITexture* texture);
    bool CopyTextureToWindow(ITexture* texture);
    int CreateVertexBuffer(unsigned size, unsigned usage, unsigned format, IVertexBuffer** out);
    int CreateIndexBuffer(unsigned size, unsigned usage, unsigned format, IIndexBuffer** out);
    int LoadEffect(const std::string& name, IEffect** out);

    // Read by the other parts of the program
    bool BInFrame = false;
    bool BWindowed = true;
    int BlendMode = 0;
    bool BShadersEnabled = false;
    bool BHighDPI = false;
    VideoMode CurrentMode;
    VideoMode RequestedMode;
    // Capabilities found when the device starts. S3TC data is decoded in software without it.
    bool BS3TCSupported = false;
    // The buffer swap waits for the display's vertical retrace.
    bool BSwapWaitsForRetrace = false;

    TInternalState* GetState() { return State; }

  private:
    GEngine();
    void RestoreDevice();
    void ApplyBlend();
    void ApplyAlphaFunc();
    void ApplyTexEnv(unsigned unit, bool force);
    void DeviceRelease();
    void WriteScreenshot();
    // Clips everything away while frames do not reach the window and the window's back buffer
    // is the framebuffer drawn to; render targets are always drawn.
    void ApplyWindowScissor(bool drawingToWindow);
    void SetupArrays(const uint8_t* base, unsigned stride);
    // Whether these vertices, with the textures and states requested, cover their pixels
    // with opaque colour however the normal blend is set.
    bool DrawsOpaque(const uint8_t* vertices, unsigned stride, unsigned count) const;
    bool LoadOnDemand(const std::string& name);
    OGLTexture* MakeImageTexture(const std::string& name, const std::string& path);
    // A new texture of that name, generated and bound to unit 0, filtered linearly and clamped
    // at its edges; its pixels are for the caller to give.
    OGLTexture* NewLinearTexture(const std::string& name);

    TInternalState* State = nullptr;
    std::vector<VideoMode> DisplayModes;
    RECT ViewportClip{0, 0, 0, 0};
    bool BViewportClipped = false;
    RECT CoveredRect{0, 0, 0, 0};
    bool BCovered = false;
    std::vector<std::string> BitmapDirectories;
    std::map<std::string, ITexture*> Textures;
    FILE* LogFile = nullptr;
    IRenderTarget* CurrentTarget = nullptr;
    bool ScreenshotPending = false;
    bool BWindowDrawing = true;
    GFrameDigest DrawDigest;
    uint64_t FrameDigestValue = 0;
    // A draw into the window while frames do not reach it: its call is not made at all, as
    // the window's scissor would throw away every pixel after the renderer's vertex work.
    bool SkipsWindowDraws() const;
    IMAGEFORMAT ScreenshotFormat = IMAGEFORMAT_JPG;
    std::string ScreenshotPath;

    Mutex RenderLock; // recursive, with the depth of the holding thread
};
