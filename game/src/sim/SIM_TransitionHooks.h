#pragma once
// How the model starts a screen transition. Without a window there is none.
//
// The interface layer installs its own at start-up; the object must live until replaced.

class SIM_TransitionHooks
{
  public:
    virtual ~SIM_TransitionHooks() = default;

    // Starts the transition from the picture now on screen; nothing when one is running.
    virtual void InitiateTransition() {}
};

SIM_TransitionHooks& SIM_GetTransitionHooks();
// Installs the screens' own; null puts back the one that does nothing.
void SIM_SetTransitionHooks(SIM_TransitionHooks* hooks);
