#pragma once
// One of the three ways the public sees the government (trustworthy, strong, compassionate):
// a neuron of kind NEURON_PERCEPTION between 0 and 1, starting at 0.5.

#include "SIM_Neuron.h"

#include <cstdint>
#include <string>

class SIM_Perception : public SIM_Neuron
{
  public:
    // Active, 0..1 with base 0.5, its history filled with 0.5 and a little noise.
    SIM_Perception();

    float CalculateValue() override;

    std::string Description;
    std::string Icon; // texture file name of its picture
    int32_t Index = 0;
};
