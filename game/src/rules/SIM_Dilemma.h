#pragma once
// A decision forced on the player: a neuron of kind NEURON_DILEMMA with its options. Only
// what the simulation and the overrides use is here so far.

#include "SIM_Neuron.h"

#include <vector>

class SIM_DilemmaOption;

class SIM_Dilemma : public SIM_Neuron
{
  public:
    // Inactive and hidden, and added to the simulation's neurons.
    SIM_Dilemma();
    ~SIM_Dilemma() override;

    std::vector<SIM_DilemmaOption*> Options; // owned, in file order
};
