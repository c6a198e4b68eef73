#pragma once
// The modal please-wait box shown while the update check runs. The front-end screens install
// the real box; until then, and in headless runs, nothing is shown.

#include <string>

class APP_PleaseWaitBox
{
  public:
    virtual ~APP_PleaseWaitBox() = default;
    // Main thread: opens the box.
    virtual void Create() {}
    // Any thread: replaces the box's text under the box's own lock; nothing when no box is open.
    virtual void SetText(const std::string& text) {}
    // Main thread: closes the box, if one is open.
    virtual void Close() {}
};

APP_PleaseWaitBox& APP_GetPleaseWaitBox();
// Installs the screens' box; null puts back the one that shows nothing. The object must live
// until it is replaced.
void APP_SetPleaseWaitBox(APP_PleaseWaitBox* box);
