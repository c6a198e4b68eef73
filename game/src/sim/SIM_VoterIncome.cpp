/*
 * Starts from 1 in Mode 1, else from 0, combines the voter's income links, then the neuron's own
 * inputs.
 */
#include "SIM_VoterIncome.h"

#include "SIM_Voter.h"

SIM_VoterIncome::SIM_VoterIncome(const SIM_Voter* voter) : PVoter(voter) {}

float SIM_VoterIncome::CalculateValue()
{
    return SettleCombined(PVoter->CombineIncomeLinks(Mode == 1 ? 1.0f : 0.0f, Mode));
}

float SIM_VoterIncome::SettleCombined(float value)
{
    Value = value;
    CombineInputs();
    return SettleValue();
}
