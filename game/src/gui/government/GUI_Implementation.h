#pragma once
// The policy window's bar of how far the policy has been put in place, with its percentage, as
// they stood when the window opened.

#include "GUI_WindowBase.h"

#include <string>

class GUI_RoundedValueBar;
class SIM_Policy;

class GUI_Implementation : public GUI_WindowBase
{
  public:
    explicit GUI_Implementation(SIM_Policy* policy);

    // The percentage, then the layout.
    void Initialise();
    void Resize() override;
    void Draw() override;

    SIM_Policy* PPolicy;                 // not owned
    GUI_RoundedValueBar* PBar = nullptr; // a child
    std::string Label;
    std::string ValueText;

    static constexpr int BAR_TOP = 23, BAR_BOTTOM = 5, LABEL_GAP = 10;
    static constexpr unsigned ACCENT = 0xffb17c1a; // (26, 124, 177)
};
