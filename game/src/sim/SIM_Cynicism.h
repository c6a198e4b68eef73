#pragma once
// Cynicism: the voters' distrust of a government that acts only around elections or turns a
// policy back and forth. Only what the policies call is here so far.

class SIM_NeuralEffect;

class SIM_Cynicism
{
  public:
    virtual ~SIM_Cynicism() = default;

    // Election-time cynicism for one link of a policy into a voter group.
    void ApplyCynicism(SIM_NeuralEffect* link);
};

SIM_Cynicism& SIM_GetCynicism();
