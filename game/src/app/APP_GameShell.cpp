/*
 * Keeps a pointer to the installed shell and falls back to one that does nothing, so callers never
 * meet a null.
 */
#include "APP_GameShell.h"

#include <atomic>

namespace
{
std::atomic<APP_GameShell*> InstalledGameShell{nullptr};

APP_GameShell& HeadlessGameShell()
{
    static APP_GameShell headless;
    return headless;
}
} // namespace

APP_GameShell& APP_GetGameShell()
{
    APP_GameShell* shell = InstalledGameShell;
    return shell ? *shell : HeadlessGameShell();
}

void APP_SetGameShell(APP_GameShell* shell)
{
    InstalledGameShell = shell;
}
