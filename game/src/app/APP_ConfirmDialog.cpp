/*
 * Keeps the installed dialog in an atomic pointer, with a static fallback whose Create declines at
 * once.
 */
#include "APP_ConfirmDialog.h"

#include "GDebugEngine.h"

#include <atomic>

namespace
{
std::atomic<APP_ConfirmDialog*> InstalledConfirmDialog{nullptr};

APP_ConfirmDialog& HeadlessConfirmDialog()
{
    static APP_ConfirmDialog headless;
    return headless;
}
} // namespace

void APP_ConfirmDialog::Create(const std::string& text, const std::string& title, Action confirm,
                               Action cancel)
{
    GetDebug().Debug("Confirm dialog [%s] %s -> declined", title.c_str(), text.c_str());
    // Runs before Create returns, so the caller's state must be ready for the cancel action by
    // then; confirm is never run here.
    if (cancel)
        cancel(0);
}

APP_ConfirmDialog& APP_GetConfirmDialog()
{
    APP_ConfirmDialog* dialog = InstalledConfirmDialog;
    return dialog ? *dialog : HeadlessConfirmDialog();
}

void APP_SetConfirmDialog(APP_ConfirmDialog* dialog)
{
    InstalledConfirmDialog = dialog;
}
