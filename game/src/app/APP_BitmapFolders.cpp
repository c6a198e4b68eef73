/*
 * Keeps the installed registry in an atomic pointer; while it is null the getter hands out a
 * static do-nothing object, so callers need no null check.
 */
#include "APP_BitmapFolders.h"

#include <atomic>

namespace
{
std::atomic<APP_BitmapFolders*> InstalledBitmapFolders{nullptr};

APP_BitmapFolders& HeadlessBitmapFolders()
{
    static APP_BitmapFolders headless;
    return headless;
}
} // namespace

APP_BitmapFolders& APP_GetBitmapFolders()
{
    APP_BitmapFolders* folders = InstalledBitmapFolders;
    return folders ? *folders : HeadlessBitmapFolders();
}

void APP_SetBitmapFolders(APP_BitmapFolders* folders)
{
    InstalledBitmapFolders = folders;
}
