#pragma once
// The intelligence window's row of security policies: every policy that feeds the global
// security value, as a centred row of touching square gauges.

#include "GUI_WindowBase.h"

#include <vector>

class GUI_IntelInput;
class SIM_Neuron;

class GUI_IntelInputs : public GUI_WindowBase
{
  public:
    void Draw() override;
    void Resize() override;
    // One gauge for each policy among the sources of the security value's input links, in the
    // links' order.
    virtual void Initialise();

    // The policies among the sources of the neuron's input links, in their order.
    static std::vector<SIM_Neuron*> SecurityPolicies(const SIM_Neuron* security);

    std::vector<GUI_IntelInput*> Inputs; // children
};
