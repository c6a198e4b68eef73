#pragma once
// A modal question with a confirm and a cancel button. The interface framework installs the
// real dialog; until then, and in headless runs, the question is logged and answered with
// its default, cancel, as every box is when nobody can answer it.

#include <string>

class APP_ConfirmDialog
{
  public:
    using Action = void (*)(unsigned long);

    virtual ~APP_ConfirmDialog() = default;
    // Main thread: asks the question; the chosen button's action (either may be null) runs
    // with 0 when the player answers.
    virtual void Create(const std::string& text, const std::string& title, Action confirm, Action cancel);
};

APP_ConfirmDialog& APP_GetConfirmDialog();
// Installs the framework's dialog; null puts back the one that declines. The object must live
// until it is replaced.
void APP_SetConfirmDialog(APP_ConfirmDialog* dialog);
