#include "APP_PleaseWaitBox.h"

#include <atomic>

namespace
{
std::atomic<APP_PleaseWaitBox*> InstalledPleaseWaitBox{nullptr};

APP_PleaseWaitBox& HeadlessPleaseWaitBox()
{
    static APP_PleaseWaitBox headless;
    return headless;
}
} // namespace

APP_PleaseWaitBox& APP_GetPleaseWaitBox()
{
    APP_PleaseWaitBox* box = InstalledPleaseWaitBox;
    return box ? *box : HeadlessPleaseWaitBox();
}

void APP_SetPleaseWaitBox(APP_PleaseWaitBox* box)
{
    InstalledPleaseWaitBox = box;
}
