#pragma once
// A voter group's income neuron ("<group>_income", kind NEURON_GROUP_INCOME): a plain neuron
// that also pushes its value into the income links the group's voters keep in their tables.

#include "SIM_Neuron.h"

class SIM_VoterType;

class SIM_GroupIncome : public SIM_Neuron
{
  public:
    explicit SIM_GroupIncome(SIM_VoterType* group) : PGroup(group) {}

    void UpdateOutputs() override;

  private:
    SIM_VoterType* PGroup;
};
