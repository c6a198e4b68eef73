#pragma once
// A temporary, fading influence on one neuron: a neuron of kind NEURON_GRUDGE with one link to
// its target, whose value shrinks by its decay every turn. The grudge manager keeps it alive.

#include "SIM_Neuron.h"

#include <string>

class SIM_Grudge : public SIM_Neuron
{
  public:
    // Joins the grudge manager's list.
    SIM_Grudge();
    // Leaves the list, then goes as every neuron does (with its link during play).
    ~SIM_Grudge() override;

    // Sets the value, decay and target and links the grudge to its target, which is looked up
    // among the model's neurons; an unknown target gets no link.
    void Initialise(float decay, float value, const std::string& target);
    // Value times decay, pushed into the link.
    void NextTurn();

    std::string Target;
    float Decay = 0;
};
