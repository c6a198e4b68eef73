#pragma once
// A politician of the pool who can head a department: a neuron of kind NEURON_MINISTER. Only
// what the departments, their policies, the capital and the report's notices read of a
// minister is here so far.

#include "SIM_Neuron.h"

#include <cstdint>
#include <string>

class SIM_PolicyGroup;

class SIM_Minister : public SIM_Neuron
{
  public:
    // Joins the pool and the simulation's neurons.
    SIM_Minister();
    // Leaves both.
    ~SIM_Minister() override;

    // Capital yielded per turn, never below 1.
    float GetPoliticalCapital() const;

    std::string FullName;
    float Experience = 0;                   // 0..1
    float Effectiveness = 0;                // 0..1: cheaper policies that raise more money
    float MinisterialEffect = 0;            // 0.8..1.2: multiplies the department's policy effects
    float Loyalty = 0;                      // 0..1
    SIM_PolicyGroup* PCurrentJob = nullptr; // the department headed, or null
    int32_t Status = 0;                     // 0 available, 1 in the cabinet, 2 departed, 3 fired
};
