#pragma once
// A government measure the player introduces, sets with a slider and may cancel: a neuron of
// kind NEURON_POLICY whose output links carry its effects. Only what the links need of a
// policy is here so far: its ministerial effect and its implementation fraction.

#include "SIM_Neuron.h"

class SIM_Policy : public SIM_Neuron
{
  public:
    SIM_Policy();

    // The department minister's effectiveness; 0.8 when the department has no minister.
    float GetMinisterialEffect() const;

    float Implementation = 0; // share of the effect already in force, 0..1
};
