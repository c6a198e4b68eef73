#include "APP_BitmapFolders.h"

#include <atomic>

namespace
{
std::atomic<APP_BitmapFolders*> Installed{nullptr};

APP_BitmapFolders& Headless()
{
    static APP_BitmapFolders headless;
    return headless;
}
} // namespace

APP_BitmapFolders& APP_GetBitmapFolders()
{
    APP_BitmapFolders* folders = Installed;
    return folders ? *folders : Headless();
}

void APP_SetBitmapFolders(APP_BitmapFolders* folders)
{
    Installed = folders;
}
