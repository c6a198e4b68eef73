#pragma once
// How the model drives the tutorial: its events, its waits, the highlighted element and the
// feature gate. Without a window there is no tutorial and every operation does nothing.
//
// The interface layer installs its own at start-up; the object must live until replaced.

#include <string>

class SIM_TutorialHooks
{
  public:
    virtual ~SIM_TutorialHooks() = default;

    // Starts the tutorial event of that name when it exists and has not been seen.
    virtual void StartTutorial(const std::string& name) {}
    virtual void WaitForAction(const std::string& name) {}
    virtual void WaitForButton(const std::string& name) {}
    virtual void QuitTutorial() {}
    // The interface element the tutorial highlights; none after ClearHighlight.
    virtual void ClearHighlight() {}
    virtual void Highlight(const std::string& name) {}
    // The feature gate: disabled features, and the buttons that alone may be pressed.
    virtual void SetFeatureEnabled(const std::string& name, bool enabled) {}
    virtual void AddAllowedButton(const std::string& name) {}
    virtual void ClearAllowedButtons() {}
};

SIM_TutorialHooks& SIM_GetTutorialHooks();
// Installs the screens' own; null puts back the one that does nothing.
void SIM_SetTutorialHooks(SIM_TutorialHooks* hooks);
