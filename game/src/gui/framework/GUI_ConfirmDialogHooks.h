#pragma once
// The shell's way to ask a confirmation (the update check's install question), carried out by
// the real dialog.

#include "APP_ConfirmDialog.h"

class GUI_ConfirmDialogHooks : public APP_ConfirmDialog
{
  public:
    void Create(const std::string& text, const std::string& title, Action confirm, Action cancel) override;
};
