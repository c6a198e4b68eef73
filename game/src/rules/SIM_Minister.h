#pragma once
// A politician who can head one department: a neuron of kind NEURON_MINISTER. Only what the
// departments and their policies read of a minister is here so far.

#include "SIM_Neuron.h"

class SIM_Minister : public SIM_Neuron
{
  public:
    SIM_Minister();

    float Experience = 0;        // 0..1
    float Effectiveness = 0;     // 0..1: cheaper policies that raise more money
    float MinisterialEffect = 0; // 0.8..1.2: multiplies the department's policy effects
    float Loyalty = 0;           // 0..1
};
