#include "APP_PleaseWaitBox.h"

#include <atomic>

namespace
{
std::atomic<APP_PleaseWaitBox*> Installed{nullptr};

APP_PleaseWaitBox& Headless()
{
    static APP_PleaseWaitBox headless;
    return headless;
}
} // namespace

APP_PleaseWaitBox& APP_GetPleaseWaitBox()
{
    APP_PleaseWaitBox* box = Installed;
    return box ? *box : Headless();
}

void APP_SetPleaseWaitBox(APP_PleaseWaitBox* box)
{
    Installed = box;
}
