#pragma once

#include <SDL.h>

namespace uitest
{
// Takes a full-screen window off the X server's screen before the program destroys it.
// Leaving full screen, SDL asks the window manager to and then waits 100 ms to see it happen;
// Xvfb runs none, so every close of a full-screen window waited the whole time. A window that is
// no longer shown is left at once. Does nothing to a window that is not full screen.
void WithdrawFullScreenWindow(SDL_Window* window);
} // namespace uitest
