#pragma once
// The opinion polls: the vote rate and its history.
// Only the steps the simulation passes call are here so far.

class SIM_PollsManager
{
  public:
    void Initialise();
    void NextTurn();
};

SIM_PollsManager& SIM_GetPollsManager();
