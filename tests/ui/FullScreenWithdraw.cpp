#include "FullScreenWithdraw.h"

#include <SDL_syswm.h>

namespace uitest
{
void WithdrawFullScreenWindow(SDL_Window* window)
{
    if (!window || !(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN))
        return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    // On SDL's own connection, which only this thread uses: done before SDL's next request.
    XUnmapWindow(info.info.x11.display, info.info.x11.window);
    XSync(info.info.x11.display, False);
}
} // namespace uitest
