#pragma once
// The model's way to start a screen transition, carried out by the real one.

#include "SIM_TransitionHooks.h"

class GUI_TransitionHooks : public SIM_TransitionHooks
{
  public:
    void InitiateTransition() override;
};
