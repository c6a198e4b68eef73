#pragma once
// A neuron whose value is drawn afresh between two bounds every time it is calculated. The
// link cell "_random_" makes one; the simulation owns it until the model is released.

#include "SIM_Neuron.h"

class SIM_RandomNeuron : public SIM_Neuron
{
  public:
    SIM_RandomNeuron(float low, float high);

    float CalculateValue() override;

    float High = 0;
    float Low = 0;
};
