#pragma once
// The update check's way to the please-wait box, carried out by the real box.

#include "APP_PleaseWaitBox.h"

class GUI_PleaseWaitHooks : public APP_PleaseWaitBox
{
  public:
    void Create() override;
    void SetText(const std::string& text) override;
    void Close() override;
};
