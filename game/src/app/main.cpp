// Program entry: the start-up, the main loop and the shut-down of app_sdlmain, in order.
#include "APP_FrameRest.h"
#include "app_sdlmain.h"

#if defined(__SANITIZE_ADDRESS__)
#include "LeakSuppressions.h"

#include <sanitizer/lsan_interface.h>

// The sanitizer build runs as the tests run: with the option that keeps LeakSanitizer's tracer
// from crashing (why: tests/support/run-sanitized) and the UI tests' list of the libraries'
// own leaks.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return LEAK_SUPPRESSIONS;
}
#endif

int main(int argc, char** argv)
{
#if defined(__SANITIZE_ADDRESS__)
    // Where the UI tests check: with everything released, before SDL closes the display, after
    // which the libraries' state is unreachable and their allocations cannot be named.
    SetQuitObserver([] { __lsan_do_leak_check(); });
#endif
    int status = 0;
    if (!StartUp(argc, argv, status))
        return status;
    // A still screen is not drawn again and again (the harness and the benchmarks, which
    // look at or time every frame they ask for, leave this off).
    APP_GetFrameRest().BEnabled = true;
    while (BActive)
        mainLoop();
    return ShutDown();
}
