/*
 * Passes the shell's question on to GUI_ConfirmDialog unchanged, so it replaces a question that is
 * already open.
 */
#include "GUI_ConfirmDialogHooks.h"

#include "GUI_ConfirmDialog.h"

void GUI_ConfirmDialogHooks::Create(const std::string& text, const std::string& title, Action confirm,
                                    Action cancel)
{
    GUI_ConfirmDialog::Create(text, title, confirm, cancel);
}
