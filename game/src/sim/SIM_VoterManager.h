#pragma once
// The electorate: the voters and the voter groups, their turn steps and the vote totals.
// Only the steps the simulation passes call are here so far.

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
};

SIM_VoterManager& SIM_GetVoterManager();
