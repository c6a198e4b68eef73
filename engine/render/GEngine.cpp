// The engine object, the window, the context, the frame, screenshots, the render lock,
// shut-down and the device log.
#include "GEngine.h"

#include "CLoadedTexture.h"
#include "GDebugEngine.h"
#include "GUI_ShaderManager.h"
#include "GVertexBuffer.h"
#include "LibTextEngine.h"
#include "OGLRenderTarget.h"
#include "OGLTexture.h"
#include "PlatformUtils.h"
#include "RenderFiles.h"
#include "TextHelpers.h"

#include <GL/glew.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdarg>

SDL_atomic_t isActive = {0};

static GEngine* _engine = nullptr;


GEngine::VideoMode::VideoMode(int width, int height, unsigned display, const std::string& name)
    : Width(width), Height(height), Display(display), Name(name)
{
    if (Name.empty())
        Name = FormatText("%d x %d", width, height);
}

// Orders by display, then width, then height, so 800 x 600 comes before 1024 x 768 on the same
// display. Name is left out, in step with operator==.
bool GEngine::VideoMode::operator<(const VideoMode& o) const
{
    if (Display != o.Display)
        return Display < o.Display;
    if (Width != o.Width)
        return Width < o.Width;
    return Height < o.Height;
}

// Names are not compared, so GetDisplayModes drops a second mode of the same size, such as one
// that differs only in its refresh rate.
bool GEngine::VideoMode::operator==(const VideoMode& o) const
{
    return Display == o.Display && Width == o.Width && Height == o.Height;
}

GEngine::ITexture::~ITexture()
{
    // The texture owns one reference to its render target; the target outlives it if somebody else
    // holds another.
    if (PRenderTarget)
        PRenderTarget->Release();
}

GEngine::TInternalState::TInternalState()
    : BlendSrc(GL_SRC_ALPHA), BlendDst(GL_ONE_MINUS_SRC_ALPHA), AlphaFunc(GL_ALWAYS)
{
    // These members have no default values in the header, so both units must be filled here.
    // Requested and applied combiner states start out equal.
    for (TextureUnit& unit : Units)
    {
        unit.Params = {GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE, GL_LINEAR, GL_LINEAR, 0.0f};
        unit.AppliedEnv = {GL_TEXTURE, GL_PREVIOUS, GL_TEXTURE, GL_PREVIOUS, 4, 4};
        unit.RequestedEnv = unit.AppliedEnv;
    }
}

GEngine::GEngine()
{
    CurrentMode.Name = "UNDEFINED";
    RequestedMode.Name = "UNDEFINED";
}

GEngine* GEngine::GetEngine()
{
    if (!_engine)
        _engine = new GEngine();
    return _engine;
}

bool GEngine::Initialise(const std::string& title, VideoMode mode, bool windowed, void* handle)
{
    delete State;
    State = new TInternalState();

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both. No depth or stencil buffer is asked for, and BeginRender clears colour only.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    RequestedMode = mode;
    int displays = SDL_GetNumVideoDisplays();
    // SDL reports failure as a negative count. It has to be caught before the cast, as -1 turned
    // unsigned would let nearly every display index pass.
    if (displays < 1 || RequestedMode.Display >= unsigned(displays))
        RequestedMode.Display = 0;
    // With several displays, a full-screen window stays up when the focus moves to another one.
    if (displays > 1)
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

    GetDebug().Debug("Setting Resolution: %dx%d@%d [%s]", RequestedMode.Width, RequestedMode.Height,
                     int(RequestedMode.Display), windowed ? "windowed" : "desktop");

    Uint32 flags = windowed ? SDL_WINDOW_OPENGL : (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_OPENGL);
    const int centred = int(SDL_WINDOWPOS_CENTERED_DISPLAY(RequestedMode.Display));
    SDL_Rect place{centred, centred, RequestedMode.Width, RequestedMode.Height};
    // A full-screen window is made the display's size here: without a window manager (a kiosk,
    // a bare X server) nobody would enlarge it, while SDL would still report the display's
    // size and the game would lay out for a screen larger than its window.
    SDL_Rect bounds;
    if (!windowed && SDL_GetDisplayBounds(int(RequestedMode.Display), &bounds) == 0 && bounds.w > 0 &&
        bounds.h > 0)
        place = bounds;
    State->Window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!State->Window)
    {
        // With State null again, HasDevice and GetWindow report that there is nothing, and Init3D
        // refuses to run.
        delete State;
        State = nullptr;
        return false;
    }
    CurrentMode = RequestedMode;
    BWindowed = windowed;
    // The window may have come out at another size than was asked for. CurrentMode takes the real
    // one, while RequestedMode keeps the request for ToggleFullscreen to return to.
    SDL_GetWindowSize(State->Window, &CurrentMode.Width, &CurrentMode.Height);
    return true;
}

// Needs the window that Initialise made. When extensions are missing it returns false with the
// window, the context and State still in place; Release takes them down.
bool GEngine::Init3D()
{
    if (!State || !State->Window)
        return false;
    State->Context = SDL_GL_CreateContext(State->Window);
    if (!State->Context)
        return false;
    SDL_AtomicSet(&isActive, 1);
    // GLEW needs a current context to look up its entry points, and SDL_GL_CreateContext has just
    // made this one current.
    GLenum glew = glewInit();

    const char* vendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // glGetString can return null, which must not reach a %s.
    GetDebug().Debug("OpenGL Vendor  : %s", vendor ? vendor : "");
    GetDebug().Debug("OpenGL Renderer: %s", renderer ? renderer : "");
    GetDebug().Debug("OpenGL Version : %s", version ? version : "");

    // Under a server without a display's retrace (Xvfb) this fails; the frame then paces itself.
    BSwapWaitsForRetrace = SDL_GL_SetSwapInterval(1) == 0;
    GetDebug().Debug("Buffer swap waits for the retrace: %s", BSwapWaitsForRetrace ? "yes" : "no");
    BShadersEnabled = true;

    std::string message = "Required OpenGL Extensions are not supported by your hardware.\n";
    bool failed = false;
    // The version and extension flags mean something only after glewInit has succeeded, so both
    // checks test its result too. Both messages are gathered before the box is shown.
    if (glew != GLEW_OK || !GLEW_VERSION_2_0)
    {
        message += "OpenGL 2.0 or greater is required\n";
        failed = true;
    }
    if (glew != GLEW_OK || (!GLEW_ARB_framebuffer_object && !GLEW_EXT_framebuffer_object))
    {
        message += "Either ARB_framebuffer_object or EXT_framebuffer_object exteions is required\n";
        failed = true;
    }
    if (failed)
    {
        PlatformUtils::MessageBox(PlatformUtils::ICON_ERROR, "Missing OpenGL Extensions", message, "OK", "");
        return false;
    }
    // GLEW's glBindFramebuffer and its fellows are macros for these pointers, so after this the
    // core names work with either extension.
    if (!GLEW_ARB_framebuffer_object)
    {
        // Only the EXT extension: take the framebuffer entry points from it.
        __glewCheckFramebufferStatus = __glewCheckFramebufferStatusEXT;
        __glewGenFramebuffers = __glewGenFramebuffersEXT;
        __glewDeleteFramebuffers = __glewDeleteFramebuffersEXT;
        __glewBindFramebuffer = __glewBindFramebufferEXT;
        __glewFramebufferTexture2D = __glewFramebufferTexture2DEXT;
        if (GLEW_EXT_framebuffer_blit)
            __glewBlitFramebuffer = __glewBlitFramebufferEXT;
    }
    BS3TCSupported = GLEW_EXT_texture_compression_s3tc;

    // Has to come after the context is made: without one, NotifyResized returns before it builds
    // the back buffer.
    NotifyResized();
    RestoreDevice();
    SetGlobalDeviceState();
    return true;
}

// Brings the recorded sizes and display up to date, then replaces the back buffer object, whose
// size is fixed when it is made here. Before Init3D only the first half runs.
void GEngine::NotifyResized()
{
    if (!State || !State->Window)
        return;
    SDL_GetWindowSize(State->Window, &CurrentMode.Width, &CurrentMode.Height);
    int display = SDL_GetWindowDisplayIndex(State->Window);
    // A negative index means SDL could not tell, and the display known before is kept.
    // RequestedMode follows too, so that ToggleFullscreen centres the window on the display it is
    // on now.
    if (display >= 0)
        CurrentMode.Display = RequestedMode.Display = unsigned(display);
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(State->Window, &drawableWidth, &drawableHeight);
    // A window 1280 units wide with a drawable of 2560 pixels counts as high density; equal widths
    // do not.
    BHighDPI = drawableWidth > CurrentMode.Width;
    if (!State->Context)
        return;
    // This drops State's own reference only. CurrentTarget is released separately in
    // DeviceRelease, so the two are counted apart.
    if (State->BackBuffer)
        State->BackBuffer->Release();
    State->BackBuffer = new OGLRenderTarget();
    State->BackBuffer->Name = "Backbuffer";
    // Framebuffer 0 is the window's own. SkipsWindowDraws and SetWindowDrawing recognise the
    // window by this value.
    State->BackBuffer->Framebuffer = 0;
    State->BackBuffer->Width = drawableWidth;
    State->BackBuffer->Height = drawableHeight;
    // Puts the new sizes into the digest, so that a frame with the same drawing calls after a
    // resize is not taken for the one before it.
    DrawDigest.MixValues('Z', CurrentMode.Width, CurrentMode.Height, drawableWidth, drawableHeight);
    SetCurrentRenderTarget(0, State->BackBuffer);
}

// When the query fails the caller gets 0 x 0, not variables left unset.
void GEngine::GetDesktopSize(int display, int& width, int& height)
{
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0)
    {
        width = mode.w;
        height = mode.h;
    }
    else
        width = height = 0;
}

// Gives 0 x 0 until Init3D has made the back buffer.
void GEngine::GetBackbufferPixels(int& width, int& height) const
{
    const OGLRenderTarget* back = State ? State->BackBuffer : nullptr;
    width = back ? back->Width : 0;
    height = back ? back->Height : 0;
}

// Measured in window units and asked of SDL at each call, so on a high-density display it can be
// 1280 where GetBackbufferPixels gives 2560.
void GEngine::GetBackbufferSize(int& width, int& height)
{
    width = height = 0;
    if (State && State->Window)
        SDL_GetWindowSize(State->Window, &width, &height);
}

void GEngine::RaiseWindow()
{
    if (State && State->Window)
        SDL_RaiseWindow(State->Window);
}

bool GEngine::ToggleFullscreen()
{
    GetDebug().Debug("Engine: Starting to toggle fullscreen: %s", BWindowed ? "fullscreen" : "windowed");
    // The flag is turned first and its new value picks the SDL mode below. CurrentMode is not
    // touched here; NotifyResized reads the new size.
    BWindowed = !BWindowed;
    if (State && State->Window)
    {
        SDL_SetWindowFullscreen(State->Window, BWindowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        // A window that was made full screen at the display's bounds would come back at that
        // size: it returns to the size it was asked for, centred.
        if (BWindowed && RequestedMode.Width > 0 && RequestedMode.Height > 0)
        {
            const int centred = int(SDL_WINDOWPOS_CENTERED_DISPLAY(RequestedMode.Display));
            SDL_SetWindowSize(State->Window, RequestedMode.Width, RequestedMode.Height);
            SDL_SetWindowPosition(State->Window, centred, centred);
        }
    }
    GetDebug().DebugOut("Engine: finished toggle fullscreen");
    return true;
}

std::vector<GEngine::VideoMode>& GEngine::GetDisplayModes()
{
    // Built once: callers keep a reference to the list.
    if (!DisplayModes.empty())
        return DisplayModes;
    int displays = SDL_GetNumVideoDisplays();
    for (int d = 0; d < displays; ++d)
    {
        SDL_DisplayMode desktop;
        if (SDL_GetDesktopDisplayMode(d, &desktop) != 0)
            continue;
        std::string name = "Full Desktop";
        if (displays > 1)
            name += FormatText(" Display (%d)", d);
        // Each display's modes are gathered apart, so that its desktop entry can stay at the front
        // of its own group.
        std::vector<VideoMode> modes;
        modes.emplace_back(desktop.w, desktop.h, unsigned(d), name);
        for (int i = 0, n = SDL_GetNumDisplayModes(d); i < n; ++i)
        {
            SDL_DisplayMode mode;
            // A mode passes if it is smaller in either direction. On a 1920 x 1080 desktop, 1280 x
            // 1024 passes, while 1920 x 1080 is skipped because the desktop entry already stands
            // for it.
            if (SDL_GetDisplayMode(d, i, &mode) != 0 || !(mode.w < desktop.w || mode.h < desktop.h))
                continue;
            std::string modeName = FormatText("%d x %d", mode.w, mode.h);
            if (displays > 1)
                modeName += FormatText(" Display(%d)", d);
            VideoMode entry(mode.w, mode.h, unsigned(d), modeName);
            if (std::find(modes.begin(), modes.end(), entry) == modes.end())
                modes.push_back(entry);
        }
        // Sorting starts after the desktop entry, which is always there, so begin() + 1 is valid
        // even when no other mode was found.
        std::sort(modes.begin() + 1, modes.end());
        DisplayModes.insert(DisplayModes.end(), modes.begin(), modes.end());
    }
    return DisplayModes;
}

void GEngine::BeginRender()
{
    // The target is chosen before the clear, because glClear works on the bound framebuffer and
    // obeys the scissor. With window drawing off, the empty scissor makes the clear touch nothing.
    if (State && State->BackBuffer)
        SetCurrentRenderTarget(0, State->BackBuffer);
    else
        ApplyWindowScissor(true);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    GetTextEngine().ScreenCleared();
    BInFrame = true;
    BlendMode = 0;
    BCovered = false;
}

void GEngine::SetWindowDrawing(bool on)
{
    if (on == BWindowDrawing)
        return;
    BWindowDrawing = on;
    if (!BInFrame)
        return; // the next frame's start applies it
    // No target at all counts as the window, the same as framebuffer 0.
    const OGLRenderTarget* target = static_cast<const OGLRenderTarget*>(CurrentTarget);
    const bool toWindow = !target || target->Framebuffer == 0;
    ApplyWindowScissor(toWindow);
    // Drawing resumes mid-frame on a clean slate, as a frame's start leaves it.
    if (on && toWindow)
    {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

bool GEngine::SkipsWindowDraws() const
{
    if (BWindowDrawing)
        return false;
    const OGLRenderTarget* target = static_cast<const OGLRenderTarget*>(CurrentTarget);
    return !target || target->Framebuffer == 0;
}

void GEngine::ApplyWindowScissor(bool drawingToWindow)
{
    if (!BWindowDrawing && drawingToWindow)
    {
        // An empty scissor box rejects every fragment, and clears as well. The test is switched
        // off altogether in the other case.
        glScissor(0, 0, 0, 0);
        glEnable(GL_SCISSOR_TEST);
    }
    else
        glDisable(GL_SCISSOR_TEST);
}

void GEngine::EndRender()
{
    BInFrame = false;
    // The value must be taken before the reset. Whatever is noted from here on counts towards the
    // next frame.
    FrameDigestValue = DrawDigest.Value();
    DrawDigest.Reset();
}

void GEngine::Flip()
{
    if (!BWindowDrawing)
        return;
    // The picture is read before the swap, since the back buffer's contents are undefined after
    // it. The flag is cleared first, so a screenshot that fails is not tried again at the next
    // frame.
    if (ScreenshotPending)
    {
        ScreenshotPending = false;
        WriteScreenshot();
    }
    if (State && State->Window)
        SDL_GL_SwapWindow(State->Window);
}

// Only notes the request, which Flip carries out. A second request before then replaces the first.
void GEngine::SaveScreenshot(const std::string& path, IMAGEFORMAT format)
{
    ScreenshotPending = true;
    ScreenshotPath = path;
    ScreenshotFormat = format;
}

// The caller's memory must hold every row padded to the alignment: 3 pixels of GL_RGB bytes take 9
// bytes a row at alignment 1, but 12 at alignment 4.
void GEngine::ReadBackBuffer(int width, int height, unsigned format, unsigned type, int alignment,
                             void* pixels)
{
    GLint readFramebuffer = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
    // GL_BACK is a valid read buffer only for the window's framebuffer, so that is bound before
    // glReadBuffer.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    glReadPixels(0, 0, width, height, GLenum(format), GLenum(type), pixels);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(readFramebuffer));
}

void GEngine::WriteScreenshot()
{
    if (!State || !State->BackBuffer)
        return;
    int width = State->BackBuffer->Width, height = State->BackBuffer->Height;
    if (width <= 0 || height <= 0)
        return;
    // The sizes are widened before they are multiplied, so the product is not worked out in int:
    // 1920 x 1080 takes 6,220,800 bytes. Alignment 1 keeps the rows packed, matching the pitch of
    // width * 3 given to the compressor.
    std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 3);
    ReadBackBuffer(width, height, GL_RGB, GL_UNSIGNED_BYTE, 1, pixels.data());
    if (ScreenshotFormat != IMAGEFORMAT_JPG)
        return;

    tjhandle compressor = tjInitCompress();
    if (!compressor)
    {
        GetDebug().Error("Error saving jpeg screenshot: %s", tjGetErrorStr2(nullptr));
        return;
    }
    // Starting from null lets TurboJPEG allocate the output itself, which is why it is given back
    // with tjFree.
    unsigned char* jpeg = nullptr;
    unsigned long jpegSize = 0;
    // OpenGL's first row is the bottom one, so the compressor is told to read the rows bottom-up;
    // otherwise the picture would be upside down.
    int result = tjCompress2(compressor, pixels.data(), width, width * 3, height, TJPF_RGB, &jpeg, &jpegSize,
                             TJSAMP_444, 85, TJFLAG_BOTTOMUP);
    if (result != 0)
    {
        // Nothing is written: an empty file would pass for a screenshot.
        GetDebug().Error("Error saving jpeg screenshot: %s", tjGetErrorStr2(compressor));
    }
    else
    {
        std::vector<uint8_t> bytes(jpeg, jpeg + jpegSize);
        if (!RenderFiles::WriteAtomically(ScreenshotPath, bytes))
            GetDebug().Error("Error writing screenshot: %s", ScreenshotPath.c_str());
    }
    tjFree(jpeg);
    tjDestroy(compressor);
}

void GEngine::LockRenderer(const char* file, int line)
{
    // Trying first makes it possible to log who has to wait; the blocking lock follows.
    if (!RenderLock.TryLock())
    {
        GetDebug().DebugOut(FormatText("Waiting for render thread [%s,%d]]", file ? file : "", line).c_str());
        RenderLock.Lock();
    }
    // Only the outermost lock binds the context to this thread. A nested one, at depth 2 or more,
    // finds it bound already.
    if (RenderLock.Depth() == 1 && HasDevice())
        SDL_GL_MakeCurrent(State->Window, State->Context);
}

void GEngine::UnlockRenderer()
{
    // An unmatched call stops here, before it could unlock a mutex that is not held.
    if (RenderLock.Depth() <= 0)
    {
        GAssert(false, __FILE__, __LINE__, "UnlockRenderer without LockRenderer");
        return;
    }
    // A context can be current on one thread at a time, so it is detached while the lock is still
    // held; the next holder could not bind it otherwise. After two nested locks, the first unlock
    // at depth 2 skips this and the second, at depth 1, does it.
    if (RenderLock.Depth() == 1 && HasDevice())
        SDL_GL_MakeCurrent(State->Window, nullptr);
    RenderLock.Unlock();
}

void GEngine::Release()
{
    GetDebug().DebugOut("releasing GEngine");
    // Every device object goes while the context still exists and is current here, so that
    // its OpenGL names are deleted rather than leaked or deleted without a context.
    if (HasDevice() && SDL_GL_GetCurrentContext() != State->Context)
        SDL_GL_MakeCurrent(State->Window, State->Context);
    GUI_GetShaderManager().Release();
    CLoadedTexture::ReleaseAllTextures();
    GVertexBuffer::ReleaseAllDeviceBuffers();
    // Drops the map's reference to each texture; one that is also held elsewhere lives on. The map
    // is emptied right after, as its pointers may no longer be valid.
    for (auto& entry : Textures)
        entry.second->Release();
    Textures.clear();
    BitmapDirectories.clear();
    // Comes last, because it deletes the context that the releases above rely on.
    DeviceRelease();
    GetDebug().DebugOut("GEngine Released");
}

// Also cleans up when only the window exists: each part is tested by itself, and a second call
// finds State null and returns.
void GEngine::DeviceRelease()
{
    if (!State)
        return;
    // The units' texture pointers are simply cleared; no reference is dropped for them.
    for (TInternalState::TextureUnit& unit : State->Units)
        unit.AppliedTexture = unit.RequestedTexture = nullptr;
    if (CurrentTarget)
    {
        CurrentTarget->Release();
        CurrentTarget = nullptr;
    }
    if (State->BackBuffer)
    {
        State->BackBuffer->Release();
        State->BackBuffer = nullptr;
    }
    if (State->BoundVertexBuffer)
    {
        State->BoundVertexBuffer->Release();
        State->BoundVertexBuffer = nullptr;
    }
    if (State->BoundIndexBuffer)
    {
        State->BoundIndexBuffer->Release();
        State->BoundIndexBuffer = nullptr;
    }
    // Comes after the releases above, whose objects may still have OpenGL names to delete, and
    // before the context goes, so that an object destroyed later leaves its names alone.
    SDL_AtomicSet(&isActive, 0);
    if (State->Context)
    {
        // The context is detached, then deleted, and only then does the window it was made for go.
        SDL_GL_MakeCurrent(State->Window, nullptr);
        SDL_GL_DeleteContext(State->Context);
    }
    if (State->Window)
        SDL_DestroyWindow(State->Window);
    delete State;
    State = nullptr;
}

void GEngine::DebugOut(const char* text)
{
    // The file is opened at the first text that arrives once the folder is known, and "w" empties
    // what an earlier run left. Until the opening succeeds, texts are dropped, from the console
    // too, and each call tries again.
    if (!LogFile)
    {
        // Before the logging service knows its folder there is nowhere to write.
        const std::string& folder = GetDebug().GetFolder();
        if (folder.empty())
            return;
        LogFile = fopen((folder + "/debug/drawdebug.txt").c_str(), "w");
        if (!LogFile)
            return;
        setvbuf(LogFile, nullptr, _IOLBF, 1024);
    }
    fprintf(LogFile, "%s\n", text);
    printf("%s\n", text);
    fflush(LogFile);
}

void GEngine::Debug(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatTextV(format, args);
    va_end(args);
    // The finished text is printed through "%s", so a percent sign in it is not read as a format
    // again.
    DebugOut(text.c_str());
}

// Goes to the GetDebug() log, not to LogFile, and the code is not reported. A null text is logged
// as an empty one.
void GEngine::Error(int, const char* text)
{
    GetDebug().ErrorOut("Untranslated error");
    GetDebug().ErrorOut(text ? text : "");
}
