#pragma once
// The spin actions tried on perceptions during a campaign.
// Only the step the simulation passes call is here so far.

class SIM_SpinManager
{
  public:
    void Reset();
};

SIM_SpinManager& SIM_GetSpinManager();
