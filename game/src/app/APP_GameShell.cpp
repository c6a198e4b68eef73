#include "APP_GameShell.h"

#include <atomic>

namespace
{
std::atomic<APP_GameShell*> Installed{nullptr};

APP_GameShell& Headless()
{
    static APP_GameShell headless;
    return headless;
}
} // namespace

APP_GameShell& APP_GetGameShell()
{
    APP_GameShell* shell = Installed;
    return shell ? *shell : Headless();
}

void APP_SetGameShell(APP_GameShell* shell)
{
    Installed = shell;
}
