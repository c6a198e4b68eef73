#pragma once
// A voter's own income neuron ("Voter_income_", kind NEURON_VOTER_INCOME): a plain neuron whose
// first inputs are the voter's income links from the groups, which the voter keeps in its table
// (SIM_Voter::GetIncomeLinkAt) rather than in the neuron's list.

#include "SIM_Neuron.h"

class SIM_Voter;

class SIM_VoterIncome : public SIM_Neuron
{
  public:
    explicit SIM_VoterIncome(const SIM_Voter* voter);

    // The neuron rule over the voter's income links, then the neuron's own inputs.
    float CalculateValue() override;
    // The rest of the rule once the income links are combined into value: the neuron's own
    // inputs, then the base and the bounds.
    float SettleCombined(float value);

  private:
    const SIM_Voter* PVoter;
};
