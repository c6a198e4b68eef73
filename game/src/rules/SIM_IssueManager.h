#pragma once
// The issues of the turn: dilemmas, situations, minister warnings, events, pledges, speeches.
// Only the steps the simulation passes call are here so far.

class SIM_IssueManager
{
  public:
    void Initialise();
    void Release();
};

SIM_IssueManager& SIM_GetIssueManager();
