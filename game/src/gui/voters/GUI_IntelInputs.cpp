/*
 * Builds and lays out one square gauge for each policy that feeds the global security value.
 * Initialise takes the policies SecurityPolicies finds among the value's input links, makes a
 * child for each and ends with Resize, which sizes the row from the number held in Inputs.
 */
#include "GUI_IntelInputs.h"

#include "GUI_IntelInput.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Neuron.h"
#include "SIM_Policy.h"
#include "SIM_Simulation.h"

#include <algorithm>

std::vector<SIM_Neuron*> GUI_IntelInputs::SecurityPolicies(const SIM_Neuron* security)
{
    std::vector<SIM_Neuron*> policies;
    if (!security)
        return policies;
    for (const SIM_NeuralEffect* link : security->GetInputs())
        if (link && link->PHost && link->PHost->Type == NEURON_POLICY)
            policies.push_back(link->PHost);
    return policies;
}

void GUI_IntelInputs::Initialise()
{
    const SIM_Neuron* security = SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_SECURITY];
    for (SIM_Neuron* neuron : SecurityPolicies(security))
    {
        auto* policy = dynamic_cast<SIM_Policy*>(neuron);
        if (!policy)
            continue;
        auto* input = new GUI_IntelInput(policy);
        AddChild(input);
        Inputs.push_back(input);
    }
    Resize();
}

void GUI_IntelInputs::Resize()
{
    const int n = int(Inputs.size());
    // Nothing to place, and nothing to divide by.
    if (n > 0)
    {
        // The side is the smaller of an equal share of the width and the full height: three gauges
        // in a 500 by 100 band get min(166, 100) = 100, and the row starts (500 - 300) / 2 = 100
        // in from the left.
        const int side = std::max(0, std::min(Width / n, Height));
        const int left = Rect.left + (Width - n * side) / 2;
        const int top = (Rect.top + Rect.bottom) / 2 - side / 2;
        for (int i = 0; i < n; ++i)
            Inputs[size_t(i)]->SetPosition(float(left + i * side), float(top), float(left + (i + 1) * side),
                                           float(top + side));
    }
    GUI_WindowBase::Resize();
}

void GUI_IntelInputs::Draw()
{
    DrawChildren();
}
