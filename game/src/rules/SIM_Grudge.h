#pragma once
// A temporary, fading influence on one neuron: a neuron of kind NEURON_GRUDGE with one link to
// its target, whose value shrinks by a fixed factor every turn. It is not one of the neurons
// the simulation passes recalculate; only its decay changes its value. Every grudge is in the
// grudge manager's list from construction to destruction.

#include "SIM_Neuron.h"

#include <string>

class SIM_Grudge : public SIM_Neuron
{
  public:
    // Empty target, decay 0; joins the manager's list.
    SIM_Grudge();
    // Leaves the manager's list; the neuron takes its link with it.
    ~SIM_Grudge() override;

    // Sets value, decay and target and links the grudge to the target (a simulation neuron
    // found by key name) with the formula "0+(1.0*x)"; no link when there is no such neuron.
    void Initialise(float decay, float value, const std::string& target);
    // Value = value x decay, pushed to the link.
    void NextTurn();

    std::string Target;
    float Decay = 0;
};
