#pragma once
// The model's way to reach the screens, carried out by the screens that exist so far; the
// rest keep the headless answers of the base.

#include "SIM_ScreenHooks.h"

class GUI_ScreenHooks : public SIM_ScreenHooks
{
  public:
    // Runs on the worker after a load: the flag takes the render lock itself.
    void SetFlag(const std::string& picture) override;
};
