#pragma once
// The electorate: the voters and the voter groups, their turn steps and the vote totals.
// Only the steps the simulation passes call and the policies' popularity are here so far.

class SIM_Neuron;
class SIM_Policy;

class SIM_VoterManager
{
  public:
    void Initialise();
    void PreSimulatedNextTurn();
    void NextTurn();
    void BackprojectHistory();
    void PreCalculateIncome();
    void PreJoinParties();
    void PreLoad();
    void PostLoad();
    void Release();

    // Shares of the voters a policy pleases, 0..1; 0.5 with no voters.
    float GetPopularity(SIM_Neuron* neuron);
    float GetEstimatedPopularity(SIM_Policy* policy);
};

SIM_VoterManager& SIM_GetVoterManager();
