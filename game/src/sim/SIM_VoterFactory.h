#pragma once
// The pool the voters are taken from.
// Only the step the simulation passes call is here so far.

class SIM_VoterFactory
{
  public:
    void Clear();
};

SIM_VoterFactory& SIM_GetVoterFactory();
