#pragma once
// The window and device shared by the tests of one process: opened once, under the Xvfb
// display that the test script starts, with Mesa's software OpenGL.

#include "GDebugEngine.h"
#include "GEngine.h"
#include "GVertexBuffer.h"
#include "PlatformUtils.h"
#include "TestSupport.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace rendertest
{
constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;
// Colours as the device takes them (0xAABBGGRR).
constexpr unsigned RED = 0xFF0000FF, GREEN = 0xFF00FF00, BLUE = 0xFFFF0000, WHITE = 0xFFFFFFFF,
                   BLACK = 0xFF000000;

struct Pixel
{
    int r = 0, g = 0, b = 0, a = 0;
};

inline testsupport::TempFolder& Home()
{
    static testsupport::TempFolder folder;
    return folder;
}

// True when an X display is there; scripts/test runs these tests under Xvfb.
inline bool HasDisplay()
{
    const char* display = getenv("DISPLAY");
    return display && *display;
}

// Opens the window and the device, or opens them again after a test released the device.
inline bool OpenWindow()
{
    static bool logging = false;
    if (!logging)
    {
        setenv("PALVANE_HOME", Home().Path.c_str(), 1);
        GetDebug().Initialise(Home().Path);
        logging = true;
    }
    GEngine* engine = GEngine::GetEngine();
    if (engine->HasDevice())
        return true;
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        ADD_FAILURE() << "no display: " << SDL_GetError();
        return false;
    }
    if (!engine->Initialise("palvane render test", GEngine::VideoMode(WIDTH, HEIGHT), true, nullptr) ||
        !engine->Init3D())
    {
        ADD_FAILURE() << "no OpenGL device: " << SDL_GetError();
        return false;
    }
    GVertexBuffer::GlobalVB.Initialise(5000, true);
    return true;
}

// A test that draws in the shared window, skipped where there is no display. Prepare is the
// fixture's own start and Finish its own end, before the frame a test began is ended.
class WindowTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (!HasDisplay())
            GTEST_SKIP() << "no X display: run through scripts/test";
        ASSERT_TRUE(OpenWindow());
        engine = GEngine::GetEngine();
        Prepare();
    }
    void TearDown() override
    {
        Finish();
        if (engine && engine->HasDevice())
            engine->EndRender();
    }
    virtual void Prepare() {}
    virtual void Finish() {}
    // As the application starts: the resource folder of the source tree, whose data folder
    // the build has generated into, becomes the working directory and every data path is
    // relative to it.
    void UseDataFolder(const char* folder)
    {
        setenv("PALVANE_DATA", folder, 1);
        ASSERT_TRUE(PlatformUtils::SetWorkingDir(PlatformUtils::GetResourceDirectory()));
        engine->AddBitmapDirectories("data/bitmaps");
    }
    GEngine* engine = nullptr;
};

// A pixel of the back buffer, in window coordinates (y down).
inline Pixel ReadPixel(int x, int y)
{
    unsigned char rgba[4] = {0, 0, 0, 0};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, HEIGHT - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return Pixel{rgba[0], rgba[1], rgba[2], rgba[3]};
}

inline bool Near(const Pixel& p, int r, int g, int b, int tolerance = 0)
{
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

inline std::string Describe(const Pixel& p)
{
    return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," +
           std::to_string(p.a) + ")";
}

// The program ImageMagick installs, not a stand-in that may come first on the path.
inline std::string Convert()
{
    return testsupport::Run("test -x /usr/bin/convert") ? "/usr/bin/convert" : "convert";
}

inline int CountLines(const std::string& text, const std::string& needle)
{
    int count = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++count;
    return count;
}
} // namespace rendertest
