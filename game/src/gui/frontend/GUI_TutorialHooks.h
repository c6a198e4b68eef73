#pragma once
// The model's tutorial hooks as the screens answer them: the tutorial, its veil and the
// feature gate. Installed at start-up.

#include "SIM_TutorialHooks.h"

class GUI_TutorialHooks : public SIM_TutorialHooks
{
  public:
    void StartTutorial(const std::string& name) override;
    void WaitForAction(const std::string& name) override;
    void WaitForButton(const std::string& name) override;
    void QuitTutorial() override;
    void ClearHighlight() override;
    void Highlight(const std::string& name) override;
    void SetFeatureEnabled(const std::string& name, bool enabled) override;
    void AddAllowedButton(const std::string& name) override;
    void ClearAllowedButtons() override;

    static void Install();
};
