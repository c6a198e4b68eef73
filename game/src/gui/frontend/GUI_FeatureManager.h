#pragma once
// The tutorial's gate: features switched off by name, and the element names whose clicks are
// allowed while a tutorial step narrows what the player may do. Names compare exactly.

#include <string>
#include <vector>

class GUI_FeatureManager
{
  public:
    // True removes every occurrence of the name; false lists it once more.
    void SetFeatureEnabled(const std::string& name, bool enabled);
    bool IsDisabled(const std::string& name) const;
    // Switches every feature on again; the allowed buttons stay as they are.
    void EnableAll() { DisabledFeatures.clear(); }
    void AddAllowedButton(const std::string& name) { AllowedButtons.push_back(name); }
    void ClearAllowedButtons() { AllowedButtons.clear(); }
    // An empty list allows every name.
    bool IsButtonAllowed(const std::string& name) const;

    std::vector<std::string> DisabledFeatures;
    std::vector<std::string> AllowedButtons;
};

GUI_FeatureManager& GUI_GetFeatureManager();
