#pragma once
// The icon of a policy in force: a white disc; a click opens the policy's window.

#include "GUI_IconBase.h"

class SIM_Policy;

class GUI_PolicyIcon : public GUI_IconBase
{
  public:
    explicit GUI_PolicyIcon(SIM_Policy* policy);

    // The click sound, then the policy window. The tutorial is not told of it.
    void Click() override;

    SIM_Policy* PPolicy = nullptr; // not owned

    static constexpr const char* NAME = "POLICYICON";
};
