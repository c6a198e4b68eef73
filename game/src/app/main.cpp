// Program entry: the start-up, the main loop and the shut-down of app_sdlmain, in order.
#include "app_sdlmain.h"

int main(int argc, char** argv)
{
    int status = 0;
    if (!StartUp(argc, argv, status))
        return status;
    while (BActive)
        mainLoop();
    return ShutDown();
}
