#include "APP_ConfirmDialog.h"

#include "GDebugEngine.h"

#include <atomic>

namespace
{
std::atomic<APP_ConfirmDialog*> Installed{nullptr};

APP_ConfirmDialog& Headless()
{
    static APP_ConfirmDialog headless;
    return headless;
}
} // namespace

void APP_ConfirmDialog::Create(const std::string& text, const std::string& title, Action confirm,
                               Action cancel)
{
    GetDebug().Debug("Confirm dialog [%s] %s -> declined", title.c_str(), text.c_str());
    if (cancel)
        cancel(0);
}

APP_ConfirmDialog& APP_GetConfirmDialog()
{
    APP_ConfirmDialog* dialog = Installed;
    return dialog ? *dialog : Headless();
}

void APP_SetConfirmDialog(APP_ConfirmDialog* dialog)
{
    Installed = dialog;
}
