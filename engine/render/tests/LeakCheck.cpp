// How LeakSanitizer checks the render test programs.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Allocations that the X11, D-Bus and Mesa libraries keep for the life of the process are not
// ours to free; LeakSanitizer is told to ignore them in the render test programs.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libSDL2\n"
           "leak:libX11.so\n"
           "leak:libxcb\n"
           "leak:libGLX_mesa.so\n"
           "leak:libGLX.so\n"
           "leak:libGL.so\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libglapi.so\n";
}

namespace
{
// The check runs once every test is done, while the window is still open and Mesa's threads
// wait idle. Left to the exit, it ran while Mesa's exit handlers tore down threads and
// libraries, and LeakSanitizer's own thread now and then crashed there. A check here is the
// only one: the one at exit is skipped after it.
class LeakCheckAfterTheTests : public testing::Environment
{
public:
    void TearDown() override
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_do_leak_check();
#endif
    }
};

[[maybe_unused]] testing::Environment* const CHECK = testing::AddGlobalTestEnvironment(new LeakCheckAfterTheTests);
} // namespace
